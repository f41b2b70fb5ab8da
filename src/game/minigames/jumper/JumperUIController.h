#pragma once

#include <optional>

#include "engine/reflect/DesignerEvent.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/minigames/framework/MinigameUIManagerBase.h"

class RectTransform;
class Text;

namespace MiniGames::Jumper {

// Acts as the finger comes down, as a tap on the sky does: small fingers linger and slide.
class JumpButton : public Component, public PointerPressHandler {
  void OnPointerDown(const PointerEvent&) override { onPress.Raise(); }
  void OnPointerUp(const PointerEvent&) override {}

  DesignerEvent<> onPress;
  DESIGNER_FIELDS(JumpButton, Component, onPress)
};

// What the jumper adds to the kit: the two jump buttons, the start hint, the score and the progress bar.
class JumperUIController : public MinigameUIManagerBase {
 public:
  void LeftButtonPress() { OnLeftButtonPress.Raise(); }
  void RightButtonPress() { OnRightButtonPress.Raise(); }

  // The bar is as long as the last level, so the goal stands lower in an early one.
  void SetUpProgressUI(int levelTop, int lastLevelTop, float offset);
  // One frame's step of the creature's marker.
  void UpdateAnimalPosUI(int score, int lastLevelTop);
  void SetAnimalMarker(AnimalTypes kind);
  void SetGiftboxVisibility(bool isShown);
  void DisableProgressUI();
  void SetScoreText(int score);

  void PointStartTextAt(Vec3 worldPosition) { textStartGame->SetPosition(worldPosition); }
  void TryRemoveStartText() { textStartGame->SetActive(false); }
  void SetRetryButtonState(bool isShown);
  void SetBackButtonState(bool isShown);
  void SetJumpButtonStatus(bool isShown);

  void ChangeToSpacePreset() { isInSpace = true; }
  // The rewind's creatures, the right one on its perch; the result popups show them without it.
  void EnablePopupCameraForRewind();
  void ShowWinPopup(const std::optional<RewardData>& result, bool updateSkin = false) override;
  void ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin = false) override;

  Event<> OnLeftButtonPress;
  Event<> OnRightButtonPress;

 private:
  float HeightOnBar(int row, int lastLevelTop) const;

  Ref<GameObject> btnLeft;
  Ref<GameObject> btnRight;
  Ref<GameObject> textStartGame;  // A hand, in the world.
  Ref<Text> textScore;
  Ref<GameObject> uiProgress;
  Ref<RectTransform> rectProgress;
  Ref<RectTransform> rectAnimal;
  Ref<RectTransform> rectGiftBox;
  // For the rewind popup, one for each of its creatures.
  std::vector<AnimationRef> popupAnimations;
  std::vector<AnimationRef> spacePopupAnimations;
  Ref<GameObject> perch;  // beside the popups with their creatures, so that it stands where they stand
  // Under its umbrella in the rewind the left creature reaches in towards the popup, so there it stands this much
  // further out; in the result popups both stand as far out as each other.
  float umbrellaStepOut = 0;
  std::optional<float> leftOnlookerX;
  bool isInSpace = false;
  void StandLeftOnlooker(bool underUmbrella);
  DESIGNER_FIELDS(JumperUIController, MinigameUIManagerBase, btnLeft, btnRight, textStartGame, textScore, uiProgress,
                  rectProgress, rectAnimal, rectGiftBox, popupAnimations, spacePopupAnimations, perch, umbrellaStepOut)
  DESIGNER_ACTIONS(&JumperUIController::LeftButtonPress, &JumperUIController::RightButtonPress)
};

}  // namespace MiniGames::Jumper
