/*
 * Runs the merge game's interface: the progress bar, the tutorial's hand, the arrow between two
 * creatures and the dark background behind popups. Most of it is driven by tweens, and several
 * steps happen only in a tween's completion, such as filling the bar when a sparkle lands or
 * switching off a background once it has faded. Methods that restart an animation therefore cancel
 * the old tweens and reset what they had changed. The bar needs Init first, which supplies the
 * camera and the resting colour that later calls use.
 */
#include "game/minigames/merge/MergeUI.h"

#include <cmath>

#include "engine/animation/Bezier.h"
#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/popups/PopupController.h"
#include "game/minigames/merge/MergeGameData.h"
#include "game/minigames/merge/board/MergeAnimal.h"

namespace MiniGames::Merge {

REGISTER(MergeProgressBarController)
REGISTER(MergeTutorialHints)
REGISTER(MergeHint)
REGISTER(MergeGameUIManager)

namespace {

constexpr float POPUP_FADE_ALPHA = 0.75f;
// Also the threshold by which the tap and drag hints decide whether the background still has to be
// darkened.
constexpr float TUTORIAL_FADE_ALPHA = 0.3f;
constexpr float TUTORIAL_FADE_TIME = 1;

// Whole scores are shown without decimals: 12 gives "12", while 12.5 gives "12.500000", since
// std::to_string writes six decimals.
std::string ScoreText(float score) {
  const float whole = std::floor(score);
  if (whole == score) return std::to_string(static_cast<long long>(whole));
  return std::to_string(score);
}

}  // namespace

// The bar.

void MergeProgressBarController::Init(float totalStepsCount, bool isGameEndless, Ref<Camera> camera) {
  // The camera is stored before the early return, so it is set in the endless mode too, where the
  // range and the resting colour are left alone.
  gameCamera = camera;
  if (isGameEndless) return Object().SetActive(false);
  progressBar->SetRange(0, totalStepsCount);
  progressBar->SetValue(0);
  // PlayFillAnimation goes back to this colour before each highlight. Reading it there instead
  // could pick up a half-finished tint.
  initialBarColor = progressBarFill->GetColor();
}

float MergeProgressBarController::Value() const { return progressBar->Value(); }

void MergeProgressBarController::SetCollectableStickerIcon(const Asset<Sprite>& sprite, Vec2 position, Vec2 size) {
  giftIcon->SetSprite(sprite);
  giftIcon->Rectangle().SetAnchoredPosition(position);
  giftIcon->Rectangle().SetSize(size);
}

// Turns the icon's screen position into a world point, so that world objects can fly to it and
// sounds can be placed by its x. It is worked out anew on each call because the result depends on
// where the camera is now.
Vec3 MergeProgressBarController::BarIconWorldPosition() const {
  Vec3 world = gameCamera->ScreenToWorld(barIcon->Rectangle().ScreenPosition());
  world.z = -3;
  return world;
}

// The count is the new total and not an increment. The bar doesn't move until the sparkle arrives.
void MergeProgressBarController::SpawnParticlesAndUpdateBar(float stepsCount, Vec3 particlesPos) {
  if (IsHidden()) return;
  const Vec3 s = particlesPos;
  const Vec3 e = BarIconWorldPosition();
  const float x = s.x + e.x;
  const Ref<GameObject> sparkle = Instantiate(particlesPrefab, {.position = s});
  // The control points' x values are a third and two thirds of the sum of both ends' x: ends at 1
  // and 5 give 2 and 4. Both take their height from the start, not from the icon.
  const Bezier path{.start = s,
                    .startControl = {x / 3, s.y + BEZIER_PATH_CONTROL_Y_OFFSET, s.z},
                    .endControl = {x / 1.5f, s.y + BEZIER_PATH_CONTROL_Y_OFFSET, s.z},
                    .end = e};
  Tween::MoveAlong(sparkle, path, SPARKLE_MOVE_DURATION)
      .Ease(EaseType::easeOutQuad)
      .OnComplete(this, [this, stepsCount] { PlayFillAnimation(stepsCount, true); });
  Tween::Scale(sparkle, 0, SPARKLE_SCALE_DURATION).Delay(SPARKLE_SCALE_DELAY);
  sparkle->DestroyAfter(SPARKLE_LIFETIME);
  MergeGameSoundsManager::Instance().PlayMergeSpatialSound(MergeGameSounds::StarFly, 0.75f, s.x);
}

void MergeProgressBarController::PlayFillAnimation(float stepsCount, bool isSoundEnabled) {
  if (IsHidden()) return;
  // A fill may begin while the last one is still running. Without the cancels and resets, the
  // ping-pong tweens would take a half-tinted colour or a half-grown icon as their resting state
  // and return to that.
  barFillColorTween.Cancel();
  Tween::CancelAll(progressBar);
  Tween::CancelAll(barIcon->Object());
  barIcon->Object().SetLocalScale(1);
  progressBarFill->SetColor(initialBarColor);
  barFillColorTween = Tween::Tint(progressBarFill, progressBarHighlight, BAR_COLOR_LERP_DURATION)
                          .Ease(EaseType::easeOutQuad)
                          .PingPong(1);
  // Starting from the value now shown lets an interrupted fill go on without a jump.
  const float from = progressBar->Value();
  Tween::Value(progressBar, from, stepsCount, BAR_FILL_MOVE_DURATION)
      .Ease(EaseType::easeOutQuad)
      .OnUpdate(this, [this](float value) { progressBar->SetValue(value); });
  Tween::Scale(barIcon->Object(), BAR_ICON_PULSATE_SCALE, BAR_ICON_SCALE_DURATION)
      .Ease(EaseType::easeOutQuad)
      .PingPong(1);
  const float barX = BarIconWorldPosition().x;
  // Compares the target and not the slider's value, which has only begun to move. The gift icon
  // therefore shrinks while the bar is still filling.
  if (stepsCount >= progressBar->MaxValue()) {
    Tween::Scale(giftIcon->Object(), 0, GIFT_ICON_SCALE_DURATION).Ease(EaseType::easeOutQuart).OnComplete(this, [this] {
      giftIcon->Object().SetActive(false);
    });
    MergeGameSoundsManager::Instance().PlayMergeSoundCustomPitch(MergeGameSounds::BarFill, 1, 0.6f, true, barX);
  }
  iconParticles->Play();
  if (isSoundEnabled)
    MergeGameSoundsManager::Instance().PlayMergeSoundCustomPitch(MergeGameSounds::StarCollect, 1, 0.7f, true, barX);
}

// The tutorial's hand.

void MergeTutorialHints::SetActive(bool active) {
  if (active) return Activate(true);
  Tween::CancelAll(hint);
  hint->SetActive(false);
  circleHint->SetActive(false);
  PlayBackgroundFadeAnimation(false);
}

void MergeTutorialHints::Activate(bool active) {
  Object().SetActive(active);
  fadeCanvas->SetActive(active);
}

void MergeTutorialHints::PlayBackgroundFadeAnimation(bool fadeIn) {
  // Only one fade may drive the alpha, so a running one is cancelled before either direction
  // starts.
  Tween::CancelAll(fade);
  if (fadeIn) {
    fade->Object().SetActive(true);
    Tween::Alpha(fade, TUTORIAL_FADE_ALPHA, TUTORIAL_FADE_TIME);
    return;
  }
  Tween::Alpha(fade, 0, TUTORIAL_FADE_TIME).OnComplete(this, [this] { Activate(false); });
}

void MergeTutorialHints::SetHintPositionAndRotation(Vec3 position, float zRotation) {
  // Stops the tap or drag movement of the previous hint, which would otherwise pull the hand away
  // from its new place. Callers must start their own hand tweens after this call.
  Tween::CancelAll(hint);
  hint->SetActive(true);
  hint->SetPosition(
      {position.x + TAP_HINT_INITIAL_POS_X_OFFSET, position.y + TAP_HINT_INITIAL_POS_Y_OFFSET, HINT_DEPTH});
  hint->SetRotation(Quat(glm::radians(Vec3(0, 0, zRotation))));
}

void MergeTutorialHints::ShowCircleHint(Vec3 position) {
  circleHint->SetActive(true);
  // The circle's z differs from the hand's by 0.1, so the two don't share one depth.
  circleHint->SetPosition({position.x + CIRCLE_HINT_INITIAL_POS_OFFSET_X, position.y + CIRCLE_HINT_INITIAL_POS_OFFSET_Y,
                           HINT_DEPTH + 0.1f});
  circleHint->SetLocalScale(0);
  Tween::CancelAll(circleHint);
  Tween::Scale(circleHint, 1, SCALE_IN_ANIM_DURATION).Ease(EaseType::easeOutBounce).Delay(CIRCLE_HINT_SCALE_IN_DELAY);
}

void MergeTutorialHints::HideCircleHint() {
  if (circleHint->IsActiveSelf()) circleHint->SetActive(false);
}

void MergeTutorialHints::ShowTapHint(Vec3 position) {
  // Skipped when the background is already dark, so going from one hint to the next causes no
  // second fade.
  if (!fade->Object().IsActiveSelf() || fade->GetColor().a < TUTORIAL_FADE_ALPHA) PlayBackgroundFadeAnimation(true);
  SetHintPositionAndRotation(position, HINT_ROTATION_Z);
  ShowCircleHint(position);
  hint->SetLocalScale(0);
  Tween::Scale(hint, 1, SCALE_IN_ANIM_DURATION).Ease(EaseType::easeOutBounce).OnComplete(this, [this] {
    // The movement waits for the scale-in to end and is relative to where the hand stands then.
    Tween::MoveLocal(hint, hint->LocalPosition() + TapHintMovePos, SCALE_IN_ANIM_DURATION)
        .Ease(EaseType::easeInQuad)
        .PingPong();
  });
}

void MergeTutorialHints::ShowDragHint(Vec3 initPosition, Vec3 target) {
  if (!fade->Object().IsActiveSelf() || fade->GetColor().a < TUTORIAL_FADE_ALPHA) PlayBackgroundFadeAnimation(true);
  SetHintPositionAndRotation(initPosition, HINT_ROTATION_Z);
  HideCircleHint();
  hint->SetLocalScale(0);
  // The end gets the same offsets as the start, so the hand's path runs parallel to the line
  // between the two positions.
  const Vec3 end{target.x + TAP_HINT_INITIAL_POS_X_OFFSET, target.y + TAP_HINT_INITIAL_POS_Y_OFFSET, HINT_DEPTH};
  Tween::Scale(hint, 1, SCALE_IN_ANIM_DURATION).Ease(EaseType::easeOutBounce).OnComplete(this, [this, end] {
    Tween::Move(hint, end, 2 * SCALE_IN_ANIM_DURATION).Ease(EaseType::easeOutQuad).Repeat();
  });
}

// The arrow.

void MergeHint::ShowMergeHint(Ref<MergeAnimal> dragged, Ref<MergeAnimal> target) {
  draggedAnimal = dragged;
  targetTransform = target;
  Object().SetActive(true);
  // As a child of the dragged creature the arrow follows it, and OnLateUpdate sets only a local
  // offset towards the target.
  Object().SetParent(dragged->Object(), Keep::LocalPose);
}

void MergeHint::HideMergeHint() {
  Object().SetActive(false);
  // Returns the arrow to its own parent so that it no longer depends on the creature that was
  // dragged.
  Object().SetParent(home, Keep::LocalPose);
  draggedAnimal = nullptr;
  targetTransform = nullptr;
}

void MergeHint::OnLateUpdate() {
  if (!draggedAnimal || !targetTransform) return;
  // For a target 3 right and 4 up, q is 25 and the alpha 25/30, about 0.83; the arrow is fully
  // opaque from a distance of about 5.5. Its local position becomes (0.75, 2.2, -2.2) and its
  // angle about 53 degrees.
  const Vec3 d = targetTransform->Object().Position() - draggedAnimal->Object().Position();
  const float q = d.x * d.x + d.y * d.y;
  hintRenderer->SetColor(hintColor.WithAlpha(std::clamp(q / 30, 0.f, 1.f)));
  // The squared distance is what is compared.
  if (q < MIN_DISTANCE) return hintRenderer->SetEnabled(false);
  hintRenderer->SetEnabled(true);
  Object().SetLocalPosition({0.25f * d.x, 0.25f * d.y + 1.2f, -2.2f});
  const Quat wanted(glm::radians(Vec3(0, 0, glm::degrees(std::atan2(d.y, d.x)))));
  // The cap at 1 keeps a long frame from turning the arrow past the wanted angle.
  Object().SetLocalRotation(
      glm::slerp(Object().LocalRotation(), wanted, std::min(1.f, Time::Delta() * ARROW_ROTATION_SPEED)));
}

// The interface.

// The score is shown on its counter, which stays hidden until the first score.
void MergeGameUIManager::UpdateScore(float value) {
  const Ref<GameObject> counter = score->Object().Parent();
  // Falls back to the text's own object when it has no parent.
  GameObject& shown = counter ? *counter : score->Object();
  if (!shown.IsActiveSelf()) shown.SetActive(true);
  score->SetText(ScoreText(value));
}

void MergeGameUIManager::SetCustomGiftSprite(const Asset<Sprite>& sprite) { popupGiftBoxBody->SetSprite(sprite); }

void MergeGameUIManager::FadeInBackground(float duration) {
  // An active background is left as it is; resetting its alpha to 0 would make it flicker when a
  // second popup opens.
  if (fade->Object().IsActiveSelf()) return;
  fade->Object().SetActive(true);
  fade->SetColor(fade->GetColor().WithAlpha(0));
  Tween::Alpha(fade, POPUP_FADE_ALPHA, duration).IgnoreTimeScale();
}

void MergeGameUIManager::FadeOutBackground(float duration) {
  // Switching the object off at the end is what lets the next FadeInBackground start, since that
  // returns early while it is active.
  Tween::Alpha(fade, 0, duration).IgnoreTimeScale().OnComplete(this, [this] { fade->Object().SetActive(false); });
}

bool MergeGameUIManager::IsWinPopupOpen() const { return WinPopup() && WinPopup()->Object().IsActiveSelf(); }
bool MergeGameUIManager::IsLosePopupOpen() const { return LosePopup() && LosePopup()->Object().IsActiveSelf(); }

void MergeGameUIManager::ShowWinPopup(const std::optional<RewardData>& result, bool updateSkin) {
  MinigameUIManagerBase::ShowWinPopup(result, updateSkin);
  FadeInBackground(POPUP_FADE_ALPHA);
}

void MergeGameUIManager::ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin) {
  // The first result stands: a loss that comes while either popup is open is dropped.
  if (IsWinPopupOpen() || IsLosePopupOpen()) return;
  MinigameUIManagerBase::ShowLosePopup(result, updateSkin);
  FadeInBackground(POPUP_FADE_ALPHA);
}

// Needs at least two popup creatures, as the first two each play their own animation.
void MergeGameUIManager::EnablePopupCameraForRewind(AnimalTypes kind) {
  InitRewindPopupWithCustomSkin(kind);
  PopupAnimals().at(0)->Play(rewindFirstAnimalAnim, true);
  PopupAnimals().at(1)->Play(rewindSecondAnimalAnim, true);
}

}  // namespace MiniGames::Merge
