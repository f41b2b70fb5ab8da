/*
 * Shows a present that is either locked or waiting for its one tap, and plays its opening. The tap
 * only raises an event; whoever answers it calls PlayUnlockAnimation, which throws the box open
 * while a routine carries the egg home. OnHomeButtonReach comes when the egg lands, a little
 * before the object switches itself off.
 */
#include "game/progression/eggs/EggGiftBox.h"

#include "engine/animation/Tween.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "game/core/audio/SoundController.h"

REGISTER(EggGiftBox)

namespace {

constexpr float BOB_TIME = 1;
constexpr float LID_LAG = 0.07f;
constexpr float LID_TIME = 0.8f;
constexpr float LID_ANGLE = 45;
constexpr float OPEN_TIME = 1;
constexpr float EGG_TURN_TIME = 0.5f;
constexpr float EGG_FLIGHT_TIME = 1;

}  // namespace

void EggGiftBox::Init(const LockedEggRewardAnimal& reward, bool isUnlocked, Vec3 home) {
  lockedEggAnimal = reward;
  homeBtnPosition = home;
  eggImage->SetSprite(reward.animalEgg);
  lockImage->Object().SetActive(!isUnlocked);
  currentState = isUnlocked ? GiftBoxState::Available : GiftBoxState::Locked;
  if (isUnlocked) PlayIdleAnimation();
}

void EggGiftBox::PlayIdleAnimation() {
  Tween::MoveAnchored(eggImage, eggImageMovePos, BOB_TIME).Ease(EaseType::easeInBounce).PingPong();
  Tween::Scale(eggImage, eggImageScalePos, BOB_TIME).Ease(EaseType::easeInBounce).PingPong();
  Tween::MoveAnchored(giftBoxTop, giftBoxTopMovePos, BOB_TIME).Ease(EaseType::easeInBounce).Delay(LID_LAG).PingPong();
}

void EggGiftBox::OnPointerClick(const PointerEvent&) {
  // Taking the state and locking the box in one step lets a single tap through. Later taps, like
  // those on a locked box, only play the refusing sound.
  const bool isAvailable = std::exchange(currentState, GiftBoxState::Locked) == GiftBoxState::Available;
  if (isAvailable) OnGiftBoxClick.Raise(lockedEggAnimal.animalType, *this);
  SoundController::Instance().PlayUISound(isAvailable ? UISounds::ButtonClick : UISounds::NotEnough);
}

void EggGiftBox::PlayUnlockAnimation() {
  // The idle bobbing has no end of its own and moves the same egg and lid as the tweens below.
  Tween::CancelAll(eggImage);
  Tween::CancelAll(giftBoxTop);
  Tween::Scale(eggImage, 1.f, OPEN_TIME / 2);
  for (const Ref<Image>& side : {giftBoxBack, giftBoxFront}) Tween::Scale(side, giftBoxFrontScale, OPEN_TIME);
  Tween::RotateLocal(giftBoxTop, LID_ANGLE, LID_TIME);
  Tween::MoveAnchored(giftBoxTop, giftBoxTopExitPos, LID_TIME).Ease(EaseType::easeOutElastic);
  for (const Ref<Image>& part : {giftBoxTop, giftBoxBack, giftBoxFront}) {
    // The parts wait until the lid has flown off at 0.8 s and are gone at 1.2 s, long before
    // SendEggHome switches the object off at about 2.4 s.
    Tween::Alpha(part, 0, HIDE_ANIM_DURATION).Delay(LID_TIME);
  }
  Instantiate(burstEffect, {.position = Object().Position()});
  StartRoutine(SendEggHome());
}

Routine EggGiftBox::SendEggHome() {
  co_await Tween::MoveAnchored(eggImage, eggImageExitPos, OPEN_TIME).Ease(EaseType::easeOutSine).Finished();
  trail->Object().SetActive(true);
  // Measured only after the rise, for the direction depends on where the egg then hangs.
  const Vec3 way = homeBtnPosition - eggImage->Object().Position();
  // Angle 0 is an egg standing upright, hence the 90 degrees taken off. A home straight above
  // gives 90 - 90 = 0 and no turn; one straight to the right gives 0 - 90 = -90, so the tip leads.
  Tween::Rotate(eggImage, glm::degrees(std::atan2(way.y, way.x)) - 90, EGG_TURN_TIME).Ease(EaseType::easeInExpo);
  co_await Tween::Move(eggImage, homeBtnPosition, EGG_FLIGHT_TIME).Ease(EaseType::easeInExpo).Finished();
  Instantiate(burstEffect, {.position = homeBtnPosition});
  // Raised while the egg is still visible, so that the home button can answer the landing itself.
  OnHomeButtonReach.Raise();
  co_await Tween::Alpha(eggImage, 0, HIDE_ANIM_DURATION).Finished();
  Object().SetActive(false);
}
