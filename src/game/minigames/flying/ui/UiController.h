/*
 * Declares the flying game's interface on top of the shared minigame one. Game code pushes
 * progress and reward data in and listens to the two click events, while the overrides let the
 * base class trigger pausing, closing and the result popups. The reward data is kept here because
 * the lose popup may have to wait until the ad popup closes.
 */
#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/minigames/framework/MinigameUIManagerBase.h"

class Button;
class EndGamePopup;
class FlyingProgressBar;
class Image;
class ParticleSystem;
class SkeletonAnimation;
class Text;

// The flying game's interface: the start button, the pause button that takes home's place during a run, the balloon
// meter, the shade, and the parrot that keeps the popups company.
class UiController : public MinigameUIManagerBase {
 public:
  static constexpr const char* POPUP_ANIMAL_SKIN = "Popup Skin";
  static constexpr float FADE_ALPHA = 0.6f;
  static constexpr float DEFAULT_UI_ANIM_LENGTH = 0.5f;

  void Init(bool isProgressBarEnabled);
  Vec3 ProgressUiPos() const;
  void SetProgress(float currentValue, float maxValue, Vec3 starParticlePos, std::function<void()> onStarTweenComplete);
  void UpdateUI(float deltaTime);
  void StopProgressBarParticles();
  void ToggleCoinsBar(bool isEnabled);
  void ShowProgressBar();
  void HideProgressBar();
  void TogglePauseButton(bool isEnabled);
  void ToggleHomePauseButton(bool isPause);
  // Despite the name no sprite is changed: the home button is shown and the pause button hidden.
  void ResetHomeButtonSprite() { ToggleHomePauseButton(false); }
  void StartGame();
  void OnPause() override;
  void ShowPausePopup();
  void ClosePausePopup() override;
  void ClosePausePopupOnExit();
  void FadeInBackground();
  void FadeOutBackground();
  void EnablePopupCameraForPause();
  void EnablePopupCameraForRewind();
  void TogglePropellerSpinAnimation(bool isPlayed);
  // The parrot beside the popups wears the island's hat.
  void SetPopupAnimalSkin(const std::string& hatSkin);
  void SetDebugLevelName(const std::string& levelName);
  // Must be called before the ad popup can close, because OnAdPopupClose shows the lose popup with
  // whatever is stored here, default values included.
  void SetEndGameRewardData(const RewardData& data) { endGameRewardData = data; }
  void ShowWinPopup(const std::optional<RewardData>& data, bool updateSkin = false) override;
  void ShowLosePopup(const std::optional<RewardData>& data, bool updateSkin = false) override;
  EndGamePopup& WinEndPopup() const;
  FlyingProgressBar& ProgressBar() const;
  bool IsStartButtonShown() const;

  Event<> OnPauseClick;
  Event<> OnGameStartClick;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAdPopupClose() override { ShowLosePopup(endGameRewardData, false); }

 private:
  void PopButton(GameObject& button);

  Ref<FlyingProgressBar> progressBar;
  Ref<Button> btnPause;
  Ref<Button> btnStart;
  Ref<Image> fade;
  // Loops on the parrot while the rewind popup is open; waitAnimation is its counterpart for the
  // pause popup.
  AnimationRef flyAnimation;
  AnimationRef propellerSpinAnimation;
  AnimationRef waitAnimation;
  Ref<ParticleSystem> winPopupParticles;
  // Of the show and hide targets only the height is read, so their horizontal placement has no
  // effect.
  Ref<GameObject> progressBarShowTarget;
  Ref<GameObject> progressBarHideTarget;
  Ref<GameObject> coinsBarShowTarget;
  Ref<GameObject> coinsBarHideTarget;
  OptionalRef<Text> debugLevelName;
  // Read in Init, so a later change shows no difference until Init runs again.
  bool enableDebugUi = false;

  RewardData endGameRewardData;
  // Unset until Init takes the first of the popup animals; the propeller and popup camera methods
  // use it without a check.
  Ref<SkeletonAnimation> popupAnimal;
  DESIGNER_FIELDS(UiController, MinigameUIManagerBase, progressBar, btnPause, btnStart, fade, flyAnimation,
                  propellerSpinAnimation, waitAnimation, winPopupParticles, progressBarShowTarget,
                  progressBarHideTarget, coinsBarShowTarget, coinsBarHideTarget, debugLevelName, enableDebugUi)
  DESIGNER_ACTIONS(&UiController::StartGame, &UiController::OnPause)
};
