/*
 * Runs the painting screen from the choice of a picture to its saving. A chosen picture is
 * prepared by a routine and held in `coming`, until OpenPicture takes it over as `picture`. From
 * then on OnUpdate polls the pointer: a press picks the region under it and aims the draw camera
 * there, and holding lays down pooled shapes for that camera to render into the region's texture.
 * `renderFrames` says how many more frames to render, so whatever places a shape must raise it.
 * `isGamePlay` gates the painting, and RenderPainting clears it before the picture is saved.
 */
#include "game/activities/coloring/ColoringController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteMask.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/widgets/Button.h"
#include "game/activities/ColoringShapesPool.h"
#include "game/activities/coloring/ColoringBackground.h"
#include "game/activities/coloring/ColoringPart.h"
#include "game/activities/coloring/ColoringSave.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/input/InputManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/progression/collectables/data/CollectablesBeachShellsData.h"
#include "game/progression/collectables/ui/CollectableButton.h"
#include "game/progression/portal/PortalData.h"

REGISTER(ColoringController)

namespace {

constexpr float DRAW_CAMERA_DISTANCE = 10;
constexpr float PAINT_SOUND_VOLUME = 0.17f;
constexpr float BUCKET_FILL_TIME = 0.25f;
constexpr float SPLASH_DARKENING = 0.09f;
constexpr float PARTICLES_MASK_DEPTH = 0.05f;
// Long enough for the draw camera to see a fill grow to its end.
constexpr int FILL_RENDER_FRAMES = 30;
constexpr float GAME_CAMERA_SIZE = 6;
// Where a picture waits for its first frame, far from every camera.
constexpr Vec3 OUT_OF_SIGHT{1000, 1000, 0};
// Of the regions made ready in one frame before a picture shows: the paper of the largest alone is about 700 000.
constexpr float INK_PIXELS_A_FRAME = 400000;

// The area of the sprite's ink rectangle in texture pixels: a UV size of 0.5 by 0.25 on a texture
// of 2048 by 1024 is 1024 by 256, or 262 144.
float InkPixels(const Sprite& sprite) {
  const Vec2 ink = sprite.InkUv().Size() * sprite.GetTexture()->Size();
  return ink.x * ink.y;
}
// Our pictures are small in the world: at its full width the pencil drew a marker's line, and the brush half a picture.
constexpr float STROKE_SCALE = 0.5f;

// What a tool changes besides the stroke's width. The bucket has no look of its own, and
// SetCurrentPaintingTool does not ask for one.
struct ToolLook {
  FloatRange particleSize;
  float emitterRadius;
  float trailRatio;
  MinigameSounds sound;
};

// The pencil's scratch is the rubbing sound, and the brush's the long stroke.
ToolLook LookOf(PaintingTools tool) {
  using C = ColoringController;
  return tool == PaintingTools::Pencil ? ToolLook{{C::PENCIL_PARTICLES_SIZE_X, C::PENCIL_PARTICLES_SIZE_Y},
                                                  C::PENCIL_PARTICLES_SHAPE_RADIUS,
                                                  0,
                                                  MinigameSounds::EraseLoop}
                                       : ToolLook{{C::BRUSH_PARTICLES_SIZE_X, C::BRUSH_PARTICLES_SIZE_Y},
                                                  C::BRUSH_PARTICLES_SHAPE_RADIUS,
                                                  1,
                                                  MinigameSounds::DrawLoop};
}

}  // namespace

// Index 0 is a picture too, so only a negative index means that none was just painted.
bool ColoringController::ShouldReturnToDefaultRoom() const { return TempDataManager::Instance().NewPaintingIndex >= 0; }

void ColoringController::OnCreate() {
  MinigameController::OnCreate();
  const CollectablesDataManager& found = CollectablesDataManager::Instance();
  collectables[CollectableTypes::PortalStar] = {CollectableTypes::PortalStar, found.AvailableDrawingPortalStars(),
                                                portalData->CollectableSticker(), portalData->CollectableBar()};
  collectables[CollectableTypes::BeachShell] = {CollectableTypes::BeachShell, found.AvailableDrawingBeachShells(),
                                                beachCollectablesData->collectableSticker,
                                                beachCollectablesData->collectableBar};
  UiManager().Init(drawingsData->Drawings(), rewardsData->drawingCost);
  // The lambda captures nothing and gets the controller as a parameter: a coroutine keeps its
  // parameters in its own frame, while captures would die with this temporary lambda at the first
  // wait.
  StartRoutine([](ColoringController& self) -> Routine {
    co_await NextFrame();
    self.UiManager().InitScroll();
  }(*this));
  // Reads the collectables filled in above, so it cannot move before them.
  PutStickersOnButtons();
  shapesPool->Init();
  MusicController::Instance().PlayMusic(Track::Main);
}

// A picture that still hides a star shows it on its button. The beach is open, so no shells are ever hidden.
void ColoringController::PutStickersOnButtons() {
  const CollectablesDataManager& found = CollectablesDataManager::Instance();
  const auto holds = [this](CollectableTypes type, int index) {
    return std::ranges::find(collectables[type].collectables, index) != collectables[type].collectables.end();
  };
  for (const Ref<DrawingSelectButton>& button : UiManager().PictureButtons()) {
    const int index = button->DrawingIndex();
    // A button gets one sticker, so where a picture holds both, the star wins over the shell.
    if (found.HasDrawingMiniGamePortalStars() && holds(CollectableTypes::PortalStar, index)) {
      button->SetCollectable(CollectableTypes::PortalStar, collectables[CollectableTypes::PortalStar].sticker);
    } else if (found.HasDrawingMiniGameBeachShells() && holds(CollectableTypes::BeachShell, index)) {
      button->SetCollectable(CollectableTypes::BeachShell, collectables[CollectableTypes::BeachShell].sticker);
    }
  }
}

void ColoringController::OnStart() {
  SceneTransitionController::Instance().HideLoadingScreen();
  background->SetGradient(selectionTopColor, selectionBottomColor);
  background->UpdateSize();
}

// Each handler added here is removed in OnDisable by its owner, so a new one needs a line in both
// places.
void ColoringController::OnEnable() {
  MinigameController::OnEnable();
  ColoringUIController& ui = UiManager();
  for (const Ref<DrawingSelectButton>& button : ui.PictureButtons())
    button->OnDrawingOpen.Add(this, &ColoringController::OnDrawingOpen);
  ui.OnPaletteTabClick.Add(this, &ColoringController::SetPaletteType);
  ui.OnPaletteColorButtonClick.Add(this, &ColoringController::SetDrawColor);
  ui.OnPaletteEffectButtonClick.Add(this, &ColoringController::SetDrawMaterial);
  ui.OnPaintingToolSelect.Add(this, &ColoringController::SetCurrentPaintingTool);
  ui.DoneButton()->onClick.Add(this, &ColoringController::RenderPainting);
  if (ui.CollectableButton()) ui.CollectableButton()->OnClick.Add(this, &ColoringController::ObtainCollectable);
}

void ColoringController::OnDisable() {
  MinigameController::OnDisable();
  // When the scene closes, the interface or single buttons may be gone before this object, hence
  // the tests here and below.
  if (!uiManager) return;
  ColoringUIController& ui = UiManager();
  for (const Ref<DrawingSelectButton>& button : ui.PictureButtons()) {
    if (button) button->OnDrawingOpen.Remove(this);
  }
  ui.OnPaletteTabClick.Remove(this);
  ui.OnPaletteColorButtonClick.Remove(this);
  ui.OnPaletteEffectButtonClick.Remove(this);
  ui.OnPaintingToolSelect.Remove(this);
  if (ui.DoneButton()) ui.DoneButton()->onClick.Remove(this);
  if (ui.CollectableButton()) ui.CollectableButton()->OnClick.Remove(this);
}

void ColoringController::OnDrawingOpen(int index, bool isCollectableAvailable, CollectableTypes type) {
  // One picture at a time: `coming` turns taps away while one is being prepared, and `picture`
  // once it is open. OpenWhenRead uses the data without a check, so an unknown index has to stop
  // here.
  if (picture || coming || !drawingsData->GetPaintingDataByIndex(index)) return;
  StartRoutine(OpenWhenRead(index, isCollectableAvailable, type));
}

// The picture is made out of sight, and shown once the pages of its regions have been read on the workers: their
// outlines and line art are taken from those pixels, which would otherwise be decoded in the frame that shows it. Then,
// while it is still out of the world, a few regions a frame have their outlines traced and their textures made, which
// go to the device on the loader's thread; the picture shows once they are there, so that the frame that shows it has
// only the palette to set up.
Routine ColoringController::OpenWhenRead(int index, bool isCollectableAvailable, CollectableTypes type) {
  const DrawingData& data = *drawingsData->GetPaintingDataByIndex(index);
  const Ref<GameObject> wings = GameObject::Create("Wings", Object());
  // An inactive parent keeps the picture asleep while its pages load, which is why the search for
  // its parts must include inactive ones.
  wings->SetActive(false);
  const auto source = Resources::Load<Template>(ColoringDrawingsData::PICTURES_FOLDER + data.prefabName);
  coming = Instantiate<PictureDrawArea>(source, {.parent = wings});
  const std::vector<Ref<ColoringPart>> parts =
      coming->Object().GetComponentsInChildren<ColoringPart>(Inactive::Include);
  std::vector<Asset<Texture>> pages;
  for (const Ref<ColoringPart>& part : parts) {
    // Regions can share a page, so each page is listed and read ahead once. A part without a
    // sprite adds none.
    if (!part->MainSprite() || std::ranges::find(pages, part->MainSprite()->GetTexture()) != pages.end()) continue;
    pages.push_back(part->MainSprite()->GetTexture());
    pages.back()->ReadAhead();
  }
  // The condition holds its own copy of the list. With no pages at all it is true at once, so such
  // a picture does not wait for ever.
  co_await Until(
      [pages] { return std::ranges::all_of(pages, [](const Asset<Texture>& page) { return page->IsRead(); }); });
  // By the pixels of ink, which is what tracing and copying cost, and never less than one region a frame.
  float inkInFrame = 0;
  for (const Ref<ColoringPart>& part : parts) {
    const float ink = part->MainSprite() ? InkPixels(*part->MainSprite()) : 0;
    // The test comes before the region is counted. After 300 000 pixels a region of 200 000 would
    // make 500 000, so it waits for the next frame; one of 700 000 goes ahead if nothing has been
    // spent yet, since waiting would not make it smaller.
    if (inkInFrame > 0 && inkInFrame + ink > INK_PIXELS_A_FRAME) {
      co_await NextFrame();
      inkInFrame = 0;
    }
    inkInFrame += ink;
    if (const Ref<PolygonCollider2D> outline = part->GetComponent<PolygonCollider2D>()) outline->FitToSprite();
    part->MakeTextures();
  }
  coming->Object().SetParent(Object().Parent(), Keep::LocalPose);
  coming->Object().SetPosition(OUT_OF_SIGHT);
  // The picture hangs elsewhere by now, so its holder can go without taking it along.
  wings->Destroy();
  co_await NextFrame();
  // A region destroyed in the meantime counts as ready, as it can no longer be asked.
  co_await Until(
      [parts] { return std::ranges::all_of(parts, [](const auto& part) { return !part || part->IsReadyToShow(); }); });
  // Must come before OpenPicture, which looks at whether this button is active to decide if
  // painting may start.
  ToggleCollectableButton(isCollectableAvailable, type);
  OpenPicture(index);
}

void ColoringController::ToggleCollectableButton(bool isEnabled, CollectableTypes type) {
  const Ref<CollectableButton> button = UiManager().CollectableButton();
  if (!button) return;
  button->SetData(type, collectables[type].button);
  button->SetActive(isEnabled);
}

// The child took the star: it counts at once, and the picture may be painted.
void ColoringController::ObtainCollectable(CollectableTypes type) {
  std::vector<int>& left = collectables[type].collectables;
  std::erase(left, pictureIndex);
  CollectablesDataManager& found = CollectablesDataManager::Instance();
  type == CollectableTypes::BeachShell ? found.SetAvailableDrawingBeachShells(left)
                                       : found.SetAvailableDrawingPortalStars(left);
  isGamePlay = true;
}

void ColoringController::OpenPicture(int index) {
  const DrawingData* data = drawingsData->GetPaintingDataByIndex(index);
  if (!data) return;
  pictureIndex = index;
  // Kept for OnInterstitialEnd, which chooses the area to return to by it.
  defaultRoomToReturn = data->drawingPlace;
  save->SetPictureIndex(index);

  ColoringUIController& ui = UiManager();
  ui.ShowPaintingUI();
  ui.SetUpPaletteColorButtons(drawingColorsData->DrawingColors(), MainCamera().Aspect());
  ui.SetUpPaletteEffectsButtons(drawingColorsData->DrawingEffects(), MainCamera().Aspect());
  if (ui.CoinsBar()) ui.CoinsBar()->Object().SetActive(false);
  // The tool and the tab are selected by code here, so the click sound is off until both are done.
  ui.SetButtonClickSound(false);
  ui.SelectPaintingTool(PaintingTools::Pencil);
  ui.SelectColorsTab();
  ui.SetButtonClickSound(true);
  ui.UnloadUISelection();

  // Has to run before the new picture is taken over, because it destroys whatever `picture` holds
  // and empties the field.
  UnloadPicture();
  // Without a prepared picture it is loaded and built on the spot, at the cost of a longer frame.
  if (coming) {
    picture = std::exchange(coming, nullptr);
  } else {
    const auto source = Resources::Load<Template>(ColoringDrawingsData::PICTURES_FOLDER + data->prefabName);
    picture = Instantiate<PictureDrawArea>(source, {.parent = Object().Parent()});
  }
  MainCamera().SetOrthographicSize(GAME_CAMERA_SIZE);
  ui.SetPaintingPosition(*picture, MainCamera());
  picture->Object().SetActive(true);

  const Ref<ColoringPart> canvas = picture->Canvas()->GetComponent<ColoringPart>();
  save->SetCanvas(picture->Canvas(), canvas->BakedSize());
  save->CameraSetup();

  pictureBackgroundCollider = picture->Canvas()->GetComponent<BoxCollider2D>();
  // Zero marks the size as not yet taken, so the call below reads this picture's own collider and
  // not the previous one's.
  backgroundColliderSize = Vec2(0);
  UpdateBackgroundColliderSize();
  const Ref<CollectableButton> star = ui.CollectableButton();
  // While a collectable is on show painting is held back, until ObtainCollectable sets this to
  // true.
  isGamePlay = !star || !star->Object().IsActiveSelf();

  background->SetGradient(drawingTopColor, drawingBottomColor);
  background->UpdateSize();
  background->HideTexture();
}

void ColoringController::UnloadPicture() {
  // The mask is a child of the region painted last, so it moves back here before the picture is
  // destroyed, or it would go too.
  if (drawCanvasMask) drawCanvasMask->Object().SetParent(Object());
  if (picture) picture->Object().Destroy();
  picture = nullptr;
  pictureBackgroundCollider = nullptr;
  // Also stops the draw camera: OnUpdate renders only while a part is set, even if frames are
  // still owed.
  paintedPart = nullptr;
}

void ColoringController::Clear() {
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  if (!picture) return;
  for (const Ref<ColoringPart>& part : picture->Canvas()->GetComponentsInChildren<ColoringPart>()) {
    // The textures are wiped directly, without the draw camera, so no frames need to be asked for.
    if (part->RenderTexture()) part->RenderTexture()->Clear(Color::WHITE);
  }
}

void ColoringController::CancelDrawingUpdate() {
  wasDrawingLastFrame = false;
  StopPaintSound();
}

void ColoringController::SetDrawColor(Color color) {
  drawColor = color;
  SetParticlesColor(color);
}

void ColoringController::SetDrawMaterial(const Asset<Material>& material, Color color) {
  drawMaterial = material;
  materialColor = color;
  SetParticlesColor(color);
}

void ColoringController::SetPaletteType(PaletteTypes type) {
  currentPaletteType = type;
  // Both palettes keep their last choice, so going back to a tab brings its colour back to the
  // sparks.
  SetParticlesColor(type == PaletteTypes::Color ? drawColor : materialColor);
  // PaintShape sets a material only for effects, so shapes that wore one must get the default back
  // before they paint plain colour.
  shapesPool->ResetShapesMaterials();
  shapesPool->ResetShapesPositions();
}

void ColoringController::SetParticlesColor(Color color) {
  if (drawParticles) drawParticles->colors = {color};
  for (const Ref<ParticleSystem>& splash : bucketParticles) splash->colors = {color};
}

void ColoringController::SetCurrentPaintingTool(PaintingTools tool) {
  if (tool == PaintingTools::Bucket) {
    // OnUpdate keeps the bucket out of DrawUpdate, where the size is used, so 0 is never drawn
    // with.
    drawSize = 0;
  } else {
    drawSize = tool == PaintingTools::Pencil ? PENCIL_DRAW_SIZE : BRUSH_DRAW_SIZE;
    const ToolLook look = LookOf(tool);
    if (drawParticles) {
      drawParticles->size = look.particleSize;
      drawParticles->shape.radius = look.emitterRadius;
      drawParticles->trails.ratio = look.trailRatio;
    }
    currentSound = look.sound;
  }
  currentTool = tool;
  shapesPool->ResetShapesPositions();
}

void ColoringController::PaintShape(ColoringShape& shape) const {
  SpriteRenderer& renderer = shape.SpriteRenderer();
  if (currentPaletteType == PaletteTypes::Effect && drawMaterial) {
    renderer.SetMaterial(drawMaterial);
    // A pooled shape may still have the colour of an earlier stroke, which would tint the effect.
    renderer.SetColor(Color::WHITE);
  } else {
    renderer.SetColor(drawColor);
  }
}

Vec2 ColoringController::PointerWorldPoint() const { return MainCamera().ScreenToWorld(Input::PointerPosition()); }

void ColoringController::OnUpdate() {
  // Decided at the press and kept for the whole gesture: a finger that lands on a button or beside
  // the picture paints nothing, even if it then slides over a region.
  if (isGamePlay && !MinigamePaused() && Input::PointerWentDown()) isDrawingEnabled = TrySetUpCameraForColoringPart();
  // A second finger, even after the first, is a child resting a hand or pinching, not painting.
  if (Input::TouchCount() > 1) isDrawingEnabled = false;
  // The bucket has done its work at the press, so holding it down takes the other branch, which
  // also ends a stroke.
  if (isGamePlay && isDrawingEnabled && Input::PointerIsDown() && currentTool != PaintingTools::Bucket) {
    DrawUpdate();
  } else {
    wasDrawingLastFrame = false;
    StopPaintSound();
    if (drawParticles && drawParticles->IsPlaying()) drawParticles->Stop();
  }
  // Comes after the stroke code, so that shapes placed in this frame are rendered in this frame.
  // Once the count has run out no more renders are asked for.
  if (renderFrames > 0 && paintedPart) {
    --renderFrames;
    drawCamera->RenderNow();
  }
}

// A touch that the interface took, or one of two fingers, paints nothing: a tap on a button over the picture would
// otherwise also colour what lies beneath it.
bool ColoringController::TrySetUpCameraForColoringPart() {
  if (Input::TouchCount() > 1) return false;
  if (InputManager::Instance().UIWasHitThisFrame()) return false;
  const Vec2 point = PointerWorldPoint();
  const Ref<ColoringPart> part = PartUnder(point);
  if (!part) return false;
  // Shapes from the last stroke may still lie in the world, and must be out of the way before the
  // camera renders this region.
  shapesPool->ResetShapesPositions();
  SetupCamera(*part);
  if (currentTool == PaintingTools::Bucket) TryToFillColorWithBucket({point, MainCamera().Object().Position().z});
  return true;
}

// Where regions overlap, the one in front takes the touch; the paper only what no region covers.
Ref<ColoringPart> ColoringController::PartUnder(Vec2 worldPoint) const {
  Ref<ColoringPart> nearest;
  // A smaller z is nearer, and the paper counts as farthest whatever its own z. With regions at 1
  // and 2 over the paper, the one at 1 is returned; at equal depths the first hit stays.
  const auto depth = [](const ColoringPart& part) {
    return part.IsBackground() ? std::numeric_limits<float>::max() : part.Object().Position().z;
  };
  for (const Ref<Collider2D>& hit : Physics2D::OverlapPointAll(worldPoint)) {
    const Ref<ColoringPart> part = hit->GetComponent<ColoringPart>();
    if (part && part->RenderTexture() && (!nearest || depth(*part) < depth(*nearest))) nearest = part;
  }
  return nearest;
}

// What the draw camera renders lands in the region's texture where it lies.
void ColoringController::SetupCamera(ColoringPart& part) {
  paintedPart = &part;
  part.AimCamera(*drawCamera, DRAW_CAMERA_DISTANCE);
  SetupDrawParticlesMask(part);
}

// The stroke's sparks show only over the region.
void ColoringController::SetupDrawParticlesMask(ColoringPart& part) {
  // A smaller z lies in front: a region at z 2 puts the sparks at 1.95.
  drawParticlesZPos = part.Object().Position().z - PARTICLES_MASK_DEPTH;
  if (!drawCanvasMask) return;
  // As a child of the region, with its sprite and no offset, the mask follows it wherever the
  // picture is placed.
  drawCanvasMask->Object().SetParent(part.Object(), Keep::LocalPose);
  drawCanvasMask->Object().SetLocalPosition(Vec3(0));
  drawCanvasMask->SetSprite(part.MainSprite());
}

void ColoringController::DrawUpdate() {
  const Vec2 point = PointerWorldPoint();
  const float travel = glm::distance(point, lastDrawPos);
  // Small moves are gathered, not lost: `lastDrawPos` stays put, so the distance grows until it
  // passes the threshold. If `drawLengthBase` were 100, moves of up to 0.01 units would wait. A
  // finger at rest is silent.
  if (drawLengthBase * travel <= 1) return StopPaintSound();
  if (!wasDrawingLastFrame) lastDrawPos = point;

  // Only the sound depends on what lies under the finger. Shapes are laid down either way, and the
  // camera stays on the region of the press, so a stroke that leaves it and comes back is not
  // broken.
  if (PartUnder(point)) {
    // Faster strokes sound higher: with a base of 100, a step of 0.2 gives a pitch of 1.2.
    PlayPaintSound(drawLengthBase * travel / 100 + 1);
  } else {
    StopPaintSound();
  }
  // A size of half DRAW_TEXTURE_SIZE gives 0.5 * 0.5 = 0.25. The bar below takes the same value as
  // its height, to match the dots it joins.
  const float scale = drawSize / DRAW_TEXTURE_SIZE * STROKE_SCALE;
  ColoringShape& dot = shapesPool->GetCircleShape();
  Tween::CancelAll(dot.Object());
  dot.Object().SetPosition({point, 0});
  dot.Object().SetLocalScale(scale);
  PaintShape(dot);
  // From the second dot on, a bar closes the gap that a quick finger leaves. From (1, 1) to (4, 5)
  // the step is (3, 4), so the length is 5 and the bar's right axis (0.6, 0.8). A step of zero has
  // already returned above, so it can be normalized.
  if (wasDrawingLastFrame) {
    ColoringShape& bar = shapesPool->GetRectangleShape();
    const Vec2 step = point - lastDrawPos;
    bar.Object().SetPosition({lastDrawPos, 0});
    bar.Object().SetLocalScale({rectLengthBase * glm::length(step), scale, 1});
    bar.Object().SetRight(glm::normalize(step));
    PaintShape(bar);
    if (drawParticlesParent) drawParticlesParent->SetPosition({point, drawParticlesZPos});
    if (drawParticles && !drawParticles->IsPlaying()) drawParticles->Play();
  } else if (drawParticles && drawParticles->IsPlaying()) {
    drawParticles->Stop();
  }
  wasDrawingLastFrame = true;
  lastDrawPos = point;
  // Raised and not simply set, so that frames still owed to a fill are kept.
  renderFrames = std::max(renderFrames, 1);
}

void ColoringController::TryToFillColorWithBucket(Vec3 worldPoint) {
  ColoringShape& blot = shapesPool->GetCircleShape();
  PaintShape(blot);
  // The fill is a circle that grows from the touch while the draw camera renders it. An older
  // tween on the same shape has to end first, or two would write its scale.
  Tween::CancelAll(blot.Object());
  blot.Object().SetLocalScale(1);
  blot.Object().SetPosition({Vec2(worldPoint), 0});
  Tween::Scale(blot, coloringShapeFillScale, BUCKET_FILL_TIME);
  // At 60 frames a second 30 renders last half a second, twice the 0.25 seconds that the circle
  // grows.
  renderFrames = FILL_RENDER_FRAMES;
  SoundController::Instance().PlayMinigameSound(MinigameSounds::PaintBucket, {.volume = 1});

  const auto idle = std::ranges::find_if(
      bucketParticles, [](const Ref<ParticleSystem>& splash) { return !splash->Object().IsActiveSelf(); });
  // An inactive splash is a free one. With all of them busy the fill still goes on, just without a
  // splash.
  if (idle == bucketParticles.end()) return;
  // The splash is a little darker than the paint, to stand out from it: a channel of 0.5 becomes
  // 0.41.
  const Color paint = currentPaletteType == PaletteTypes::Color ? drawColor : materialColor;
  (*idle)->colors = {Color(paint.r - SPLASH_DARKENING, paint.g - SPLASH_DARKENING, paint.b - SPLASH_DARKENING, 1)};
  (*idle)->Object().SetActive(true);
  (*idle)->Play();
  if (bucketParticlesParent) bucketParticlesParent->SetPosition({Vec2(worldPoint), BUCKET_PARTICLES_Z_POS});
}

void ColoringController::PlayPaintSound(float pitch) {
  // The loop is started once and later calls only shift its pitch, so another tool's sound is
  // heard from the next start.
  if (!coloringSound) {
    coloringSound = SoundController::Instance().PlayMinigameSound(
        currentSound, {.volume = PAINT_SOUND_VOLUME, .customPitch = 1, .isLooping = true});
  }
  if (coloringSound) coloringSound->SetPitch(pitch);
}

void ColoringController::StopPaintSound() {
  // The field is emptied in the same step, so the calls that OnUpdate makes in idle frames do
  // nothing, and the next stroke starts a new loop.
  if (coloringSound) SoundController::Instance().StopAudioSource(std::exchange(coloringSound, nullptr));
}

void ColoringController::UpdateBackgroundColliderSize() {
  if (!pictureBackgroundCollider) return;
  // Each widening starts from the size first read, so repeated changes of aspect do not add up.
  if (backgroundColliderSize == Vec2(0)) backgroundColliderSize = pictureBackgroundCollider->Size();
  // An aspect 0.4 above the default gives 1 + 0.5 * 0.4 = 1.2, so a width of 5 becomes 6. The
  // height stays.
  const float widening = 1 + 0.5f * std::max(-MIN_CAMERA_ASPECT, MainCamera().Aspect() - DEFAULT_CAMERA_ASPECT);
  pictureBackgroundCollider->SetSize({widening * backgroundColliderSize.x, backgroundColliderSize.y});
}

void ColoringController::UpdateAssets() {
  MinigameController::UpdateAssets();
  // The picture's position and the camera's size are put back first, because the interface and the
  // background are then laid out from them.
  if (picture) picture->Object().SetPosition(Vec3(0));
  MainCamera().SetOrthographicSize(GAME_CAMERA_SIZE);
  UpdateBackgroundColliderSize();
  UiManager().UpdateAspectChange(MainCamera(), picture.Get());
  background->UpdateSize();
  UiManager().InitScroll();
}

// Done: the picture is taken a frame later, and the way home leads to its frame.
void ColoringController::RenderPainting() {
  if (!picture || !isGamePlay) return;
  // Cleared at once, so that a second tap on the button returns above and OnUpdate adds no more
  // paint while the save is pending.
  isGamePlay = false;
  CancelDrawingUpdate();
  UiManager().SetGameUIStatus(false);
  UiManager().HomeButton()->Object().SetActive(false);
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  StartRoutine(SaveNextFrame());
}

Routine ColoringController::SaveNextFrame() {
  co_await NextFrame();
  save->RequestSave();
  // Has to be set before the way home starts, since ShouldReturnToDefaultRoom reads it.
  TempDataManager::Instance().NewPaintingIndex = pictureIndex;
  OnHomeButtonClick();
}

void ColoringController::OnInterstitialEnd(bool wasShown) {
  // A picture whose place is RoomID::Main leads back to the Room area, and one with any other
  // place to the Kitchen.
  defaultRoomAreaToReturn = defaultRoomToReturn != RoomID::Main ? RoomAreas::Kitchen : RoomAreas::Room;
  Object().SetActive(false);
  MinigameController::OnInterstitialEnd(wasShown);
}
