#pragma once

#include <optional>
#include <vector>

#include "engine/skeleton/AnimationRef.h"
#include "game/core/popups/RewardData.h"
#include "game/core/scenes/UIManagerBase.h"
#include "game/creatures/AnimalTypes.h"

class Button;
class CoinsBar;
class PausePopup;
class PopupController;
class SimpleAdPopup;
class SkeletonAnimation;

// The interface that every mini-game has: the coin bar, the home button, the four popups and the creatures beside
// them. The template minigames/kit/Kit binds all of it, and the scene's controller answers the buttons
// (docs/minigames.md). Only the home button is required; an accessor is empty for what the scene has left out.
class MinigameUIManagerBase : public UIManagerBase {
 public:
  Ref<::CoinsBar> CoinsBar() const { return coinsBar; }
  Ref<PopupController> WinPopup() const { return winPopup; }
  Ref<PopupController> LosePopup() const { return losePopup; }
  Ref<SimpleAdPopup> RewindPopup() const { return rewindPopup; }
  Ref<::PausePopup> PausePopup() const { return pausePopup; }
  const std::vector<Ref<SkeletonAnimation>>& PopupAnimals() const { return popupAnimals; }

  Ref<Button> HomeButton() const { return homeButton; }
  Ref<Button> WinPopupHomeButton() const { return winPopupHomeButton; }
  Ref<Button> WinPopupContinueButton() const { return winPopupContinueButton; }
  Ref<Button> WinPopupGiftButton() const { return winPopupGiftButton; }
  Ref<Button> LosePopupHomeButton() const { return losePopupHomeButton; }
  Ref<Button> LosePopupReplayButton() const { return losePopupReplayButton; }
  Ref<Button> WatchAdPopupCloseButton() const { return watchAdPopupCloseButton; }
  Ref<Button> PausePopupHomeButton() const;
  Ref<Button> PausePopupContinueButton() const;

  // These two stop and restart the game's time.
  virtual void OnPause();
  virtual void ClosePausePopup();

  // Without a result the popup keeps its numbers. `updateSkin` dresses the creatures in the popup kind's plain skin.
  virtual void ShowWinPopup(const std::optional<RewardData>& result, bool updateSkin = false);
  virtual void ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin = false);
  void CloseLosePopup();
  // Turns the rewind down, which leads to the lose popup.
  void CloseRewindPopup();

  // Shows the creatures, cheering or sad, or hides them.
  void TogglePopupCamera(bool isEnabled, bool win = false, bool updateSkin = false);
  // Shows them for the rewind popup in the kind's costume: the first is sad and the second cheers.
  void InitRewindPopupWithCustomSkin(AnimalTypes kind);
  // They change when they are next dressed.
  void ChangePopupAnimalType(AnimalTypes kind);

  virtual void OnAspectChange(float /*aspect*/) {}

 protected:
  // Overrides call these.
  void OnEnable() override;
  void OnDisable() override;

  // The back key presses the way out of the popup that is open, and otherwise pauses.
  void CustomCloseLogic() override;
  // The rewind popup was closed without a rewind.
  virtual void OnAdPopupClose() { ShowLosePopup(std::nullopt); }

 private:
  void ShowResult(PopupController& popup, const std::optional<RewardData>& result, bool win, bool updateSkin);

  OptionalRef<::CoinsBar> coinsBar;
  OptionalRef<PopupController> losePopup;
  OptionalRef<PopupController> winPopup;
  OptionalRef<SimpleAdPopup> rewindPopup;
  OptionalRef<::PausePopup> pausePopup;
  OptionalRef<GameObject> popupCam;  // Holds the creatures, and draws them over the popups.
  std::vector<Ref<SkeletonAnimation>> popupAnimals;
  AnimalTypes popupAnimalType = AnimalTypes::ZizuvIdidu;
  OptionalAnimationRef winAnimation;
  OptionalAnimationRef postWinAnimation;  // Without it the win animation loops.
  OptionalAnimationRef loseAnimation;
  Ref<Button> homeButton;
  OptionalRef<Button> winPopupHomeButton;
  OptionalRef<Button> winPopupContinueButton;
  OptionalRef<Button> winPopupGiftButton;
  OptionalRef<Button> losePopupHomeButton;
  OptionalRef<Button> losePopupReplayButton;
  OptionalRef<Button> watchAdPopupCloseButton;
  DESIGNER_FIELDS(MinigameUIManagerBase, UIManagerBase, coinsBar, losePopup, winPopup, rewindPopup, pausePopup,
                  popupCam, popupAnimals, popupAnimalType, winAnimation, postWinAnimation, loseAnimation, homeButton,
                  winPopupHomeButton, winPopupContinueButton, winPopupGiftButton, losePopupHomeButton,
                  losePopupReplayButton, watchAdPopupCloseButton)
  DESIGNER_ACTIONS(&MinigameUIManagerBase::OnPause)
};
