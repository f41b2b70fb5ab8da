/*
 * Opens, grows and closes a popup, with its object's active state as the record of whether it is
 * open. Enabling it notes the frame and starts the growth, which keeps a scroll view off until the
 * end and then raises OnAnimationComplete. Close and ForceClose both end in OnClose, which raises
 * OnPopupClose, the event that PopupsManager listens to.
 */
#include "game/core/popups/PopupController.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/audio/SoundController.h"
#include "game/core/popups/RewardData.h"

REGISTER(PopupController)

namespace {

constexpr float SCALE_IN_SMOOTH_TIMES = 3;
constexpr float SCROLLBAR_SCALE_IN_TIME = 0.35f;

}  // namespace

void PopupController::OnEnable() {
  openingFrame = Time::FrameCount();
  if (animateIn) ScaleIn();
}

void PopupController::OnDisable() { OnAnimationComplete.RemoveAll(); }

// The touch that opened the popup must not close it as well.
void PopupController::OnUpdate() {
  if (clickAnywhere && Input::PointerWentDown() && Time::FrameCount() != openingFrame) Close();
}

void PopupController::ScaleIn() {
  ResetScale();
  if (scrollView) {
    scrollView->SetEnabled(false);
    if (const Ref<Scrollbar> bar = scrollView->VerticalScrollbar()) bar->Object().SetActive(false);
  }
  // A growth cut short by closing and reopening must not run on beside the new one.
  scaleIn.Cancel();
  // With the default smoothTime of 0.2, the growth lasts 3 * 0.2 = 0.6 seconds.
  scaleIn = Tween::Scale(this, 1, SCALE_IN_SMOOTH_TIMES * smoothTime)
                .Ease(EaseType::easeOutSine)
                .IgnoreTimeScale()
                .OnUpdate(this, &PopupController::OnScaleStep)
                .OnComplete(this, &PopupController::OnScaledIn);
}

void PopupController::OnScaleStep(float value) {
  scale = value;
  // Holds the content at its zero offset on each step, so the list does not drift while the popup
  // grows.
  if (scrollViewContent) scrollViewContent->SetAnchoredY(0);
}

void PopupController::OnScaledIn() {
  // A scroll view that something else has enabled meanwhile is left alone, its scrollbar included.
  if (scrollView && !scrollView->IsEnabled()) {
    scrollView->SetEnabled(true);
    if (const Ref<Scrollbar> bar = scrollView->VerticalScrollbar()) {
      bar->Object().SetActive(true);
      bar->Object().SetLocalScale(0);
      Tween::Scale(bar, 1, SCROLLBAR_SCALE_IN_TIME).IgnoreTimeScale();
    }
  }
  OnAnimationComplete.Raise();
}

void PopupController::ResetScale() {
  scale = 0;
  Object().SetLocalScale(0);
}

void PopupController::PlayClick() {
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayUISound(UISounds::ButtonClick);
}

void PopupController::Close() {
  PlayClick();
  OnClose();
}

void PopupController::ForceClose() {
  // PopupsManager calls this on popups that are already shut, and those must not raise
  // OnPopupClose.
  if (Object().IsActiveSelf()) OnClose();
}

void PopupController::OnClose() {
  // Switched off before the event, so listeners find the popup closed and may open another.
  Object().SetActive(false);
  OnPopupClose.Raise();
}

void PopupController::ButtonPress() {
  PlayClick();
  if (popupType == Popups::PrivacyPolicy) {
    Close();
  } else {
    OnButtonClick();
  }
}

void PopupController::InitPopupData(const RewardData& data) {
  // Each text is optional, and a subclass changes its wording by overriding the matching Format
  // method.
  if (score) score->SetText(FormatScore(data));
  if (highscore) highscore->SetText(FormatHighscore(data));
  if (coinsCollected) coinsCollected->SetText(FormatCoins(data));
}

std::string PopupController::FormatScore(const RewardData& data) const { return std::to_string(data.score); }

std::string PopupController::FormatHighscore(const RewardData& data) const { return std::to_string(data.highscore); }

std::string PopupController::FormatCoins(const RewardData& data) const { return std::to_string(data.coinsCollected); }
