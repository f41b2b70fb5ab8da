/*
 * Runs the flying game's screen elements and passes button clicks on as events. Init comes first:
 * it decides whether the balloon meter takes part and picks the popup animal that the camera and
 * propeller methods use. Bars slide between target objects and are switched off when they have
 * slid out, while buttons grow and shrink by scale. The pause and result methods combine these
 * pieces with the popups of the base class.
 */
#include "game/minigames/flying/ui/UiController.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/popups/PausePopup.h"
#include "game/minigames/flying/ui/EndGamePopup.h"
#include "game/minigames/flying/ui/FlyingProgressBar.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(UiController)

namespace {

constexpr float HIDE_BUTTON_TIME = 0.25f;
constexpr float PROPELLER_MIX = 0.2f;

}  // namespace

void UiController::OnEnable() {
  if (const Ref<Button> close = WatchAdPopupCloseButton()) close->onClick.Add(this, &UiController::CloseRewindPopup);
  btnStart->onClick.Add(this, &UiController::StartGame);
  btnPause->onClick.Add(this, &UiController::OnPause);
}

void UiController::OnDisable() {
  MinigameUIManagerBase::OnDisable();
  btnStart->onClick.Remove(this);
  btnPause->onClick.Remove(this);
}

// The enabled flag set here makes SetProgress, UpdateUI and the meter's show and hide methods do
// nothing in levels without a meter. At least one popup animal must exist, as at(0) throws on an
// empty list.
void UiController::Init(bool isProgressBarEnabled) {
  if (debugLevelName) debugLevelName->Object().SetActive(enableDebugUi);
  btnStart->Object().SetActive(true);
  progressBar->Object().SetActive(isProgressBarEnabled);
  progressBar->IsEnabled = isProgressBarEnabled;
  popupAnimal = PopupAnimals().at(0);
}

FlyingProgressBar& UiController::ProgressBar() const { return *progressBar; }

Vec3 UiController::ProgressUiPos() const { return progressBar->Object().Position(); }

void UiController::SetProgress(float currentValue, float maxValue, Vec3 starParticlePos,
                               std::function<void()> onStarTweenComplete) {
  if (!progressBar->IsEnabled) return;
  // 3 of 12 gives 0.25. A goal of zero or less counts as already reached, which also avoids a
  // division by zero.
  progressBar->SetProgress(maxValue > 0 ? currentValue / maxValue : 1, starParticlePos, std::move(onStarTweenComplete));
}

void UiController::UpdateUI(float deltaTime) {
  if (progressBar->IsEnabled) progressBar->UpdateBar(deltaTime);
}

void UiController::StopProgressBarParticles() { progressBar->StopFillParticles(); }

void UiController::ToggleCoinsBar(bool isEnabled) {
  const Ref<::CoinsBar> bar = CoinsBar();
  if (!bar) return;
  GameObject& object = bar->Object();
  if (isEnabled) {
    // A hide still under way would switch the bar off when it completes, so it is cancelled before
    // the bar is shown.
    Tween::CancelAll(object);
    object.SetActive(true);
    Tween::MoveY(object, coinsBarShowTarget->Position().y, DEFAULT_UI_ANIM_LENGTH).Ease(EaseType::easeOutQuad);
  } else if (object.IsActiveSelf()) {
    Tween::CancelAll(object);
    // The callback holds its own Ref, because the object is switched off only after the slide,
    // when this method has long returned.
    const Ref<GameObject> hidden = object;
    Tween::MoveY(object, coinsBarHideTarget->Position().y, DEFAULT_UI_ANIM_LENGTH)
        .Ease(EaseType::easeOutQuad)
        .OnComplete(this, [hidden] { hidden->SetActive(false); });
  }
}

void UiController::ShowProgressBar() {
  GameObject& bar = progressBar->Object();
  if (bar.IsActiveSelf() || !progressBar->IsEnabled) return;
  bar.SetActive(true);
  Tween::CancelAll(bar);
  Tween::MoveY(bar, progressBarShowTarget->Position().y, DEFAULT_UI_ANIM_LENGTH).Ease(EaseType::easeOutQuad);
}

void UiController::HideProgressBar() {
  GameObject& bar = progressBar->Object();
  if (!bar.IsActiveSelf() || !progressBar->IsEnabled) return;
  Tween::CancelAll(bar);
  const Ref<GameObject> hidden = bar;
  Tween::MoveY(bar, progressBarHideTarget->Position().y, DEFAULT_UI_ANIM_LENGTH)
      .Ease(EaseType::easeOutQuad)
      .OnComplete(this, [hidden] { hidden->SetActive(false); });
}

void UiController::PopButton(GameObject& button) {
  button.SetLocalScale(0);
  Tween::Scale(button, 1, DEFAULT_UI_ANIM_LENGTH).Ease(EaseType::easeOutBounce);
}

void UiController::TogglePauseButton(bool isEnabled) {
  GameObject& button = btnPause->Object();
  // Without this, a shrink still running from an earlier hide would switch off a button that has
  // just been shown.
  Tween::CancelAll(button);
  // Set before the animation, so a button on its way out takes no more clicks during its 0.25 s
  // shrink.
  btnPause->SetInteractable(isEnabled);
  if (isEnabled) {
    button.SetActive(true);
    PopButton(button);
    return;
  }
  button.SetLocalScale(1);
  const Ref<GameObject> hidden = button;
  Tween::Scale(button, 0, HIDE_BUTTON_TIME).Ease(EaseType::easeInQuad).OnComplete(this, [hidden] {
    hidden->SetActive(false);
  });
}

// Exactly one of the two buttons is left active, so they can share a place. Both are cleared of
// tweens first, since a pending pause-button shrink ends by switching that button off.
void UiController::ToggleHomePauseButton(bool isPause) {
  GameObject& shown = isPause ? btnPause->Object() : HomeButton()->Object();
  GameObject& hidden = isPause ? HomeButton()->Object() : btnPause->Object();
  Tween::CancelAll(shown);
  Tween::CancelAll(hidden);
  hidden.SetActive(false);
  shown.SetActive(true);
  PopButton(shown);
}

bool UiController::IsStartButtonShown() const { return btnStart->Object().IsActiveSelf(); }

void UiController::StartGame() {
  // Listeners run while the start button is still active, so IsStartButtonShown still answers true
  // inside them.
  OnGameStartClick.Raise();
  btnStart->Object().SetActive(false);
  ToggleHomePauseButton(true);
}

void UiController::OnPause() {
  OnPauseClick.Raise();
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void UiController::ShowPausePopup() {
  FadeInBackground();
  HideProgressBar();
  TogglePauseButton(false);
  EnablePopupCameraForPause();
  PausePopup()->Object().SetActive(true);
}

// Undoes ShowPausePopup step by step; a change to one usually needs its counterpart in the other.
void UiController::ClosePausePopup() {
  FadeOutBackground();
  ShowProgressBar();
  TogglePauseButton(true);
  TogglePopupCamera(false);
  PausePopup()->ForceClose();
}

// Used when the run is not resumed: the meter and pause button are sent away instead of brought
// back, and the shade is left as it is.
void UiController::ClosePausePopupOnExit() {
  HideProgressBar();
  TogglePauseButton(false);
  TogglePopupCamera(false);
  PausePopup()->ForceClose();
}

void UiController::FadeInBackground() {
  GameObject& shade = fade->Object();
  if (shade.IsActiveSelf()) return;
  shade.SetActive(true);
  // The fade starts from the current colour, so the alpha is cleared first. Ignoring the time
  // scale keeps it moving while the game is paused.
  fade->SetColor(fade->GetColor().WithAlpha(0));
  Tween::Alpha(fade, FADE_ALPHA, DEFAULT_UI_ANIM_LENGTH).IgnoreTimeScale();
}

void UiController::FadeOutBackground() {
  const Ref<GameObject> shade = fade->Object();
  Tween::Alpha(fade, 0, DEFAULT_UI_ANIM_LENGTH).IgnoreTimeScale().OnComplete(this, [shade] {
    shade->SetActive(false);
  });
}

void UiController::EnablePopupCameraForPause() {
  TogglePopupCamera(true);
  popupAnimal->Play(waitAnimation, true);
  TogglePropellerSpinAnimation(true);
}

void UiController::EnablePopupCameraForRewind() {
  TogglePopupCamera(true);
  popupAnimal->Play(flyAnimation, true);
  TogglePropellerSpinAnimation(true);
}

// The propeller plays on track 1, over the body animation on the base track, so the parrot can
// wait or fly while it spins. Stopping mixes track 1 out over 0.2 s and leaves the body animation
// running.
void UiController::TogglePropellerSpinAnimation(bool isPlayed) {
  if (isPlayed) {
    popupAnimal->Play(propellerSpinAnimation, true, 1);
  } else {
    popupAnimal->State().SetEmptyAnimation(1, PROPELLER_MIX);
  }
}

void UiController::SetPopupAnimalSkin(const std::string& hatSkin) {
  for (const Ref<SkeletonAnimation>& animal : PopupAnimals()) {
    AnimalSkinsManager::Instance().TryCreateAndSetCustomSkin(AnimalTypes::Parrot, *animal, POPUP_ANIMAL_SKIN);
    if (!hatSkin.empty()) animal->LoadAndAddSkin(hatSkin);
    // Changing the skin does not by itself replace attachments already in the slots; the setup
    // pose brings in those of the new skin.
    animal->SetToSetupPose();
  }
}

void UiController::SetDebugLevelName(const std::string& levelName) {
  if (debugLevelName) debugLevelName->SetText(levelName);
}

// The cast result is dereferenced unchecked, so the win popup assigned to the base class must be
// an EndGamePopup.
EndGamePopup& UiController::WinEndPopup() const { return *WinPopup().As<EndGamePopup>(); }

void UiController::ShowWinPopup(const std::optional<RewardData>& data, bool updateSkin) {
  HideProgressBar();
  MinigameUIManagerBase::ShowWinPopup(data, updateSkin);
  TogglePropellerSpinAnimation(true);
  SoundController::Instance().PlayMinigameSound(MinigameSounds::JumperWin, {.customPitch = 1});
  // The object is activated before Play, as particles on an inactive object would not run.
  winPopupParticles->Object().SetActive(true);
  winPopupParticles->Play();
}

void UiController::ShowLosePopup(const std::optional<RewardData>& data, bool updateSkin) {
  HideProgressBar();
  ToggleCoinsBar(false);
  MinigameUIManagerBase::ShowLosePopup(data, updateSkin);
  TogglePropellerSpinAnimation(false);
}
