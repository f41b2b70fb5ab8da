// The make-up screen's paint event, from picking up a tool to admiring the result or wiping it off.

#include "engine/ui/Image.h"
#include "game/activities/ColoringShapesPool.h"
#include "game/activities/makeup/MakeUpAnimationController.h"
#include "game/activities/makeup/MakeUpCamera.h"
#include "game/activities/makeup/MakeUpController.h"
#include "game/activities/makeup/MakeUpPanelController.h"
#include "game/activities/makeup/MakeUpSoundController.h"
#include "game/activities/makeup/tools/MakeUpPaintArea.h"
#include "game/activities/makeup/tools/MakeUpTool.h"
#include "game/core/audio/SoundController.h"
#include "game/skins/editing/CustomizationItemsSkinManager.h"

namespace {

// Seconds between two looks at the open areas, also handed to each unfinished area's hint as the
// time that has passed.
constexpr float UPDATE_AREAS_INVOKE_TIME = 1;
constexpr float PAINTING_CAMERA_Z = 0.7f;
// These go with the wipe animations.
constexpr float MAKEUP_REMOVE_DELAY = 1.5f;
// 0.375 s after the make-up is gone, so the panel returns 1.875 s after the wipe began.
constexpr float SHOW_PANEL_DELAY = MAKEUP_REMOVE_DELAY / 4;
constexpr float WIPE_SOUND_DELAY = 1.05f;
constexpr float WIPE_SOUND_VOLUME = 0.7f;

}  // namespace

void MakeUpController::OnToolClickEvent(MakeUpTool& tool) {
  if (isLeaving) return;
  // A tool clicked during a running event starts no second one, though it still becomes the
  // panel's current tool.
  if (state == MakeupPaintingState::Idle) StartFacePaintEvent(tool);
  makeupPanelController->SetCurrentTool(tool);
  makeupPanelController->ShowTools(false);
  makeupPanelController->ShowMakeupSelectionPanel(false);
}

void MakeUpController::StartFacePaintEvent(MakeUpTool& tool) {
  const MakeUpToolData& data = *tool.Data();
  // These four fields come first because the steps below, the area routine and the cancel button
  // all work from them.
  state = MakeupPaintingState::Painting;
  activeTool = tool;
  makeUpApplyIterations = data.applyIterations;
  currentFaceDirection = data.makeUpAreaDirection;

  shapesPool->ResetShapesPositions();
  skinsManager->ApplyMakeUpSkin(data, PaintingAreaMap());
  RefreshAnimalSkeleton();
  // Only the first side is opened here. OnAreaComplete opens the other one if the tool asks for
  // more than one iteration.
  TogglePaintAreas(data.Type(), true, {currentFaceDirection});
  updateAreasRoutine = StartRoutine(UpdateActivePaintingAreas());

  animController->CancelAnimDelayedSounds();
  // The side the creature offers is separate from the side that is painted: it may face the front
  // while the left area is open.
  animController->PlayMakeUpAnimation(data.Type(), data.animationFaceDirection);
  tool.EnableEyeTarget(true);
  ToggleCancelButton(true);
  ToggleHomeButton(false);
  cancelIcon->SetSprite(returnIcon);
  makeUpCamera->CameraZoom(PAINTING_CAMERA_Z, true);
  soundsController->PlayMakeUpSound(MakeUpSounds::ToolSelection, 1, 0);
}

Routine MakeUpController::UpdateActivePaintingAreas() {
  while (makeUpApplyIterations > 0) {
    // Loops over a copy, because OnAreaComplete removes areas from activeAreas and may add new
    // ones, which would invalidate the iterators. Newly opened areas get their first look in the
    // next pass.
    for (const Ref<MakeUpPaintArea>& area : Areas(activeAreas)) {
      if (area->TryCompleteArea()) {
        OnAreaComplete(*area);
      } else {
        area->TryShowHint(UPDATE_AREAS_INVOKE_TIME);
      }
    }
    co_await Seconds(UPDATE_AREAS_INVOKE_TIME);
  }
}

void MakeUpController::OnAreaComplete(MakeUpPaintArea& area) {
  TogglePaintArea(area, false);
  // A side can have several areas, and it is done only when the last of them closes.
  if (!activeAreas.empty()) return;
  // With two iterations, the first side takes the count from 2 to 1 and the other side opens; the
  // second takes it to 0 and the event ends.
  if (--makeUpApplyIterations <= 0) return EndFacePaintEvent();

  const MakeUpToolData& data = *activeTool->Data();
  // Left leads to right; both right and front lead to left.
  const FaceDirection other = currentFaceDirection == FaceDirection::Left ? FaceDirection::Right : FaceDirection::Left;
  activeTool->ResetSwipeCounter();
  activeTool->InvertApplyZPosition(true);
  // The last dabs would otherwise be drawn into the next mask too.
  shapesPool->ResetShapesPositions();
  TogglePaintAreas(data.Type(), true, {other});
  // A look to the front serves both sides, so the creature need not turn and currentFaceDirection
  // stays as it was.
  if (data.animationFaceDirection == FaceDirection::Front) return;
  animController->PlayMakeUpAnimation(data.Type(), other);
  currentFaceDirection = other;
}

// Reached from the last finished side as well as from the cancel and close buttons. What is left
// in makeUpApplyIterations tells the two apart.
void MakeUpController::EndFacePaintEvent() {
  const MakeUpToolData& data = *activeTool->Data();
  animController->ClearTrack(AnimationTrack::Emotion);
  activeTool->MoveToInitialPosition();
  activeTool->EnableEyeTarget(false);
  // Giving up can leave areas open on any side, so all three are named; areas already closed are
  // skipped.
  TogglePaintAreas(data.Type(), false, {FaceDirection::Left, FaceDirection::Right, FaceDirection::Front});
  updateAreasRoutine.Stop();

  // Zero means that every side was painted. Giving up on the first of two sides finds 2 here and
  // takes the other branch. The count is reset either way.
  if (std::exchange(makeUpApplyIterations, 0) <= 0) {
    skinsManager->ReplaceApplyWithMakeUpSkin(data);
    RefreshAnimalSkeleton();
    animController->PlayInspectAnimation(data.Type());
    ReturnToIdle();
  } else {
    RemoveUnfinishedMakeUp();
  }
  // Queued behind the inspection or the wipe, so it has to come after both branches.
  animController->PlayIdleAnimation();
  cancelIcon->SetSprite(cleanIcon);
  // Brings the camera back: painting left it at depth 0.7 or 0, while the resting depths are all
  // negative, so the two differ and a move starts.
  makeUpCamera->AdaptToAspectRatio();
}

MakeUpPaintTargets MakeUpController::PaintingAreaMap() const {
  MakeUpPaintTargets targets;
  for (const auto& [type, areas] : paintingAreaData) targets[type].assign(areas.begin(), areas.end());
  return targets;
}

void MakeUpController::TogglePaintAreas(MakeUpType type, bool isEnabled, const std::vector<FaceDirection>& sides) {
  for (const Ref<MakeUpPaintArea>& area : paintingAreaData.GetOr(type)) {
    // Areas already in the wanted state are skipped, which keeps an area from entering activeAreas
    // twice. A type without areas does nothing.
    if (area->IsAreaSideEqualTo(sides) && area->Object().IsActiveSelf() != isEnabled) TogglePaintArea(*area, isEnabled);
  }
}

void MakeUpController::TogglePaintArea(MakeUpPaintArea& area, bool isEnabled) {
  area.Object().SetActive(isEnabled);
  if (isEnabled) {
    area.Initialize();
    activeAreas.emplace_back(area);
  } else {
    std::erase(activeAreas, Ref<MakeUpPaintArea>(area));
  }
  area.ShowHint(isEnabled);
}

bool MakeUpController::IsMakeUpBeingApplied(MakeUpType type) const {
  const Areas areas = paintingAreaData.GetOr(type);
  return std::ranges::any_of(areas, [](const Ref<MakeUpPaintArea>& area) { return area->IsDrawn(); });
}

// Called on leaving, for the areas of all types and not just the last one painted.
void MakeUpController::ClearPaintAreas() {
  for (const auto& [type, areas] : paintingAreaData) {
    for (const Ref<MakeUpPaintArea>& area : areas) area->DestroyReadTexture();
  }
}

// What the creature wore of this type before is gone too: the paint skin took its place.
void MakeUpController::RemoveUnfinishedMakeUp() {
  const MakeUpType type = activeTool->Data()->Type();
  // A wipe is shown only if the brush has left something. Otherwise the empty paint skin is
  // removed at once and the child can choose again.
  if (IsMakeUpBeingApplied(type)) {
    StartWipe(false);
    activeTool->Show(false);
  } else {
    skinsManager->TryRemoveItem(type);
    RefreshAnimalSkeleton();
    ToggleCancelButton(!skinsManager->GetCurrentItems<MakeUpType>().empty());
    ReturnToIdle();
  }
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void MakeUpController::RemoveAllMakeup() {
  StartWipe(true);
  // Must follow StartWipe, whose animation takes over the movement track; the idle then waits
  // behind it.
  animController->PlayIdleAnimation();
  animController->CancelAnimDelayedSounds();
  makeupPanelController->ShowTools(false);
  makeupPanelController->ShowMakeupSelectionPanel(false);
  ToggleHomeButton(false);
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void MakeUpController::StartWipe(bool removeAllMakeUp) {
  // Removing keeps the home, cancel and close handlers from acting until the routine calls
  // ReturnToIdle.
  state = MakeupPaintingState::Removing;
  StartRoutine(WaitAndRemoveMakeup(removeAllMakeUp));
  animController->PlayWipeAnimation(removeAllMakeUp);
  ToggleCancelButton(false);
  soundsController->PlayMakeUpSound(MakeUpSounds::CleanMakeUp, WIPE_SOUND_VOLUME, WIPE_SOUND_DELAY);
}

Routine MakeUpController::WaitAndRemoveMakeup(bool removeAllMakeUp) {
  co_await Seconds(MAKEUP_REMOVE_DELAY);
  if (removeAllMakeUp) {
    skinsManager->RemoveAllItems<MakeUpType>(false);
  } else {
    // activeTool is still the tool of the abandoned event, as a new event can start only from
    // Idle.
    skinsManager->TryRemoveItem(activeTool->Data()->Type());
  }
  RefreshAnimalSkeleton();

  co_await Seconds(SHOW_PANEL_DELAY);
  // After wiping a single type, make-up of other types may remain, and then the cancel button
  // comes back to remove it.
  ToggleCancelButton(!skinsManager->GetCurrentItems<MakeUpType>().empty());
  ReturnToIdle();
}
