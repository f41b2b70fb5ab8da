/*
 * Runs the colouring game's interface: the row of pictures to choose from, the two palettes, the
 * three tools and the layout of all these on wide and narrow screens. Buttons raise events with
 * their own data; the controller class here moves the selection mark, remembers the last button of
 * each palette and raises its own events for the game to act on. Init and the palette setup fill
 * the buttons, and SelectFirstTool then needs filled palettes to find a first paint. Whenever the
 * screen's shape changes, the stage, the row and the grids are fitted again from stored sizes.
 */
#include "game/activities/coloring/ColoringUIController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/routines/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/activities/coloring/ColoringPart.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/feedback/HoldButton.h"
#include "game/progression/collectables/ui/CollectableButton.h"

REGISTER(DrawingSelectButton)
REGISTER(PaletteButtonBase)
REGISTER(PaletteColor)
REGISTER(PaletteEffect)
REGISTER(ColoringUIController)

namespace {

constexpr float BUTTON_SHOW_TIME = 0.5f;
constexpr float BUTTON_SHOW_STEP = 0.07f;

// The palettes' cells: smaller on a screen not much wider than it is high, where the picture needs the room.
constexpr float CUSTOM_GRID_CELL_SIZE = 150;
constexpr float DEFAULT_GRID_CELL_SIZE = 176;
constexpr float CUSTOM_GRID_SPACING = 18;
constexpr float DEFAULT_GRID_SPACING = 22;
constexpr int DEFAULT_GRID_COLUMNS = 3;
// Under the picture: the paints in two rows of six, their tabs in a column at their right, clear of the screen's edge.
constexpr int NARROW_GRID_COLUMNS = 6;
// Comes to 1030 by 358: 900 for the cells, 90 for the gaps between them and 40 to spare across;
// 300, 18 and 40 down. It must follow the cell size, spacing and column count, or the paints no
// longer fit the panel.
constexpr Vec2 NARROW_PALETTE_SIZE{6 * CUSTOM_GRID_CELL_SIZE + 5 * CUSTOM_GRID_SPACING + 40,
                                   2 * CUSTOM_GRID_CELL_SIZE + CUSTOM_GRID_SPACING + 40};
constexpr float NARROW_PALETTE_RIGHT = 300;
constexpr float NARROW_PALETTE_BOTTOM = 60;
constexpr float NARROW_TAB_GAP = 150;
constexpr float NARROW_TAB_STEP = 240;
constexpr float NARROW_TAB_LIFT = 30;
constexpr float NARROW_PLACE_GAP = 40;
// On a screen not much wider than 4:3 the row of pictures has height to spare, and its pictures grow into it.
constexpr float NARROW_ROW_GROWTH = 1.3f;
// Both heights are multiplied by the row's growth, so on a narrow screen they become 546 and 364.
constexpr float ROW_HEIGHT = 420;
constexpr float ROW_BAR_BELOW = 280;

void PlayClick() { SoundController::Instance().PlayUISound(UISounds::ButtonClick); }

}  // namespace

RectTransform& DrawingSelectButton::Rect() const { return RectTransform::Of(Object()); }

void DrawingSelectButton::SetData(int indexOfDrawing, const std::string& name,
                                  const OptionalAsset<Sprite>& drawingSprite, const OptionalAsset<Sprite>& frameSprite,
                                  bool lockedByDefault, Vec2 buttonSize, Vec2 positionOffset, int unlockPrice) {
  pictureName = name;
  index = indexOfDrawing;
  isLockedByDefault = lockedByDefault;
  // A picture without a sprite of its own keeps the image that is already on the button; the same
  // goes for the frame.
  if (drawingSprite) drawingImage->SetSprite(drawingSprite);
  drawingImage->SetKeepAspect(true);
  if (frameSprite) frameImage->SetSprite(frameSprite);
  // Kept as the base that Grow multiplies, so it must hold the size before any growth.
  size = buttonSize;
  Rect().SetSize(buttonSize);
  Rect().SetAnchoredPosition(positionOffset);
  // Every picture is open whatever lockedByDefault says; that value is only stored.
  isLocked = false;
  if (adLockIcon) adLockIcon->SetActive(false);
  if (adCoinsIcon) adCoinsIcon->SetActive(false);
  if (price) price->SetText(std::to_string(unlockPrice));
}

// Works from the stored size and not the current one, so repeated calls do not add up. A button of
// 420 by 315 grown by 1.3 is 546 by 409.5, and growing it by 1 brings it back to 420 by 315.
void DrawingSelectButton::Grow(float times) { Rect().SetSize(size * times); }

float DrawingSelectButton::Height() const { return Rect().Height(); }

void DrawingSelectButton::SetCollectable(CollectableTypes type, const Asset<Sprite>& sprite) {
  collectableType = type;
  if (!collectable) return;
  // Set only when the button has an image to show the sticker on, so a tap never reports a sticker
  // the child could not see.
  showsSticker = true;
  collectable->SetSprite(sprite);
  collectable->Object().SetActive(true);
}

// Hiding works through transparency alone: the icons' objects are not switched off here, and their
// colours are kept apart from the alpha.
void DrawingSelectButton::SetLockButtonVisibility(bool visible) {
  const float alpha = visible ? 1.f : 0.f;
  // The icons are switched off as every picture is free; shown, they are switched on too.
  for (const OptionalRef<GameObject>& icon : {adLockIcon, adCoinsIcon}) {
    if (!icon) continue;
    if (visible) icon->SetActive(true);
    if (const Ref<Image> image = icon->GetComponent<Image>()) image->SetColor(image->GetColor().WithAlpha(alpha));
  }
  if (price) price->SetColor(price->GetColor().WithAlpha(alpha));
}

// The click is bound only while the button is enabled. OnDisable must undo it, or enabling again
// would bind it a second time.
void DrawingSelectButton::OnEnable() { button->onClick.Add(this, &DrawingSelectButton::OnClick); }
void DrawingSelectButton::OnDisable() { button->onClick.Remove(this); }

void DrawingSelectButton::OnClick() {
  PlayClick();
  // The type is sent even when no sticker is shown, so the receiver must look at the flag first.
  OnDrawingOpen.Raise(index, showsSticker, collectableType);
}

// The method has the same name as its type. Before `::` C++ looks up only types and namespaces, so
// `RectTransform::Of` still finds the class.
RectTransform& PaletteButtonBase::RectTransform() const { return RectTransform::Of(Object()); }

void PaletteButtonBase::OnEnable() { btn->onClick.Add(this, &PaletteButtonBase::OnButtonClick); }
void PaletteButtonBase::OnDisable() { btn->onClick.Remove(this); }

void PaletteButtonBase::Fill(int newIndex, Color newColor, bool locked) {
  index = newIndex;
  color = newColor;
  isLocked = locked;
  // FirstUnlocked passes over buttons without this mark, so a button that was never given a paint
  // cannot become the first choice.
  isFilled = true;
  swatch->SetColor(color);
}

void PaletteColor::OnButtonClick() {
  // The button passes itself along, so that the interface can put the mark on it and remember it.
  if (!isLocked) OnColorButtonClick.Raise(color, *this);
}

void PaletteEffect::SetData(int newIndex, Color newColor, Vec2 iconScale, Vec2 iconOffset,
                            const Asset<Material>& material, bool locked) {
  // The swatch is filled with white so that the pattern shows in its own colours. The real colour
  // is stored only afterwards, because Fill would overwrite it with white.
  Fill(newIndex, Color::WHITE, locked);
  color = newColor;
  drawingMaterial = material;
  // The icon gets a copy, since its scale and offset are for the button alone. The material kept
  // for drawing stays as it was and is the one a tap hands on.
  const Asset<Material> icon = material->Copy();
  icon->SetName(fmt::format("{} Copy {}", material->Name(), newIndex));
  if (iconScale != Vec2(0)) icon->SetTextureScale(TILED_TEX_TAG, iconScale);
  if (iconOffset != Vec2(0)) icon->SetTextureOffset(TILED_TEX_TAG, iconOffset);
  swatch->SetMaterial(icon);
}

void PaletteEffect::OnButtonClick() {
  if (!isLocked) OnEffectButtonClick.Raise(drawingMaterial, color, *this);
}

void ColoringUIController::OnEnable() {
  MinigameUIManagerBase::OnEnable();
  colorsTabButton->onClick.Add(this, &ColoringUIController::SelectColorsTab);
  effectsTabButton->onClick.Add(this, &ColoringUIController::SelectEffectsTab);
  btnPencil->onClick.Add(this, &ColoringUIController::SelectPencilTool);
  btnBrush->onClick.Add(this, &ColoringUIController::SelectBrushTool);
  btnBucket->onClick.Add(this, &ColoringUIController::SelectBucketTool);
  scrollBackButton->WhilePointerDown.Add(this, &ColoringUIController::OnScrollBackButtonPress);
  scrollForwardButton->WhilePointerDown.Add(this, &ColoringUIController::OnScrollForwardButtonPress);
}

void ColoringUIController::OnDisable() {
  MinigameUIManagerBase::OnDisable();
  // Each reference is tested here, unlike in OnEnable, so a button that is empty by now is passed
  // over.
  for (const Ref<Button>& button : {colorsTabButton, effectsTabButton, btnPencil, btnBrush, btnBucket}) {
    if (button) button->onClick.Remove(this);
  }
  for (const Ref<HoldButton>& button : {scrollBackButton, scrollForwardButton}) {
    if (button) button->WhilePointerDown.Remove(this);
  }
}

// Buttons that already exist are filled again before new ones are made, so a second call does not
// double the row.
void ColoringUIController::Init(const std::vector<DrawingData>& drawingsData, int rewardDrawingCoins) {
  const bool secondRoomOpen = PlayerDataManager::Instance().CompletedTeleportingTutorial();
  size_t used = 0;
  for (size_t k = 0; k < drawingsData.size(); k++) {
    const DrawingData& data = drawingsData[k];
    // The second room's pictures stay out until the teleporting tutorial is done. As they have the
    // last numbers, leaving them out makes no gap in the row.
    if (data.drawingPlace == RoomID::Second && !secondRoomOpen) continue;
    // `used` counts the buttons filled so far; once it reaches the list's size there is none left
    // to reuse.
    if (used == pictureButtons.size()) {
      pictureButtons.push_back(
          Instantiate<DrawingSelectButton>(drawingButtonPrefab, {.parent = &drawingsContent->Object()}));
    }
    DrawingSelectButton& button = *pictureButtons[used++];
    button.SetData(data.paintingIndex, data.prefabName, data.drawingSprite, data.frameSprite, data.isLockedByDefault,
                   data.buttonSize, data.positionOffset, rewardDrawingCoins);
    // Each button starts at nothing and bounces up to full size, a step later than the one before:
    // the third, with k = 2, waits 0.14 on top of the initial delay.
    button.Object().SetLocalScale(0);
    Tween::Scale(button, 1, BUTTON_SHOW_TIME)
        .Ease(EaseType::easeOutBounce)
        .Delay(float(k) * BUTTON_SHOW_STEP + INITIAL_DRAWINGS_BUTTON_ANIM_DELAY);
  }
  // The pictures' numbers run from 0, so after sorting a button's place in the list is its
  // picture's number, whatever order the data came in.
  std::ranges::sort(pictureButtons, {}, [](const Ref<DrawingSelectButton>& button) { return button->DrawingIndex(); });
  FitRow();
  if (CoinsBar()) CoinsBar()->Object().SetActive(false);
}

void ColoringUIController::InitScroll() {
  if (!drawingsContent) return;
  const float ownWidth = RectTransform::Of(scrollRect->Object()).Width();
  // Scrolling needs both more pictures than the default count and a row wider than its window; a
  // long row that still fits stays put.
  const bool scrolls = int(pictureButtons.size()) > DEFAULT_DRAWINGS_COUNT && drawingsContent->Width() > ownWidth;
  scrollRect->SetEnabled(scrolls);
  scrollBar->SetActive(scrolls);
  scrollBackButton->Object().SetActive(scrolls);
  scrollForwardButton->Object().SetActive(scrolls);
  // A row that scrolls hangs by its left end, so it opens at the first picture. One that does not
  // hangs by its middle and sits centred.
  drawingsContent->SetPivot({scrolls ? 0.f : 0.5f, 0.5f});
  drawingsContent->SetAnchoredPosition({0, 0});
  if (scrolls) scrollRect->SetNormalizedX(0);
}

void ColoringUIController::SetUpPaletteColorButtons(const std::vector<PaletteColorData>& colors, float aspect) {
  // Whichever runs out first sets the limit: with 10 paints and 12 buttons the last two are
  // hidden, and with 12 paints and 10 buttons the last two paints are not offered.
  const size_t filled = std::min(colors.size(), paletteColors.size());
  for (size_t i = 0; i < paletteColors.size(); i++) {
    PaletteColor& button = *paletteColors[i];
    button.Object().SetActive(i < filled);
    if (i >= filled) continue;
    button.SetData(int(i), colors[i].color, false);
    // Removed before it is added, so that setting up the palette again leaves one handler and a
    // tap chooses the colour once.
    button.OnColorButtonClick.Remove(this);
    button.OnColorButtonClick.Add(this, &ColoringUIController::SetDrawingColor);
  }
  SetUpPalleteLayoutGroup(*colorsPaletteLayoutGroup, aspect);
}

void ColoringUIController::SetUpPaletteEffectsButtons(const std::vector<PaletteEffectData>& effects, float aspect) {
  const size_t filled = std::min(effects.size(), paletteEffects.size());
  for (size_t i = 0; i < paletteEffects.size(); i++) {
    PaletteEffect& button = *paletteEffects[i];
    button.Object().SetActive(i < filled);
    if (i >= filled) continue;
    const PaletteEffectData& effect = effects[i];
    button.SetData(int(i), effect.color, effect.iconScale, effect.iconOffset, effect.material, false);
    // The same order as for the colours, for the same reason.
    button.OnEffectButtonClick.Remove(this);
    button.OnEffectButtonClick.Add(this, &ColoringUIController::SetDrawingEffect);
  }
  SetUpPalleteLayoutGroup(*effectsPaletteLayoutGroup, aspect);
}

void ColoringUIController::SetUpPalleteLayoutGroup(GridLayout& grid, float aspect) const {
  // A screen exactly at the threshold counts as narrow. FitStage and FitRow draw the line at the
  // same place, and all three must agree or the grid would not match its panel.
  const bool narrow = aspect <= ASPECT_THRESHOLD;
  grid.SetCellSize(Vec2(narrow ? CUSTOM_GRID_CELL_SIZE : DEFAULT_GRID_CELL_SIZE));
  grid.SetSpacing(Vec2(narrow ? CUSTOM_GRID_SPACING : DEFAULT_GRID_SPACING));
  grid.SetColumns(narrow ? NARROW_GRID_COLUMNS : DEFAULT_GRID_COLUMNS);
}

// Reads the layout as it stands at this moment, so it gives the wide one only before Arrange has
// moved anything.
ColoringUIController::Arrangement ColoringUIController::CurrentArrangement() const {
  return {palettePanel->GetAnchors(),
          palettePanel->AnchoredPosition(),
          palettePanel->Size(),
          RectTransform::Of(colorsTabButton->Object()).AnchoredPosition(),
          RectTransform::Of(effectsTabButton->Object()).AnchoredPosition(),
          picturePosition->OffsetMin(),
          picturePosition->OffsetMax()};
}

void ColoringUIController::Arrange(const Arrangement& arrangement) {
  // The anchors go first, because the anchored position is measured from them.
  palettePanel->SetAnchors(arrangement.paletteAnchors);
  palettePanel->SetSize(arrangement.paletteSize);
  palettePanel->SetAnchoredPosition(arrangement.palettePosition);
  RectTransform::Of(colorsTabButton->Object()).SetAnchoredPosition(arrangement.colorsTab);
  RectTransform::Of(effectsTabButton->Object()).SetAnchoredPosition(arrangement.effectsTab);
  picturePosition->SetOffsets(arrangement.placeMin, arrangement.placeMax);
}

// On a screen not much wider than 4:3 the paints beside the picture would leave it half the width: there they lie in
// two rows under it, their tabs at their right, and the picture takes the width above them.
void ColoringUIController::FitStage() {
  if (!paintingStage) return;
  const ::RectTransform& screen = RectTransform::Of(*uiGame);
  // The stage is as wide as the screen until the screen gets wider than WIDEST_STAGE times its
  // height; beyond that it stops growing.
  paintingStage->SetWidth(std::min(screen.Width(), screen.Height() * WIDEST_STAGE));
  if (!palettePanel) return;
  // Taken once, before the first change. Taken again later, it could record the narrow layout and
  // the wide one would be lost.
  if (!wideArrangement) wideArrangement = CurrentArrangement();
  if (screen.Width() > screen.Height() * ASPECT_THRESHOLD) return Arrange(*wideArrangement);
  const Vec2 size = NARROW_PALETTE_SIZE;
  const float tabX = size.x / 2 + NARROW_TAB_GAP;
  // Anchored to the screen's lower right corner and placed by its middle, the panel lies at (-815,
  // 239), which puts its right edge 300 from the screen's edge and its bottom 60 up. The tabs
  // stand at x = 665 from the panel's middle, at heights 150 and -90. The picture's place starts
  // at 60 + 358 + 40 = 458, just above the paints, and keeps its left and top from the wide
  // layout.
  Arrange({.paletteAnchors = {{1, 0}, {1, 0}},
           .palettePosition = {-NARROW_PALETTE_RIGHT - size.x / 2, NARROW_PALETTE_BOTTOM + size.y / 2},
           .paletteSize = size,
           .colorsTab = {tabX, NARROW_TAB_LIFT + NARROW_TAB_STEP / 2},
           .effectsTab = {tabX, NARROW_TAB_LIFT - NARROW_TAB_STEP / 2},
           .placeMin = {wideArrangement->placeMin.x, NARROW_PALETTE_BOTTOM + size.y + NARROW_PLACE_GAP},
           .placeMax = {-NARROW_PALETTE_RIGHT, wideArrangement->placeMax.y}});
}

void ColoringUIController::FitRow() {
  if (!uiGame || !scrollRect) return;
  const ::RectTransform& screen = RectTransform::Of(*uiGame);
  const float grow = screen.Width() > screen.Height() * ASPECT_THRESHOLD ? 1 : NARROW_ROW_GROWTH;
  // The buttons, the row and the scroll bar's distance share one factor, so they keep their
  // proportions to each other.
  for (const Ref<DrawingSelectButton>& button : pictureButtons) button->Grow(grow);
  RectTransform::Of(scrollRect->Object()).SetHeight(ROW_HEIGHT * grow);
  if (scrollBar) RectTransform::Of(*scrollBar).SetAnchoredY(-ROW_BAR_BELOW * grow);
}

// The picture in its frame fills its place between the tools and the paints as far as its shape allows.
void ColoringUIController::SetPaintingPosition(const PictureDrawArea& picture, Camera& gameCamera) {
  // Must come first, since the picture's place on the screen, measured below, depends on the
  // stage's layout.
  FitStage();
  const Vec2 frame = picture.FramePictureRenderer()->GetSprite()->Size();
  const float screenHeight = gameCamera.PixelSize().y;
  // At least one pixel each way, so that a place with no size yet does not divide by zero.
  const Vec2 place = glm::max(picturePosition->ScreenRect().Size(), Vec2(1));
  // The tighter direction decides. A frame of 12 by 9 units in a place of 1200 by 600 pixels needs
  // 0.01 and 0.015 units per pixel; on a screen 1000 pixels high the larger gives 0.015 * 1000 / 2
  // = 7.5. The frame then covers 800 by 600 pixels and fits both ways.
  const float size = std::max(frame.x / place.x, frame.y / place.y) * screenHeight / 2;
  gameCamera.SetOrthographicSize(size);
  // Asked only after the camera has its new size, since the same point of the screen lies
  // elsewhere in the world at another size.
  const Vec3 middle = gameCamera.ScreenToWorld(picturePosition->ScreenRect().Center());
  picture.Object().SetPosition({Vec2(middle), 0});
}

void ColoringUIController::UpdateAspectChange(Camera& camera, const PictureDrawArea* picture) {
  SetUpPalleteLayoutGroup(*colorsPaletteLayoutGroup, camera.Aspect());
  SetUpPalleteLayoutGroup(*effectsPaletteLayoutGroup, camera.Aspect());
  // With no picture open, only the palettes are fitted.
  if (picture) SetPaintingPosition(*picture, camera);
}

// Fits the interface alone. Moving the picture needs the game's camera, which UpdateAspectChange
// is given.
void ColoringUIController::OnAspectChange(float aspect) {
  FitStage();
  FitRow();
  SetUpPalleteLayoutGroup(*colorsPaletteLayoutGroup, aspect);
  SetUpPalleteLayoutGroup(*effectsPaletteLayoutGroup, aspect);
}

template <typename T>
Ref<T> ColoringUIController::FirstUnlocked(const std::vector<Ref<T>>& buttons) const {
  // Looks at the button's own switch and not its parents', so paints on a tab that is hidden still
  // count. The result is empty if no button qualifies.
  const auto found = std::ranges::find_if(buttons, [](const Ref<T>& button) {
    return button->IsFilled() && !button->IsLocked() && button->Object().IsActiveSelf();
  });
  return found == buttons.end() ? nullptr : *found;
}

void ColoringUIController::SelectColorsTab() {
  colorParent->SetActive(true);
  effectsParent->SetActive(false);
  colorsTabButton->SetInteractable(false);
  effectsTabButton->SetInteractable(true);
  // Only the first visit picks a paint and raises it. Later visits just put the mark back and
  // announce the tab, so whoever listens must remember the last colour and the last effect
  // separately.
  if (!lastColorBtnTransform) {
    lastColorBtnTransform = FirstUnlocked(paletteColors);
    if (lastColorBtnTransform) OnPaletteColorButtonClick.Raise(lastColorBtnTransform->DrawingColor());
  }
  if (lastColorBtnTransform) MarkSelectedPaletteButton(*lastColorBtnTransform);
  OnPaletteTabClick.Raise(PaletteTypes::Color);
}

void ColoringUIController::SelectEffectsTab() {
  colorParent->SetActive(false);
  effectsParent->SetActive(true);
  colorsTabButton->SetInteractable(true);
  effectsTabButton->SetInteractable(false);
  if (!lastEffectBtnTrasform) {
    // Held in its own type, because the remembered button is only a palette button in general and
    // cannot give the material.
    const Ref<PaletteEffect> first = FirstUnlocked(paletteEffects);
    lastEffectBtnTrasform = first;
    if (first) OnPaletteEffectButtonClick.Raise(first->DrawingMaterial(), first->DrawingColor());
  }
  if (lastEffectBtnTrasform) MarkSelectedPaletteButton(*lastEffectBtnTrasform);
  OnPaletteTabClick.Raise(PaletteTypes::Effect);
}

void ColoringUIController::MarkSelectedPaletteButton(PaletteButtonBase& button) {
  // There is one mark for both palettes: it moves under the chosen button, is put last among its
  // children, and takes that button's size plus a margin.
  paletteMark->Object().SetParent(button.Object(), Keep::LocalPose);
  paletteMark->Object().SetAsLastSibling();
  paletteMark->SetAnchoredPosition({0, 0});
  paletteMark->SetSize(button.RectTransform().Size() + markBtnSizeOffset);
  paletteMark->Object().SetActive(true);
  // The click sounds here, so the methods that choose a paint or a tab do not play it themselves.
  if (isButtonClickSoundEnabled) PlayClick();
}

void ColoringUIController::SetDrawingColor(Color color, PaletteButtonBase& button) {
  // Remembered so that coming back to this tab marks the same paint again.
  lastColorBtnTransform = button;
  MarkSelectedPaletteButton(button);
  OnPaletteColorButtonClick.Raise(color);
}

void ColoringUIController::SetDrawingEffect(const Asset<Material>& material, Color color, PaletteButtonBase& button) {
  lastEffectBtnTrasform = button;
  MarkSelectedPaletteButton(button);
  OnPaletteEffectButtonClick.Raise(material, color);
}

void ColoringUIController::SelectPaintingTool(PaintingTools tool) {
  // The chosen tool's button stops taking taps, so the same tool cannot be picked twice in a row;
  // its mark shows instead.
  btnPencil->SetInteractable(tool != PaintingTools::Pencil);
  btnBrush->SetInteractable(tool != PaintingTools::Brush);
  btnBucket->SetInteractable(tool != PaintingTools::Bucket);
  pencilMark->SetActive(tool == PaintingTools::Pencil);
  brushMark->SetActive(tool == PaintingTools::Brush);
  bucketMark->SetActive(tool == PaintingTools::Bucket);
  OnPaintingToolSelect.Raise(tool);
  if (isButtonClickSoundEnabled) PlayClick();
}

void ColoringUIController::SelectFirstTool() {
  SelectPaintingTool(PaintingTools::Pencil);
  SelectColorsTab();
  // Switched on last, so the choices made for the child at the start are silent and later ones
  // click.
  isButtonClickSoundEnabled = true;
}

void ColoringUIController::ShowPaintingUI() { uiGame->SetActive(true); }

void ColoringUIController::UnloadUISelection() {
  if (uiSelection) uiSelection->Destroy();
  // Cleared after the destruction, so a second call finds nothing to destroy.
  uiSelection = nullptr;
}

void ColoringUIController::SetGameUIStatus(bool isShown) { uiGame->SetActive(isShown); }

// Scaled by the frame's time, so holding a button scrolls equally fast at any frame rate.
float ColoringUIController::CalculateScrollMoveDistance() const { return Time::Delta() * 10 * SCROLL_SPEED_MULTIPLIER; }

void ColoringUIController::ScrollBy(float distance) {
  const float travel = drawingsContent->Width() - scrollRect->Viewport().Width();
  // A row no wider than its window has nowhere to go, and leaving here also avoids dividing by
  // zero.
  if (travel <= 0 || !scrollRect->IsEnabled()) return;
  // The scroll position runs from 0 to 1 over the hidden width. With 1000 hidden and the row at
  // 0.5, a distance of 50 leads to 0.45; a positive distance goes back towards the first picture,
  // and the clamp stops at both ends.
  scrollRect->SetNormalizedX(std::clamp(scrollRect->NormalizedPosition().x - distance / travel, 0.f, 1.f));
}

void ColoringUIController::OnScrollBackButtonPress() { ScrollBy(CalculateScrollMoveDistance()); }
void ColoringUIController::OnScrollForwardButtonPress() { ScrollBy(-CalculateScrollMoveDistance()); }
