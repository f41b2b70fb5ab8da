/*
 * Lays out the adult creatures in a ring of columns, scrolls them, and brings a copy of the chosen
 * one to the mask activity. OnLoaded checks the ring, then OnStart works out the scroll bounds and
 * fills the cells. Scrolling moves scrollParent and lets each column check its place, and when it
 * stops AutoScroll glides to the nearest column. SelectAnimalForActivity makes the copy and slides
 * the grid away; the animation methods act on that copy until ResetSelection brings the grid back
 * and destroys it.
 */
#include "game/activities/masks/MaskAnimalSelectionController.h"

#include <cmath>

#include "engine/animation/Bezier.h"
#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/render/sprites/SortingGroup.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/activities/masks/MaskAnimal.h"
#include "game/activities/masks/MaskSelection.h"
#include "game/activities/masks/PostcardController.h"
#include "game/core/audio/SoundController.h"
#include "game/core/input/TouchableEvent.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/AnimalsMasksManager.h"

REGISTER(MaskAnimalSelectionController)

namespace {

constexpr float COPY_DEPTH_STEP = 0.2f;
constexpr float COPY_SCALE = 1.2f;
constexpr float COPY_JUMP_SPEED = 0.45f;
constexpr float SLIDE_DELAY = 0.35f;
constexpr float SLIDE_TIME = 0.65f;
constexpr float FLIGHT_DELAY = 0.1f;
constexpr float FLIGHT_TIME = 1;
constexpr float FLIGHT_RISE = 5;
// This is about 1.9 units, more than the half column of 1.46 that SnapTarget allows, so a grid
// resting on one column matches the next and not its own.
constexpr float ARROW_PROBE = 0.65f * MaskGrid::COLUMN_WIDTH;
constexpr float ARROW_LEFT_MARGIN = 0.9f * MaskGrid::COLUMN_WIDTH;
constexpr float SNAP_CLOSE = 0.1f;
constexpr float SNAP_STALL = 0.2f;
constexpr float HIDDEN_SLOTS_DELAY = 0.25f;
constexpr int COPY_SORTING_ORDER = 50;  // over the wall that slides away

void BlockInput(bool blocked) {
  if (SceneTransitionController::Current())
    SceneTransitionController::Instance().RaycastBlock().SetRaycastTarget(blocked);
}

}  // namespace

float MaskAnimalSelectionController::ScrollX() const { return scrollParent->LocalPosition().x; }

const AnimationRef& MaskAnimalSelectionController::RandomIdleAnimation() const {
  return Random::Pick(animalIdleAnimations);
}

// A ring too small, or cells listed out of their places, would leave holes in the grid or show a creature twice.
void MaskAnimalSelectionController::OnLoaded() {
  // Four columns fill the view, and scrolling needs at least one more to bring in at the edge.
  constexpr size_t SMALLEST_RING = MaskGrid::VISIBLE_COLUMNS + 1;
  if (columns.size() < SMALLEST_RING) throw BadContent("the grid's ring needs at least 5 columns");
  // This comes before the loop because GridIndex stays inside the list only if there are three
  // cells for each column.
  if (selectionAnimals.size() != columns.size() * MaskGrid::ROW_COUNT)
    throw BadContent("the grid lists " + std::to_string(selectionAnimals.size()) + " cells for its columns' " +
                     std::to_string(columns.size() * MaskGrid::ROW_COUNT));
  for (size_t c = 0; c < columns.size(); ++c) {
    const ScrollColumn& column = *columns[c];
    if (column.ColumnId() != static_cast<int>(c) ||
        column.Next().ColumnId() != static_cast<int>((c + 1) % columns.size()))
      throw BadContent("column " + std::to_string(c) + " of the grid is not in its place in the ring");
    if (column.Cells().size() != MaskGrid::ROW_COUNT) throw BadContent("a column of the grid needs three cells");
    for (int row = 0; row < MaskGrid::ROW_COUNT; ++row) {
      // Column 1, row 2 must be entry 4 * 2 + 1 = 9, while column 4, row 2 must be entry 4 * 3 + 2
      // = 14.
      if (selectionAnimals[MaskGrid::GridIndex(static_cast<int>(c), row)] != column.Cells()[row])
        throw BadContent("the grid lists its cells out of their places");
    }
  }
}

void MaskAnimalSelectionController::OnCreate() {
  initialLeftButtonPosX = leftButton->Object().Position().x;
  initialRightButtonPosX = rightButton->Object().Position().x;
}

void MaskAnimalSelectionController::OnEnable() {
  leftButton->TouchStartEventObjParam.Add(this, &MaskAnimalSelectionController::OnButtonPress);
  rightButton->TouchStartEventObjParam.Add(this, &MaskAnimalSelectionController::OnButtonPress);
  // The left arrow moves the grid to the right, which brings the columns on the left into view;
  // the right arrow does the reverse.
  leftButton->TouchHoldEvent.Add(this, [this] { ScrollSelectionRight(); });
  rightButton->TouchHoldEvent.Add(this, [this] { ScrollSelectionLeft(); });
  leftButton->ClickEvent.Add(this, &MaskAnimalSelectionController::ScrollLeftToNextRow);
  rightButton->ClickEvent.Add(this, &MaskAnimalSelectionController::ScrollRightToNextRow);
  leftButton->TouchEndEventObjParam.Add(this, &MaskAnimalSelectionController::OnButtonRelease);
  rightButton->TouchEndEventObjParam.Add(this, &MaskAnimalSelectionController::OnButtonRelease);
}

void MaskAnimalSelectionController::OnDisable() {
  // Each event is cleared by owner, or enabling the component again would add a second set of
  // handlers and double every press.
  for (TouchableEvent* button : {leftButton.Get(), rightButton.Get()}) {
    button->TouchStartEventObjParam.Remove(this);
    button->TouchHoldEvent.Remove(this);
    button->ClickEvent.Remove(this);
    button->TouchEndEventObjParam.Remove(this);
  }
}

void MaskAnimalSelectionController::OnStart() {
  // The starting position is the right limit, and later columns are reached by moving the grid
  // left. With 7 columns the left limit lies 3 * 2.9223, about 8.77, below it.
  rightScrollBound = ScrollX();
  AnimalDataManager& animals = AnimalDataManager::Instance();
  animalCount = animals.GetAnimalsCount(AnimalLifeTypes::Adult);
  // Fourteen adults give (14 + 2) / 3 = 5 columns. Twelve give 0, and the arrows are hidden.
  collumnCount = MaskGrid::ColumnCount(animalCount);
  if (collumnCount == 0) {
    SetArrowsShown(false);
  } else {
    leftScrollBound = rightScrollBound - (collumnCount - MaskGrid::VISIBLE_COLUMNS) * MaskGrid::COLUMN_WIDTH;
    UpdateButtonPos(mainController->CameraAspect());
  }
  for (AnimalTypes kind : EnumValues<AnimalTypes>()) {
    if (kind == AnimalTypes::None || animals.GetAnimalLifeType(kind) != AnimalLifeTypes::Adult) continue;
    // The order of this list decides who stands where, since a cell's index is also the index into
    // it. Both it and the masks must be complete before the cells are filled.
    availableAnimals.push_back(kind);
    if (Asset<Sprite> mask = AnimalsMasksManager::Instance().TryLoadMask(kind)) animalMasks[kind] = std::move(mask);
  }
  for (size_t i = 0; i < selectionAnimals.size(); ++i) {
    InitAnimalAtIndex(i, RandomIdleAnimation(),
                      selectionBackgrounds.empty() ? nullptr : Random::Pick(selectionBackgrounds));
  }
}

void MaskAnimalSelectionController::InitAnimalAtIndex(size_t index, const AnimationRef& animation,
                                                      Asset<Sprite> background) {
  MaskSelectionAnimal& cell = *selectionAnimals[index];
  // A cell past the last creature still gets its background, if there is one, through InitActive
  // before it is made inactive.
  if (index >= availableAnimals.size()) {
    if (background) cell.InitActive(AnimalTypes::None, animation, background, nullptr);
    return cell.InitInactive();
  }
  const AnimalTypes kind = availableAnimals[index];
  const auto mask = animalMasks.find(kind);
  // A creature with no mask has no entry in the map, and its cell is given null.
  cell.InitActive(kind, animation, std::move(background), mask == animalMasks.end() ? nullptr : mask->second);
}

void MaskAnimalSelectionController::UpdateButtonPos(float aspect) {
  // A 4:3 view, 1.33, keeps the arrows in place; 5:4, 1.25, moves each 0.45 inward. Both are
  // placed from their initial positions, so repeated calls do not add up.
  const bool squarish = aspect < CAM_ASPECT_THRESHOLD;
  const auto place = [](TouchableEvent& button, float x) {
    const Vec3 at = button.Object().Position();
    button.Object().SetPosition({x, at.y, at.z});
  };
  place(*leftButton, initialLeftButtonPosX + (squarish ? NAVIGATION_BUTTON_OFFSET : 0));
  place(*rightButton, initialRightButtonPosX - (squarish ? NAVIGATION_BUTTON_OFFSET : 0));
}

void MaskAnimalSelectionController::SetArrowsShown(bool shown) {
  leftButton->Object().SetActive(shown);
  rightButton->Object().SetActive(shown);
}

// --- scrolling ---

void MaskAnimalSelectionController::ScrollSelectionLeft(float customDelta) {
  const Vec3 at = scrollParent->LocalPosition();
  // The delta is a speed in units per second: 8 moves the grid about 0.13 in a frame of 1/60
  // second. Only the side it moves toward has a working limit.
  scrollParent->SetLocalPosition({std::clamp(at.x - Time::Delta() * customDelta, leftScrollBound, 99.0f), at.y, at.z});
  CheckForVisibilityChange();
}

void MaskAnimalSelectionController::ScrollSelectionRight(float customDelta) {
  const Vec3 at = scrollParent->LocalPosition();
  scrollParent->SetLocalPosition(
      {std::clamp(at.x + Time::Delta() * customDelta, -99.0f, rightScrollBound), at.y, at.z});
  CheckForVisibilityChange();
}

void MaskAnimalSelectionController::CheckForVisibilityChange() {
  for (const Ref<ScrollColumn>& column : columns) column->CheckForReposition();
}

void MaskAnimalSelectionController::OnScrollStop() {
  if (const auto target = MaskGrid::SnapTarget(collumnCount, rightScrollBound, ScrollX()))
    dragScrollToCorrectCollumnRoutine = StartRoutine(AutoScroll(*target));
}

Routine MaskAnimalSelectionController::AutoScroll(float target) {
  // The distance compares magnitudes, as SnapTarget does, while the direction below is chosen from
  // the signed positions.
  float dist = std::abs(std::abs(ScrollX()) - std::abs(target));
  while (dist > SNAP_CLOSE) {
    const float x = ScrollX();
    if (x < target) {
      ScrollSelectionRight();
    } else if (x > target) {
      ScrollSelectionLeft();
    } else {
      break;
    }
    // A slow frame can carry the grid past its target: at 30 frames a second a step is about 0.27,
    // so it could hop between 0.13 and -0.14 without coming within 0.1. A distance under 0.2 that
    // no longer shrinks therefore ends the glide.
    if (dist >= lastScrollDist && dist < SNAP_STALL) break;
    lastScrollDist = dist;
    dist = std::abs(std::abs(ScrollX()) - std::abs(target));
    co_await NextFrame();
  }
  // A small distance left over from this glide could otherwise make the next one look stalled.
  lastScrollDist = 999;
}

void MaskAnimalSelectionController::OnButtonPress(Ref<GameObject> button) {
  // A glide still running from the last release would pull against the held arrow.
  dragScrollToCorrectCollumnRoutine.Stop();
  isScrollingWithButtons = true;
  Tween::CancelAll(*button);
  Tween::Scale(*button, BUTTON_CLICK_SCALE, BUTTON_PRESS_TIME);
}

void MaskAnimalSelectionController::OnButtonRelease(Ref<GameObject> button) {
  isScrollingWithButtons = false;
  Tween::CancelAll(*button);
  Tween::Scale(*button, 1, BUTTON_PRESS_TIME);
  // A click has already chosen its own glide, and a second one from here would compete with it.
  // This relies on ClickEvent arriving before the end of the touch.
  if (!click) OnScrollStop();
  click = false;
}

void MaskAnimalSelectionController::StartClickSnap(float probe) {
  if (const auto target = MaskGrid::SnapTarget(collumnCount, rightScrollBound, probe)) {
    // Both kinds of glide are stopped, since two at once would move the same grid. Without a
    // target, a running glide is left alone.
    dragScrollToCorrectCollumnRoutine.Stop();
    clickScrollToCorrectCollumnRoutine.Stop();
    clickScrollToCorrectCollumnRoutine = StartRoutine(AutoScroll(*target));
  }
}

void MaskAnimalSelectionController::ScrollRightToNextRow() {
  scrollArea->ClearTouch();
  click = true;
  if (collumnCount < MaskGrid::VISIBLE_COLUMNS + 1) return;
  // With a right bound of 0 and the grid at 0, the probe is -1.9. That is 1.02 from the column at
  // 2.9223, so the grid glides to -2.9223. At the last column nothing matches and it stays.
  StartClickSnap(ScrollX() - ARROW_PROBE);
}

void MaskAnimalSelectionController::ScrollLeftToNextRow() {
  scrollArea->ClearTouch();
  click = true;
  // SnapTarget ignores signs, so from the first column at 0 a probe of 1.9 would match the second
  // column and send the grid the wrong way. From -2.9223 the probe is -1.02, which leads back to
  // 0.
  if (std::abs(std::abs(ScrollX()) - std::abs(rightScrollBound)) < ARROW_LEFT_MARGIN ||
      collumnCount < MaskGrid::VISIBLE_COLUMNS + 1)
    return;
  StartClickSnap(ScrollX() + ARROW_PROBE);
}

// --- choosing ---

void MaskAnimalSelectionController::HideAllCells(AnimalTypes selected) {
  for (const Ref<ScrollColumn>& column : columns) column->HideColumnCells(selected);
}

void MaskAnimalSelectionController::ShowAllCells() {
  for (const Ref<ScrollColumn>& column : columns) column->ShowCollumnCells();
}

void MaskAnimalSelectionController::SelectAnimalForActivity(MaskSelectionAnimal& selected) {
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalHappy);
  // Input stays blocked until the copy has reached its final scale, so no second creature can be
  // chosen during the flight.
  BlockInput(true);
  HideAllCells(selected.AnimalType);
  scrollArea->TouchAllowed = false;
  SetArrowsShown(false);
  mainController->FrameChosenCreature();

  const GameObject& original = selected.Animal().Object();
  const Vec3 from = original.Position() - Vec3(0, 0, COPY_DEPTH_STEP);
  const Ref<MaskAnimal> copy = Instantiate<MaskAnimal>(original, {.position = from});
  copy->Object().SetLocalScale(original.WorldScale() * COPY_SCALE);
  selectedAnimalClone = copy;
  copy->Type = selected.AnimalType;
  copy->Object().SetActive(true);
  copy->HideExistingMask();
  if (const Ref<SortingGroup> group = copy->GetComponent<SortingGroup>()) group->SetSortingOrder(COPY_SORTING_ORDER);
  SkeletonAnimation& skeleton = copy->GetSkeletonAnimation();
  AnimalSkinsManager::Instance().SetSkin(copy->Type, skeleton);
  // The shadow is taken off for the jump; ShowHiddenSlots restores it when the flight ends.
  skeleton.GetSkeleton().SetSlotAttachment(SHADOW_SLOT_NAME, nullptr);

  skeleton.State().SetTimeScale(COPY_JUMP_SPEED);
  skeleton.Play(animalJumpAnim);
  skeleton.State().AddAnimation(0, animalIdleAnim, true);
  skeleton.State().AddAnimation(1, animalNeutralAnim, true);

  // The wall is not tweened itself but copies the background's position at each update, which
  // keeps the two together.
  Tween::MoveY(*backgroundObject, backgroundObject->Position().y + TRANSITION_DISTANCE, SLIDE_TIME)
      .Delay(SLIDE_DELAY)
      .Ease(EaseType::easeInSine)
      .OnUpdate(this, [this](float) { backgroundWallObject->SetPosition(backgroundObject->Position()); });
  Tween::MoveY(Object(), Object().Position().y + TRANSITION_DISTANCE, SLIDE_TIME)
      .Delay(SLIDE_DELAY)
      .Ease(EaseType::easeInSine);

  // The path bends 5 units above the end point, on the side the creature comes from: a start at x
  // 3 shifts the bend by 2, a start at x -4 by -2.
  const float dx = from.x > 0 ? 2 : from.x / 2;
  const Bezier path{from, selectedCharEndPoint + Vec3(dx, FLIGHT_RISE, 0), selectedCharEndPoint, selectedCharEndPoint};
  Tween::MoveAlong(copy->Object(), path, FLIGHT_TIME)
      .Delay(FLIGHT_DELAY)
      .Ease(EaseType::easeOutSine)
      .OnComplete(this, &MaskAnimalSelectionController::ShowHiddenSlots);
  // Scaling has no delay, so the mask selection opens after 1 second, 0.1 before the flight ends
  // and the hidden slots return.
  Tween::Scale(copy->Object(), charEndScale, FLIGHT_TIME).OnComplete(this, [this] {
    mainController->InitMaskSelection();
    BlockInput(false);
  });
}

void MaskAnimalSelectionController::ResetSelection() {
  // A copy must exist here. Each call moves the background and the grid down by the distance that
  // one selection moved them up, so the two calls must come in pairs.
  const Ref<MaskAnimal> copy = selectedAnimalClone;
  Tween::MoveY(copy->Object(), copy->Object().Position().y - TRANSITION_DISTANCE, TRANSITION_TIME)
      .Ease(EaseType::easeInSine);
  Tween::MoveY(*backgroundObject, backgroundObject->Position().y - TRANSITION_DISTANCE, TRANSITION_TIME)
      .Ease(EaseType::easeInSine)
      .OnUpdate(this, [this](float) { backgroundWallObject->SetPosition(backgroundObject->Position()); });
  Tween::MoveY(Object(), Object().Position().y - TRANSITION_DISTANCE, TRANSITION_TIME)
      .Ease(EaseType::easeInSine)
      .OnComplete(this, [this, copy] {
        // Touch and arrows return only when the grid is back in place. Until then
        // selectedAnimalClone still refers to the copy that is sliding out.
        scrollArea->TouchAllowed = true;
        SetArrowsShown(animalCount > MaskGrid::INITIAL_VISIBLE_TILES);
        if (copy) copy->Object().Destroy();
        selectedAnimalClone = nullptr;
      });
  // The cells are shown at once, so the grid is already filled as it slides in.
  ShowAllCells();
}

// --- the copy ---

void MaskAnimalSelectionController::ShowHiddenSlots() {
  // The call may come from a timer that outlives the copy, hence the test. Resetting the slots
  // brings back the tail as well as the shadow.
  if (selectedAnimalClone) selectedAnimalClone->GetSkeletonAnimation().GetSkeleton().SetSlotsToSetupPose();
}

void MaskAnimalSelectionController::HideTail() {
  if (selectedAnimalClone)
    selectedAnimalClone->GetSkeletonAnimation().GetSkeleton().SetSlotAttachment(TAIL_SLOT_NAME, nullptr);
}

void MaskAnimalSelectionController::HideTailWithDelay(float delay) {
  // The added time puts this after a ShowHiddenSlots that PlayIdleAnim started at the same moment,
  // provided the delay is above 0; otherwise the tail could reappear.
  CallAfter(delay + HIDDEN_SLOTS_DELAY, &MaskAnimalSelectionController::HideTail);
}

void MaskAnimalSelectionController::PlayIdleAnim(bool showHiddenSlots) {
  if (showHiddenSlots) CallAfter(HIDDEN_SLOTS_DELAY, &MaskAnimalSelectionController::ShowHiddenSlots);
  SkeletonAnimation& skeleton = selectedAnimalClone->GetSkeletonAnimation();
  // The idle loop runs on track 0 and the neutral one on track 1, as they do after the jump.
  skeleton.Play(animalIdleAnim, true, 0);
  skeleton.Play(animalNeutralAnim, true, 1);
}

void MaskAnimalSelectionController::PlayEndAnim() {
  SkeletonAnimation& skeleton = selectedAnimalClone->GetSkeletonAnimation();
  skeleton.SetTimeScale(1);
  skeleton.Play(animalEndAnim);
  skeleton.State().AddAnimation(0, animalNeutralAnim, true);
}

void MaskAnimalSelectionController::ReactToMaskEquip() {
  const AnimationRef& reaction = Random::Pick(animalReactionAnimations);
  SkeletonAnimation& skeleton = selectedAnimalClone->GetSkeletonAnimation();
  skeleton.Play(reaction);
  skeleton.State().AddAnimation(0, animalIdleAnim, true);
  // The neutral loop is queued with the reaction's own length as its delay, while the idle one
  // simply follows the reaction on track 0.
  skeleton.State().AddAnimation(1, animalNeutralAnim, true, reaction.Duration());
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalHappy);
}
