#pragma once

#include <vector>

#include "engine/render/sprites/Sprite.h"
#include "game/activities/CustomizationControllerBase.h"
#include "game/skins/cache/MakeUpPaintTarget.h"

class AnimalsFXManager;
class Button;
class ColoringShapesPool;
class CustomizationItemsSkinManager;
class MakeUpAnimationController;
class MakeUpCamera;
class MakeUpPaintArea;
class MakeUpPanelController;
class MakeUpSoundController;
class MakeUpTool;
class RewardsData;
class SkeletonAnimation;

NAMED_ENUM(MakeupPaintingState, Idle, Painting, Removing)

// The screen behind the mirror. Picking up a tool begins a paint event: the creature wears the tool's make-up behind
// empty masks, one side of the face after the other is open to the brush, and at the end it wears the real thing.
// The screen is left only while Idle, so only finished make-up is ever saved.
class MakeUpController : public CustomizationControllerBase {
 public:
  MakeupPaintingState State() const { return state; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 protected:
  void UpdateAssets() override;
  void CustomCloseLogic() override;
  void OnHomeClick() override;

 private:
  using Areas = std::vector<Ref<MakeUpPaintArea>>;

  void TryGiveFirstVisitCoins();
  void ShowAnimal();
  void FadeIn();
  void RefreshAnimalSkeleton();
  Routine Leave();
  void SaveAndLoadRoom();

  void OnCancelClick();
  void ToggleCancelButton(bool isEnabled);
  void ToggleHomeButton(bool isEnabled);
  // Everything that the child chooses from, and the state Idle.
  void ReturnToIdle();

  // The paint event and the wipes are in MakeUpControllerPainting.cpp.
  void OnToolClickEvent(MakeUpTool& tool);
  void StartFacePaintEvent(MakeUpTool& tool);
  void EndFacePaintEvent();
  Routine UpdateActivePaintingAreas();
  void OnAreaComplete(MakeUpPaintArea& area);
  MakeUpPaintTargets PaintingAreaMap() const;
  void TogglePaintAreas(MakeUpType type, bool isEnabled, const std::vector<FaceDirection>& sides);
  void TogglePaintArea(MakeUpPaintArea& area, bool isEnabled);
  bool IsMakeUpBeingApplied(MakeUpType type) const;
  void ClearPaintAreas();

  void RemoveUnfinishedMakeUp();
  void RemoveAllMakeup();
  void StartWipe(bool removeAllMakeUp);
  Routine WaitAndRemoveMakeup(bool removeAllMakeUp);

  Ref<SkeletonAnimation> animal;
  Ref<CustomizationItemsSkinManager> skinsManager;
  Ref<AnimalsFXManager> animalsFXManager;
  Asset<RewardsData> rewards;
  OrderedMap<MakeUpType, Areas> paintingAreaData;
  Ref<MakeUpCamera> makeUpCamera;
  Ref<MakeUpPanelController> makeupPanelController;
  Ref<Button> homeButton;
  Ref<Button> cancelButton;  // Wipes all off; while painting, it gives that up.
  Ref<Image> cancelIcon;
  Asset<Sprite> cleanIcon;
  Asset<Sprite> returnIcon;
  Ref<MakeUpAnimationController> animController;
  Ref<MakeUpSoundController> soundsController;
  Ref<ColoringShapesPool> shapesPool;

  MakeupPaintingState state = MakeupPaintingState::Idle;
  bool isLeaving = false;
  Ref<MakeUpTool> activeTool;     // Of the running or the last paint event.
  int makeUpApplyIterations = 0;  // Sides still to paint.
  FaceDirection currentFaceDirection = FaceDirection::Front;
  Areas activeAreas;
  RoutineHandle updateAreasRoutine;
  SHOWN_STATE(state, activeTool, makeUpApplyIterations, currentFaceDirection)
  DESIGNER_FIELDS(MakeUpController, CustomizationControllerBase, animal, skinsManager, animalsFXManager, rewards,
                  paintingAreaData, makeUpCamera, makeupPanelController, homeButton, cancelButton, cancelIcon,
                  cleanIcon, returnIcon, animController, soundsController, shapesPool)
};
