/*
 * Keeps three kinds of state for the creature grid: the layout and animations set in the designer,
 * the scroll limits worked out from the number of creatures, and the copy that lives from a choice
 * to its reset. The scroll methods are public, so outside callers and the arrows move the grid
 * within the same limits.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/activities/masks/MaskGrid.h"
#include "game/creatures/AnimalTypes.h"

class MaskAnimal;
class MaskSelectionAnimal;
class PostcardController;
class ScrollArea;
class ScrollColumn;
class TouchableEvent;

// The grid of grown creatures, its scrolling, and the copy of the chosen one that jumps to the middle.
class MaskAnimalSelectionController : public Component {
 public:
  static constexpr float TRANSITION_TIME = 1;
  static constexpr float BUTTON_CLICK_SCALE = 0.8f;
  static constexpr float BUTTON_PRESS_TIME = 0.15f;
  static constexpr float SCROLL_MOVE_DELTA = 8;
  static constexpr float TRANSITION_DISTANCE = 13.25f;
  static constexpr float NAVIGATION_BUTTON_OFFSET = 0.45f;
  // Width divided by height; below this the arrows move inward.
  static constexpr float CAM_ASPECT_THRESHOLD = 1.3f;
  static constexpr const char* SHADOW_SLOT_NAME = "petsShadow";
  static constexpr const char* TAIL_SLOT_NAME = "tail";

  float PanelLeftBound() const { return MaskGrid::PANEL_LEFT_BOUND; }
  float PanelRightBound() const { return MaskGrid::PANEL_RIGHT_BOUND; }
  const AnimationRef& RandomIdleAnimation() const;
  const std::map<AnimalTypes, Asset<Sprite>>& AnimalMasks() const { return animalMasks; }
  const std::vector<AnimalTypes>& AvailableAnimals() const { return availableAnimals; }
  // Null before a choice, and again once the slide back has finished.
  Ref<MaskAnimal> SelectedAnimalClone() const { return selectedAnimalClone; }
  int AnimalCount() const { return animalCount; }
  bool IsScrollingWithButtons() const { return isScrollingWithButtons; }
  float ScrollX() const;

  void UpdateButtonPos(float aspect);
  void SelectAnimalForActivity(MaskSelectionAnimal& selected);
  // Needs a chosen creature, and undoes exactly one selection.
  void ResetSelection();
  // This, PlayEndAnim and ReactToMaskEquip use the copy without a test, so a creature must be
  // chosen first. HideTailWithDelay does nothing if the copy has gone.
  void PlayIdleAnim(bool showHiddenSlots);
  void HideTailWithDelay(float delay);
  void PlayEndAnim();
  void ReactToMaskEquip();

  void OnScrollStop();
  void ScrollSelectionLeft() { ScrollSelectionLeft(SCROLL_MOVE_DELTA); }
  void ScrollSelectionRight() { ScrollSelectionRight(SCROLL_MOVE_DELTA); }
  void ScrollSelectionLeft(float customDelta);
  void ScrollSelectionRight(float customDelta);

 private:
  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void InitAnimalAtIndex(size_t index, const AnimationRef& animation, Asset<Sprite> background);
  void CheckForVisibilityChange();
  void HideAllCells(AnimalTypes selected);
  void ShowAllCells();
  void ShowHiddenSlots();
  void HideTail();
  void SetArrowsShown(bool shown);

  void OnButtonPress(Ref<GameObject> button);
  void OnButtonRelease(Ref<GameObject> button);
  void ScrollRightToNextRow();
  void ScrollLeftToNextRow();
  void StartClickSnap(float probe);
  Routine AutoScroll(float target);

  Ref<PostcardController> mainController;
  Vec3 selectedCharEndPoint{0};
  float charEndScale = 1;
  // In ring order: entry c has id c, and its Next is c + 1, with the last leading back to 0.
  // OnLoaded throws if this is broken.
  std::vector<Ref<ScrollColumn>> columns;
  // Indexed by MaskGrid::GridIndex, with three cells for each column.
  std::vector<Ref<MaskSelectionAnimal>> selectionAnimals;
  // May be empty, in which case the cells get no background.
  std::vector<Asset<Sprite>> selectionBackgrounds;
  std::vector<AnimationRef> animalIdleAnimations;
  std::vector<AnimationRef> animalReactionAnimations;
  AnimationRef animalJumpAnim;
  AnimationRef animalIdleAnim;
  AnimationRef animalNeutralAnim;
  AnimationRef animalEndAnim;
  Ref<TouchableEvent> leftButton;
  Ref<TouchableEvent> rightButton;
  Ref<GameObject> scrollParent;
  Ref<ScrollArea> scrollArea;
  Ref<GameObject> backgroundWallObject;
  Ref<GameObject> backgroundObject;

  // Set by an arrow's click and cleared by its release, which then starts no glide of its own.
  bool click = false;
  int collumnCount = 0;
  // Stays 0 while all creatures fit in view, since OnStart computes it only for a grid that
  // scrolls.
  float leftScrollBound = 0;
  float rightScrollBound = 0;
  // The distance at the glide's previous step; 999 means there was none.
  float lastScrollDist = 999;
  RoutineHandle dragScrollToCorrectCollumnRoutine;
  RoutineHandle clickScrollToCorrectCollumnRoutine;
  // Holds only the creatures for which a mask could be loaded.
  std::map<AnimalTypes, Asset<Sprite>> animalMasks;
  Ref<MaskAnimal> selectedAnimalClone;
  int animalCount = 0;
  std::vector<AnimalTypes> availableAnimals;
  bool isScrollingWithButtons = false;
  // World positions taken in OnCreate, from which UpdateButtonPos always starts.
  float initialLeftButtonPosX = 0;
  float initialRightButtonPosX = 0;

  DESIGNER_FIELDS(MaskAnimalSelectionController, Component, mainController, selectedCharEndPoint, charEndScale, columns,
                  selectionAnimals, selectionBackgrounds, animalIdleAnimations, animalReactionAnimations,
                  animalJumpAnim, animalIdleAnim, animalNeutralAnim, animalEndAnim, leftButton, rightButton,
                  scrollParent, scrollArea, backgroundWallObject, backgroundObject)
  SHOWN_STATE(collumnCount, leftScrollBound, rightScrollBound, animalCount, ScrollX(), isScrollingWithButtons,
              selectedAnimalClone)
};
