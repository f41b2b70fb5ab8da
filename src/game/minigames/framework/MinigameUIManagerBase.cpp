/*
 * Opens and closes the mini-game's popups, stops time for the pause, and dresses and animates the
 * creatures beside them. Win and lose go through ShowResult, which fills in the numbers, brings up
 * the creatures and then shows the popup. A refused rewind passes through CloseRewindPopup to
 * OnAdPopupClose, which by default shows the lose popup. Where it can, the back key raises a
 * button's own click, so the controller's answers run as they do for a tap.
 */
#include "game/minigames/framework/MinigameUIManagerBase.h"

#include "engine/base/routines/Time.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/popups/PausePopup.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(MinigameUIManagerBase)

namespace {

constexpr const char* REWIND_SKIN = "Custom";

bool IsOpen(Ref<PopupController> popup) { return popup && popup->IsActiveAndEnabled(); }

void Press(Ref<Button> button) {
  if (button) button->onClick.Raise();
}

}  // namespace

Ref<Button> MinigameUIManagerBase::PausePopupHomeButton() const {
  return pausePopup ? pausePopup->HomeButton() : nullptr;
}

Ref<Button> MinigameUIManagerBase::PausePopupContinueButton() const {
  return pausePopup ? pausePopup->ContinueButton() : nullptr;
}

void MinigameUIManagerBase::OnEnable() {
  for (const Ref<SkeletonAnimation>& animal : popupAnimals) {
    AnimalSkinsManager::Instance().TrySetDataAsset(animal->Data());
    AnimalSkinsManager::Instance().SetSkin(popupAnimalType, *animal);
  }
  if (watchAdPopupCloseButton) watchAdPopupCloseButton->onClick.Add(this, &MinigameUIManagerBase::CloseRewindPopup);
}

void MinigameUIManagerBase::OnDisable() {
  if (watchAdPopupCloseButton) watchAdPopupCloseButton->onClick.Remove(this);
}

void MinigameUIManagerBase::CustomCloseLogic() {
  // The first open popup in this order answers; with two open, the other stays for the next press.
  if (IsOpen(pausePopup)) {
    Press(PausePopupContinueButton());
  } else if (IsOpen(rewindPopup)) {
    // Pressing the button also runs what others have added to it, such as the jumper's GameLost.
    // The direct call serves scenes without the button.
    watchAdPopupCloseButton ? Press(watchAdPopupCloseButton) : CloseRewindPopup();
  } else if (IsOpen(losePopup)) {
    Press(losePopupHomeButton);
  } else if (IsOpen(winPopup)) {
    Press(winPopupHomeButton);
  } else if (pausePopup && !SceneTransitionController::Instance().FadeActive()) {
    OnPause();
  } else {
    // Reached when the scene has no pause popup or a loading screen is fading.
    Press(homeButton);
  }
}

void MinigameUIManagerBase::OnPause() {
  // A second finger may have just pressed home, and the loading screen moves in the game's time.
  if (SceneTransitionController::Instance().FadeActive()) return;
  pausePopup->Object().SetActive(true);
  Time::SetScale(0);
}

void MinigameUIManagerBase::ClosePausePopup() {
  if (pausePopup) pausePopup->ForceClose();
  TogglePopupCamera(false);
  Time::SetScale(1);
}

void MinigameUIManagerBase::ShowWinPopup(const std::optional<RewardData>& result, bool updateSkin) {
  // The scene must have this popup, as it is used unchecked.
  ShowResult(*winPopup, result, true, updateSkin);
}

void MinigameUIManagerBase::ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin) {
  ShowResult(*losePopup, result, false, updateSkin);
}

void MinigameUIManagerBase::ShowResult(PopupController& popup, const std::optional<RewardData>& result, bool win,
                                       bool updateSkin) {
  // Filled in before the popup is activated, so that a new result is there when it opens.
  if (result) popup.InitPopupData(*result);
  TogglePopupCamera(true, win, updateSkin);
  popup.Object().SetActive(true);
}

void MinigameUIManagerBase::CloseLosePopup() {
  losePopup->Close();
  TogglePopupCamera(false);
}

void MinigameUIManagerBase::CloseRewindPopup() {
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  rewindPopup->Close();
  OnAdPopupClose();
}

void MinigameUIManagerBase::TogglePopupCamera(bool isEnabled, bool win, bool updateSkin) {
  if (!popupCam || popupAnimals.empty()) return;
  popupCam->SetActive(isEnabled);
  if (!isEnabled) return;
  for (const Ref<SkeletonAnimation>& animal : popupAnimals) {
    if (updateSkin) AnimalSkinsManager::Instance().SetSkin(popupAnimalType, *animal);
    // With an encore the win animation plays once, and postWinAnimation is queued behind it on
    // track 0, looping.
    const bool hasEncore = win && postWinAnimation;
    animal->Play(win ? winAnimation : loseAnimation, !hasEncore);
    if (hasEncore) animal->State().AddAnimation(0, postWinAnimation, true);
  }
}

void MinigameUIManagerBase::InitRewindPopupWithCustomSkin(AnimalTypes kind) {
  ChangePopupAnimalType(kind);
  for (const Ref<SkeletonAnimation>& animal : popupAnimals)
    AnimalSkinsManager::Instance().TryCreateAndSetCustomSkin(kind, *animal, REWIND_SKIN);
  // At least two creatures are needed: at throws std::out_of_range for a shorter list.
  popupAnimals.at(0)->Play(loseAnimation, true);
  popupAnimals.at(1)->Play(winAnimation, true);
  popupCam->SetActive(true);
}

void MinigameUIManagerBase::ChangePopupAnimalType(AnimalTypes kind) {
  if (kind == popupAnimalType) return;
  // Runs before popupAnimalType changes, since it must name the kind being given up.
  for (size_t i = 0; i < popupAnimals.size(); ++i) AnimalSkinsManager::Instance().TryUnloadSkin(popupAnimalType);
  popupAnimalType = kind;
}
