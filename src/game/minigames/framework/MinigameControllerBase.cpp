/*
 * Connects the interface's buttons to their answers while the controller is enabled, and takes the
 * player home. OnHomeButtonClick raises the loading screen, whose callback runs
 * TryShowInterstitial and so OnInterstitialEnd, which picks the room and loads it. OnEnable and
 * OnDisable both get their list from Wiring, so a button added there is also removed.
 */
#include "game/minigames/framework/MinigameControllerBase.h"

#include "engine/base/routines/Time.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/analytics/tracking/TrackingManager.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PausePopup.h"
#include "game/core/scenes/SceneTransitionController.h"

REGISTER(MinigameControllerBase)

namespace {

void PlayClick() { SoundController::Instance().PlayUISound(UISounds::ButtonClick); }

}  // namespace

std::vector<MinigameControllerBase::Wire> MinigameControllerBase::Wiring() const {
  using Self = MinigameControllerBase;
  std::vector<Wire> wires = {
      {uiManager->HomeButton(), &Self::OnHomeButtonClick},
      {uiManager->WinPopupHomeButton(), &Self::OnHomeButtonClick},
      {uiManager->WinPopupContinueButton(), &Self::NextLevel},
      {uiManager->WinPopupGiftButton(), &Self::OnHomeButtonClick},
      {uiManager->PausePopupHomeButton(), &Self::OnHomeButtonClick},
      {uiManager->PausePopupContinueButton(), &Self::UnpauseGame},
      {uiManager->LosePopupHomeButton(), &Self::OnHomeButtonClick},
      {uiManager->LosePopupReplayButton(), &Self::Retry},
  };
  // Drops the buttons that the scene has left out, so the callers can use each one unchecked.
  std::erase_if(wires, [](const Wire& wire) { return !wire.first; });
  return wires;
}

void MinigameControllerBase::OnEnable() {
  AspectRatioManager::OnEnable();
  // The pointers name virtual methods, so a derived game's override answers the button.
  for (const auto& [button, answer] : Wiring()) button->onClick.Add(this, answer);
  if (const Ref<SimpleAdPopup> rewind = uiManager->RewindPopup())
    rewind->Initialize(this, &MinigameControllerBase::OnFinishRewindAd, rewardsData->rewindCost);
}

void MinigameControllerBase::OnDisable() {
  AspectRatioManager::OnDisable();
  // The interface may be gone before the controller is disabled, and Wiring would then have
  // nothing to read.
  if (!uiManager) return;
  for (const auto& [button, answer] : Wiring()) button->onClick.Remove(this, answer);
}

void MinigameControllerBase::UpdateAssets() {
  AspectRatioManager::UpdateAssets();
  uiManager->OnAspectChange(CurrentAspect());
}

bool MinigameControllerBase::CanShowRewindPopup() const {
  // Having exactly the price is enough.
  return PlayerDataManager::Instance().Coins() >= rewardsData->rewindCost;
}

bool MinigameControllerBase::MinigamePaused() const {
  const Ref<PausePopup> popup = uiManager->PausePopup();
  return popup && popup->IsActiveAndEnabled();
}

void MinigameControllerBase::OnHomeButtonClick() {
  // Home can be pressed from the pause popup, with time at zero. The loading screen moves in the
  // game's time, so it would stand still.
  Time::SetScale(1);
  PlayClick();
  if (const Ref<SceneTransitionController> switcher = SceneTransitionController::Current())
    switcher->ShowLoadingScreen({this, [this] { TryShowInterstitial(); }});
}

void MinigameControllerBase::OnInterstitialEnd(bool) {
  SceneTransitionController& switcher = SceneTransitionController::Instance();
  // A second call while a scene is loading is dropped.
  if (switcher.SceneLoadInProgress()) return;
  switcher.StartRoomSceneLoad(ShouldReturnToDefaultRoom()
                                  ? RoomDestination{defaultRoomToReturn, defaultRoomAreaToReturn}
                                  : TempDataManager::Instance().SelectedRoom);
}

void MinigameControllerBase::OnInterstitialShow() {
  TrackingManager::Instance().TrackForcedAd(InterstitialEventName());
}

void MinigameControllerBase::UnpauseGame() {
  Time::SetScale(1);
  uiManager->ClosePausePopup();
  PlayClick();
}

void MinigameControllerBase::OnFinishRewindAd(bool isSuccess) {
  // Success only hides the creatures here; failure closes the rewind popup, which by default leads
  // to the lose popup.
  isSuccess ? uiManager->TogglePopupCamera(false) : uiManager->CloseRewindPopup();
}

void MinigameControllerBase::Retry() { PlayClick(); }
