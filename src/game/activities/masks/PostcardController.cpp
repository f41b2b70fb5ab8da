/*
 * Leads the player through the activity: framing the grid, putting a mask on the chosen creature,
 * decorating it with stickers and saving the result. Each stage hands the UI manager the actions
 * for its back and done buttons, and those actions start the next stage or return to the one
 * before. The mask and sticker stages work on the selected clone of the creature, so one must be
 * chosen before they begin. Stamps are made only while the decorating flag is set, and they report
 * touches, sorting and removal back through callbacks. The order of the active stickers decides
 * their depth.
 */
#include "game/activities/masks/PostcardController.h"

#include <array>

#include "engine/animation/Tween.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/activities/masks/MaskAnimal.h"
#include "game/activities/masks/MaskAnimalSelectionController.h"
#include "game/activities/masks/MasksData.h"
#include "game/activities/masks/PostcardStamp.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/progression/badges/NotificationController.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/CustomizationSkinsManager.h"

REGISTER(PostcardController)

namespace {

constexpr float WIDE_SCREEN = 1.6f;
constexpr float STICKER_SKELETON_SPEED = 0.45f;
constexpr float TAIL_HIDE_DELAY = 0.5f;
constexpr float DONE_DELAY = 0.3f;
constexpr float LOADING_WAIT = 1.5f;
// Between the grid's wall and the home button above it, and the screen's edge below it, in screen heights.
constexpr float GRID_MARGIN = 0.015f;
// How far from the middle a tapped sticker looks for a free spot, in sticker widths.
constexpr int FREE_SPOT_RINGS = 2;
// A little room between them, as the head they sit on breathes.
constexpr float FREE_SPOT_ROOM = 1.15f;

void BlockInput(bool blocked) {
  if (SceneTransitionController::Current())
    SceneTransitionController::Instance().RaycastBlock().SetRaycastTarget(blocked);
}

void Click() { SoundController::Instance().PlayUISound(UISounds::ButtonClick); }

}  // namespace

void PostcardController::OnCreate() {
  MinigameController::OnCreate();
  // Without a skins manager the list stays empty, and TakeOffCoveringClothes then removes nothing.
  if (skinsManager) {
    for (const auto& [type, attachment] : skinsManager->ClothAttachments()) {
      if (attachment.removesMask) noMaskClothTypes.push_back(type);
    }
  }
  const Vec2 screen = Screen::Size();
  // A 4:3 screen, at 1.33, loses these elements, while 16:9, at 1.78, keeps them.
  if (screen.x / screen.y < WIDE_SCREEN) {
    for (const Ref<GameObject>& element : backgroundElements) element->SetActive(false);
  }
  // Must be read before FitGridView moves the camera. The mask stage and every way back to it use
  // this framing.
  initialCamY = MainCamera().Object().Position().y;
  initialCamSize = MainCamera().OrthographicSize();
  MusicController::Instance().PlayMusic(Track::Main);
}

void PostcardController::OnEnable() {
  MinigameController::OnEnable();
  UiManager().StickerFlipButton().onClick.Add(this, &PostcardController::FlipStickers);
  UiManager().OnStickerPanelAnimateIn.Add(this, &PostcardController::InitStickers);
  UiManager().OnMaskPanelAnimateIn.Add(this, &PostcardController::InitMaskScroll);
}

// Each handler added in OnEnable is taken off here, or enabling again would make it run twice.
void PostcardController::OnDisable() {
  MinigameController::OnDisable();
  UiManager().StickerFlipButton().onClick.Remove(this);
  UiManager().OnStickerPanelAnimateIn.Remove(this);
  UiManager().OnMaskPanelAnimateIn.Remove(this);
}

void PostcardController::OnStart() {
  if (SceneTransitionController::Current()) SceneTransitionController::Instance().HideLoadingScreen({}, 0, true);
  FitGridView();
}

void PostcardController::UpdateAssets() {
  MinigameController::UpdateAssets();
  // Once a creature is chosen the camera belongs to the later stages, and fitting the grid would
  // tear it away from them.
  if (!animalSelectionController->SelectedAnimalClone()) FitGridView();
  UpdateViewportBounds();
  animalSelectionController->UpdateButtonPos(CameraAspect());
}

// On a screen little wider than 4:3 the wall fills the width, and its corner would lie under the home button: the
// grid is then seen from a little further off, with the wall in the band that the button leaves below it.
PostcardController::Framing PostcardController::GridView() const {
  const Framing scene{initialCamSize, initialCamY};
  const Ref<Button> home = UiManager().HomeButton();
  if (!gridFrame || !home) return scene;
  const Vec2 screen = Screen::Size();
  const float aspect = screen.x / screen.y;
  const Bounds wall = gridFrame->WorldBounds();
  const float cameraX = MainCamera().Object().Position().x;
  const Rect button = RectTransform::Of(home->Object()).ScreenRect();
  // Turns the wall's edges into screen pixels, as the view is 2 * size high and that times the
  // aspect wide. With size 5 on a 1024 by 768 screen and the camera at x 0, the view starts at
  // -6.67, so a wall edge at -6 lies about 51 pixels in.
  const float wallLeft = (wall.min.x - (cameraX - scene.size * aspect)) / (2 * scene.size * aspect) * screen.x;
  const float wallTop = (wall.max.y - (scene.y - scene.size)) / (2 * scene.size) * screen.y;
  // The wall lies wholly to the right of the button or wholly below it, so the normal framing will
  // do.
  if (wallLeft >= button.Max().x || wallTop <= button.Min().y) return scene;
  const float margin = GRID_MARGIN * screen.y;
  const float band = button.Min().y - 2 * margin;
  // A band of zero or less would give an endless or negative camera size below.
  if (band <= 0) return scene;
  Framing view;
  // The size makes the wall exactly fill the band, but does not go below the scene's own. Take a
  // screen 1000 high, the button's lower edge at 830 and a wall 8 high: the margin is 15, the band
  // 800 and the size 4 * 1000 / 800 = 5. The band's middle is at pixel 415, so the camera sits 5 -
  // 10 * 0.415 = 0.85 above the wall's middle.
  view.size = std::max(scene.size, (wall.max.y - wall.min.y) / 2 * screen.y / band);
  // The wall's middle lies in the middle of the band.
  view.y = wall.Center().y + view.size - 2 * view.size * (button.Min().y / 2 / screen.y);
  return view;
}

void PostcardController::FitGridView() {
  gridView = GridView();
  // A camera move still running would overwrite the framing set here.
  Tween::CancelAll(MainCamera().Object());
  MainCamera().SetOrthographicSize(gridView.size);
  const Vec3 at = MainCamera().Object().Position();
  MainCamera().Object().SetPosition({at.x, gridView.y, at.z});
  // The bounds are read through the camera, so they come after it has been placed.
  UpdateViewportBounds();
}

void PostcardController::FrameChosenCreature() {
  const Vec3 at = MainCamera().Object().Position();
  // Exact comparison works because GridView returns these very values when it leaves the framing
  // alone, and then no move is started.
  if (MainCamera().OrthographicSize() != initialCamSize || at.y != initialCamY)
    MoveAndZoomCamera(initialCamSize, {at.x, initialCamY, at.z});
}

// The bounds are a snapshot of the current view, so they have to be taken again after the camera
// moves or zooms.
void PostcardController::UpdateViewportBounds() {
  const Vec2 screen = Screen::Size();
  MinVieportWorldBound = Vec2(MainCamera().ScreenToWorld(Vec3(0, 0, 0)));
  MaxVieportWorldBound = Vec2(MainCamera().ScreenToWorld(Vec3(screen.x, screen.y, 0)));
}

void PostcardController::MoveAndZoomCamera(float zoom, Vec3 position, std::function<void()> onComplete) {
  GameObject& camera = MainCamera().Object();
  // Both the move and the zoom run on the camera object, so this one call stops the pair before a
  // new pair begins.
  Tween::CancelAll(camera);
  Tween::Move(camera, position, CAM_MOVE_DURATION).Ease(EaseType::easeOutSine).OnComplete(this, [onComplete] {
    if (onComplete) onComplete();
  });
  // The zoom shares the move's time and easing, so the two end together. The completion callback
  // hangs on the move alone.
  Tween::Value(camera, MainCamera().OrthographicSize(), zoom, CAM_MOVE_DURATION)
      .Ease(EaseType::easeOutSine)
      .OnUpdate(this, [this](float size) { MainCamera().SetOrthographicSize(size); });
}

// --- the mask stage ---

void PostcardController::InitMaskSelection() {
  MaskAnimal& copy = *animalSelectionController->SelectedAnimalClone();
  copy.GetSkeletonAnimation().State().SetTimeScale(1);
  UiManager().ShowMaskPanel();
  InitMaskScroll();
  UiManager().OnInitMaskSelection([this] { ReturnToSelection(); });
  if (animalsFXManager) animalsFXManager->AddAnimalFX(copy.Type, copy.Object());
}

// Runs whenever the mask panel is about to slide in, and cells made the first time are filled
// again later.
void PostcardController::InitMaskScroll() {
  if (maskDataHolder->Initialised())
    maskDataHolder->RefreshDataInScroll();
  else
    maskDataHolder->InitScroll();
}

void PostcardController::InitStickers() {
  if (stickerDataHolder->Initialised())
    stickerDataHolder->RefreshDataInScroll();
  else
    stickerDataHolder->InitScroll();
}

void PostcardController::TryEquipMask(MaskButton& button) {
  Click();
  button.Data().IsUnlocked = true;
  button.Notification().TryRemoveNotification();
  // Passed with every mask tapped, but the UI manager takes it only while done is hidden.
  UiManager().OnMaskSelected([this] { InitStickerDecoration(); });
  animalSelectionController->SelectedAnimalClone()->EquipMask(button.Data().ObjectSprite());
  animalSelectionController->ReactToMaskEquip();
}

void PostcardController::ReturnToSelection() {
  Click();
  // The effect is looked up by the clone's type, so it has to go before the selection is reset.
  if (animalsFXManager) animalsFXManager->RemoveAnimalFX(animalSelectionController->SelectedAnimalClone()->Type);
  maskDataHolder->ResetMaskUnlocks();
  animalSelectionController->ResetSelection();
  UiManager().OnReturnToAnimalSelection();
  const Vec3 at = MainCamera().Object().Position();
  // The mask stage uses the scene's framing, so the camera has to travel back only if the grid
  // needed one of its own.
  if (gridView.size != initialCamSize || gridView.y != initialCamY)
    MoveAndZoomCamera(gridView.size, {at.x, gridView.y, at.z});
}

// --- the sticker stage ---

void PostcardController::InitStickerDecoration() {
  animalSelectionController->PlayIdleAnim(false);
  Click();
  animalSelectionController->HideTailWithDelay(TAIL_HIDE_DELAY);
  const Vec3 camera = MainCamera().Object().Position();
  // The shift is added to where the camera stands now, so this stage has to start from the framing
  // of the mask stage.
  MoveAndZoomCamera(STICKER_CAM_SIZE, camera + Vec3(0, STICKER_CAM_END_Y, 0), [this] {
    // The callback runs after the move, when the clone may be gone, hence the check.
    if (const Ref<MaskAnimal> copy = animalSelectionController->SelectedAnimalClone())
      copy->GetSkeletonAnimation().SetTimeScale(STICKER_SKELETON_SPEED);
    UpdateViewportBounds();
  });
  // From here on CreateStamp accepts stickers.
  decorating = true;
  UiManager().OnStickerInit([this] { Complete(); }, [this] { ReturnToMaskSelection(); });
  MaskAnimal& copy = *animalSelectionController->SelectedAnimalClone();
  // The stickers hang under the mask's parent, so they follow the creature's head as it moves.
  stickersHolder->SetParent(&copy.MaskParent());
  // OverlapDisplayHat tests the stamps against this collider.
  maskCollider = copy.SetUpCollider();
  InitStickers();
}

void PostcardController::ReturnToMaskSelection() {
  Click();
  decorating = false;
  animalSelectionController->PlayIdleAnim(true);
  ClearStickers();
  UiManager().OnReturnToMaskSelection([this] { InitStickerDecoration(); }, [this] { ReturnToSelection(); });
  const Vec3 camera = MainCamera().Object().Position();
  // The target is the stored framing and not the current place minus the shift, so no error builds
  // up when the player goes back and forth.
  MoveAndZoomCamera(initialCamSize, {camera.x, initialCamY, camera.z});
  animalSelectionController->SelectedAnimalClone()->GetSkeletonAnimation().SetTimeScale(1);
  stickersHolder->SetParent(nullptr);
}

void PostcardController::ClearStickers() {
  // The list is emptied first, so it holds no stamps that are being destroyed.
  activeStickers.clear();
  for (const Ref<GameObject>& child : stickersHolder->Children()) child->Destroy();
}

void PostcardController::FlipStickers() {
  Click();
  stickerDataHolder->FlipStickers();
}

Ref<PostcardStamp> PostcardController::CreateStamp(StickerData& sticker, Vec3 screenPos, SharedTouch touch) {
  // A null result tells the sticker button that nothing was made, so it keeps its badge and leaves
  // the list scrolling.
  if (!decorating) return nullptr;
  if (touch) {
    const Ref<PostcardStamp> stamp = CreateStampBase(sticker, touch->screenPos);
    // The stamp takes over the finger that pulled it from the list, so the drag goes on without a
    // new touch.
    stamp->OnTouch(touch);
    return stamp;
  }
  const Vec3 middle = MainCamera().ScreenToWorld(Vec2(screenPos));
  // The spot is found in world space, but CreateStampBase expects a screen position and turns it
  // back.
  const Ref<PostcardStamp> stamp = CreateStampBase(sticker, MainCamera().WorldToScreen(FreeSpotNear(middle, sticker)));
  SortStamps(*stamp);
  return stamp;
}

// A tapped sticker goes to the middle, or near it where it covers no other: one tapped after another would hide it.
Vec3 PostcardController::FreeSpotNear(Vec3 middle, const StickerData& sticker) const {
  // The size in world units. The absolute value guards against a holder mirrored by a negative
  // scale, which would give a negative size.
  const Vec2 size = sticker.ObjectSprite()->Size() * sticker.ScaleMultInScene() *
                    (stickersHolder ? glm::abs(Vec2(stickersHolder->WorldScale())) : Vec2(1));
  const auto isFree = [&](Vec3 spot) {
    return std::ranges::none_of(activeStickers, [&](const Ref<PostcardStamp>& other) {
      if (!other) return false;
      const Vec2 apart = glm::abs(Vec2(other->Object().Position()) - Vec2(spot));
      // Half of both sizes plus 15 percent. Two stickers 1 wide need 0.575 between their middles
      // along x or along y. Being clear on one axis is enough, as the test compares boxes.
      const Vec2 reach = (size + other->FullSize()) * (0.5f * FREE_SPOT_ROOM);
      return apart.x < reach.x && apart.y < reach.y;
    });
  };
  // A step from one spot to the next clears the largest of them.
  Vec2 step = size;
  for (const Ref<PostcardStamp>& other : activeStickers) {
    if (other) step = glm::max(step, other->FullSize());
  }
  // Beside the middle before above or below it, where the mask is widest.
  constexpr std::array<Vec2, 8> DIRECTIONS{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1),  Vec2(0, -1),
                                           Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)};
  if (isFree(middle)) return middle;
  // With a step of 1 the rings lie 1.15 and 2.3 from the middle, which makes 16 spots at most.
  for (int ring = 1; ring <= FREE_SPOT_RINGS; ++ring) {
    for (const Vec2& direction : DIRECTIONS) {
      const Vec3 spot =
          PostcardStamp::ClampStickerToVieport(middle + Vec3(direction * step * (FREE_SPOT_ROOM * float(ring)), 0));
      // Tested after clamping, since a spot pulled back into view may land on another sticker.
      if (isFree(spot)) return spot;
    }
  }
  // With every spot taken, the sticker covers another rather than being refused.
  return middle;
}

Ref<PostcardStamp> PostcardController::CreateStampBase(StickerData& sticker, Vec3 screenPos) {
  // Only x and y of the screen position count, and the depth is set to STAMP_Z below.
  const Vec3 world = MainCamera().ScreenToWorld(Vec2(screenPos));
  const Ref<PostcardStamp> stamp = Instantiate<PostcardStamp>(
      prefabStickerStamp, {.parent = stickersHolder, .position = Vec3(world.x, world.y, STAMP_Z)});
  stamp->Init(MainCamera(), STICKER_SORTING_ORDER, sticker.ObjectSprite(), sticker.ScaleMultInScene(), sticker.Flipped);
  // The callbacks hold a plain pointer to this controller, so it has to outlive the stamps.
  stamp->OnHatCheck = [this](const PolygonCollider2D& collider) { return OverlapDisplayHat(collider); };
  stamp->OnStickerRemove = [this](PostcardStamp& removed) { OnMaskStickerRemove(removed); };
  stamp->OnStickerSort = [this](PostcardStamp& touched) { SortStamps(touched); };
  stamp->OnStckerTouch = [this](Vec3 position) { OnStickerTouch(position); };
  stamp->OnStickerRelease = [this] { OnStickerRelease(); };
  activeStickers.push_back(stamp);
  Click();
  return stamp;
}

// The first stamp keeps the depth it was made at, and may stay over later ones.
void PostcardController::SortStamps(PostcardStamp& stamp) {
  // The touched stamp moves to the end of the list. With A, B and C, touching A gives B, C, A: C
  // then lies at one depth step and A at two.
  std::erase_if(activeStickers, [&](const Ref<PostcardStamp>& one) { return one.Get() == &stamp; });
  activeStickers.push_back(&stamp);
  stamp.Object().SetAsLastSibling();
  for (size_t i = 1; i < activeStickers.size(); ++i) {
    const Ref<PostcardStamp>& one = activeStickers[i];
    // An empty entry is skipped but still uses up its index, so the others keep their order with a
    // gap in depth.
    if (!one) continue;
    one->forceZ = static_cast<float>(i) * STAMP_DEPTH_STEP;
    const Vec3 at = one->Object().Position();
    one->Object().SetPosition({at.x, at.y, one->forceZ});
  }
}

bool PostcardController::OverlapDisplayHat(const PolygonCollider2D& collider) {
  // Until the sticker stage has set up the collider, no stamp counts as lying on the mask.
  if (!maskCollider) return false;
  overlappedColliders = Physics2D::OverlapColliderAll(*maskCollider);
  return std::ranges::any_of(overlappedColliders,
                             [&](const Ref<Collider2D>& one) { return one && one.Get() == &collider; });
}

void PostcardController::OnStickerTouch(Vec3 position) {
  animalSelectionController->SelectedAnimalClone()->MoveEyeFollower(position);
}

void PostcardController::OnStickerRelease() {
  // Undoes the halt that the sticker button made when the stamp was pulled out. Without it the
  // list would stay still.
  stickerDataHolder->SetScrolling(true);
  animalSelectionController->SelectedAnimalClone()->StopEyeFollower();
}

void PostcardController::OnMaskStickerRemove(PostcardStamp& stamp) {
  RemoveSticker(stamp);
  SoundController::Instance().PlayMinigameSound(MinigameSounds::DecorateRemoveItem);
}

void PostcardController::RemoveSticker(PostcardStamp& stamp) {
  // Empty references are cleared out along with the removed stamp.
  std::erase_if(activeStickers, [&](const Ref<PostcardStamp>& one) { return !one || one.Get() == &stamp; });
}

// --- done ---

void PostcardController::Complete() {
  // Nothing in this method lifts the block again, so done cannot be pressed twice while the
  // routine runs.
  BlockInput(true);
  decorating = false;
  animalSelectionController->PlayEndAnim();
  const AnimalTypes kind = animalSelectionController->SelectedAnimalClone()->Type;
  RoomBase::SetHatRecipientAnimal(kind);
  save->SetAnimalType(kind);
  // Clothes that the skins data marks as removing a mask come off, so the new mask can be worn.
  TakeOffCoveringClothes(kind);
  save->Cam().SetEnabled(true);
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  Click();
  TempDataManager::Instance().SelectedAnimalForActivity = kind;
  StartRoutine(DelayedDone());
}

void PostcardController::TakeOffCoveringClothes(AnimalTypes kind) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  Clothing kept;
  for (const auto& [type, item] : player.GetAnimalClothing(kind)) {
    if (std::ranges::find(noMaskClothTypes, type) != noMaskClothTypes.end()) {
      if (skinsManager) skinsManager->RemoveAndGetItems(kind, type, false);
    } else {
      kept[type] = item;
    }
  }
  // Writes back only what was kept. A creature with one covering piece and a scarf that does not
  // cover ends up with the scarf alone.
  player.SetAnimalClothing(kind, kept);
}

Routine PostcardController::DelayedDone() {
  co_await Seconds(DONE_DELAY);
  // Shared between this routine and the callback, so the flag lives on whichever of them ends
  // last.
  const auto loading = std::make_shared<bool>(true);
  SceneTransitionController::Instance().ShowLoadingScreen({this, [loading] { *loading = false; }}, 0, true);
  co_await Seconds(LOADING_WAIT);
  // The wait ends when both the 1.5 seconds are over and the loading callback has come, whichever
  // is later.
  co_await Until([loading] { return !*loading; });
  GiftsDataManager::Instance().TryAddMaskBonusCoins(rewardsData->firstMaskCreateBonusCoins);
  save->ShouldRender = true;
  hasDecoratedMask = true;
  // Called directly with false, as no advert was shown, to run the normal ending.
  OnInterstitialEnd(false);
}

void PostcardController::OnInterstitialEnd(bool wasShown) {
  Object().SetActive(false);
  MinigameController::OnInterstitialEnd(wasShown);
}
