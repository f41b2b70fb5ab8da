/*
 * Bounces a creature up and down on an octopus. BeginEquip starts a routine that waits for the
 * landing, presses the octopus flat and calls JumpUp; from then on JumpUp and JumpDown start each
 * other as their tweens complete. This has no end of its own, so both ways of leaving call
 * StopJumping first, or a waiting call or tween would go on moving the creature. A touch sets
 * playSpecialAnim, which the next JumpUp spends on a special move.
 */
#include "game/toys/octopus/ToyOctopus.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToyOctopus)

namespace {

constexpr float MIN_IDLE_ANIM_TIME = 4;
constexpr float MAX_IDLE_ANIM_TIME = 8;
// From the start of the jump in to the moment when the octopus gives way.
constexpr float JUMP_DELAY_WHEN_MANUALLY_EQUIPED = 0.575f;
constexpr float JUMP_DELAY_WHEN_AUTO_EQUIPED = 0.85f;
constexpr float LANDING_CUE_TIME = 0.7f;

constexpr float HALF_BOUNCE_TIME = 0.4f;
// The last of each fall, for which the octopus is being pressed flat.
constexpr float SQUASH_TIME = 0.125f;
constexpr float SQUASH_SPEED = 1.7f;
constexpr float MAX_PITCH = 1.15f;
constexpr float STAY_FOR_A_TOUCH = 2.8f;
// A creature that leaves from this near pushes itself off, which is heard.
constexpr float PUSH_OFF_DISTANCE = 0.5f;

}  // namespace

void ToyOctopus::Init() {
  SpineToyBase::Init();
  StartRoutine(HandleIdleAnims());
}

Routine ToyOctopus::HandleIdleAnims() {
  while (true) {
    // The state is looked at once per wait of 4 to 8 seconds; during a visit the turn is skipped,
    // but the routine goes on.
    if (State() == ToyState::Empty) skeletonAnimation->Play(idleAnim);
    co_await Seconds(Random::Range(MIN_IDLE_ANIM_TIME, MAX_IDLE_ANIM_TIME));
  }
}

void ToyOctopus::OnTouch(const SharedTouch& touch) {
  SpineToyBase::OnTouch(touch);
  playSpecialAnim = true;
  // Winds the visit's clock back by 2.8 seconds, though not below its start: 5 becomes 2.2, and 1
  // becomes 0.
  equipedTimer = Math::Clamp(equipedTimer - STAY_FOR_A_TOUCH, 0, timeInToy);
}

void ToyOctopus::BeginEquip(AnimalBehaviour& obj) {
  SpineToyBase::BeginEquip(obj);
  animalJumpAnim = Random::Chance(0.5f) ? Anims().jump : Anims().playIdle;
  // The handle is kept so that StopJumping can end the wait if the creature leaves before its
  // first bounce.
  jumpStartRoutine = StartRoutine(
      BeginJumping(equipType == EquipType::Auto ? JUMP_DELAY_WHEN_AUTO_EQUIPED : JUMP_DELAY_WHEN_MANUALLY_EQUIPED));
}

void ToyOctopus::UpdateInAir() {
  // It lands on straight legs: this takes the place of the base's squat.
  if (playEquipLand && !isSquatting && jumpTime >= LANDING_CUE_TIME) {
    animal->PlayAnimation(Anims().idle);
    isSquatting = true;
  }
  SpineToyBase::UpdateInAir();
}

void ToyOctopus::EndEquip() {
  animal->SetAnimationSpeed(1);
  animal->QueueAnimation(Anims().neutral, true);
  animal->SetShadowHidden(true);
  SettleIn();
}

Routine ToyOctopus::BeginJumping(float delay) {
  co_await Seconds(delay);
  JumpOnAnim();
  // A creature put in by hand thus starts its first bounce 0.575 + 0.125 = 0.7 seconds after
  // BeginEquip, one that came by itself after 0.975.
  co_await Seconds(SQUASH_TIME);
  animal->animController->PlayEmptyAnimation(0);
  animal->SetShadowHidden(true);
  JumpUp();
}

void ToyOctopus::JumpUp() {
  // The request is cleared as it is read, so several touches within one bounce still give one
  // special move.
  if (std::exchange(playSpecialAnim, false)) {
    PlaySpecialAnim();
  } else {
    animal->PlayAnimation(Anims().neutral, true);
    animal->PlayAnimation(animalJumpAnim, true);
  }
  bounce = Tween::MoveY(animal, jumpTarget, HALF_BOUNCE_TIME)
               .Ease(EaseType::easeOutSine)
               .OnComplete(this, &ToyOctopus::JumpDown);
  JumpOffAnim();
  PlaySound();
}

void ToyOctopus::JumpDown() {
  bounce = Tween::MoveY(animal, SnapPoint().Position().y, HALF_BOUNCE_TIME)
               .Ease(EaseType::easeInSine)
               .OnComplete(this, &ToyOctopus::JumpUp);
  // Pressing starts 0.4 - 0.125 = 0.275 seconds into the fall, which leaves SQUASH_TIME until the
  // creature is down and JumpUp lets the octopus spring back.
  CallAfter(HALF_BOUNCE_TIME - SQUASH_TIME, &ToyOctopus::JumpOnAnim);
}

// The first move has the first of the happy cries to itself.
void ToyOctopus::PlaySpecialAnim() {
  const std::vector<SpineAni> specialAnims{Anims().tunnelJump, Anims().youWon};
  const int move = Random::Range(0, static_cast<int>(specialAnims.size()));
  animal->PlayAnimation(specialAnims[move]);

  SoundController& sounds = SoundController::Instance();
  const AudioClips* cries = FindClips(sounds.AnimalSounds(), AnimalSounds::AnimalHappy);
  // Without cries the move still plays, only silently.
  if (!cries || cries->empty()) return;
  const int count = static_cast<int>(cries->size());
  // With 4 cries, move 0 takes cry 0 and the other move one of 1 to 3. If there is only one, both
  // moves share it.
  const int cry = move == 0 || count == 1 ? 0 : Random::Range(1, count);
  sounds.PlayAudioClip((*cries)[cry], {.isSpatial = true, .positionX = Object().Position().x});
}

void ToyOctopus::BeginRemove() {
  StopJumping();
  SpineToyBase::BeginRemove();
  // A creature taken away before the first press leaves an octopus that was never flattened and
  // has nothing to spring back from.
  if (jumpOnPlayed) JumpOffAnim();
  if (std::abs(animal->Object().Position().y - SnapPoint().Position().y) <= PUSH_OFF_DISTANCE) PlaySound();
  skeletonAnimation->State().AddAnimation(0, idleAnim, false);
  squatTimer = AnimalBehaviour::SQUAT_DURATION;  // No pause in mid-air.
}

void ToyOctopus::EndRemove() {
  SpineToyBase::EndRemove();
  equipedTimer = 0;
  // A special move asked for too late to be played must not carry over into the next visit.
  playSpecialAnim = jumpOnPlayed = false;
}

void ToyOctopus::TryForceRemove() {
  StopJumping();
  skeletonAnimation->Play(idleAnim);
  EndRemove();
}

void ToyOctopus::StopJumping() {
  jumpStartRoutine.Stop();
  // Drops the JumpOnAnim that JumpDown has put off, which would otherwise flatten the octopus
  // after the creature has gone.
  CancelAllCalls();
  bounce.Cancel();
}

void ToyOctopus::JumpOnAnim() {
  jumpOnPlayed = true;
  skeletonAnimation->Play(jumpOnAnim)->SetTimeScale(SQUASH_SPEED);
}

void ToyOctopus::JumpOffAnim() { skeletonAnimation->Play(jumpOffAnim); }

void ToyOctopus::PlaySound() {
  PlaySoundAt(*this, SecondRoomToysSounds::OctopusJump, {.customPitch = Random::Range(1.f, MAX_PITCH)});
}
