/*
 * Runs the creatures' animations and, for the ones that are shot, a state machine stepped in
 * OnFixedUpdate. A player walks by having its position set on a kinematic body and flies under
 * physics once fired. It leaves the flight either through OnTriggerEnter as a score, which leads
 * back to the queue, or through HasLanded as a miss, which leads off the screen to the right and
 * back to its start on the left. The timed states share moveTimer, so each must start with it at
 * zero. Cheerleaders and the referee have no such states: they answer calls by queueing
 * animations, once their list is initialized.
 */
#include "game/minigames/basketball/BasketballAnimals.h"

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"

REGISTER(BasketballAnimalAnimationListBase)
REGISTER(BasketballAnimalBase)
REGISTER(BasketballPlayerAnimationList)
REGISTER(BasketballAnimalShadow)
REGISTER(BasketballPlayer)
REGISTER(BasketballCheerleaderAnimationList)
REGISTER(BasketballCheerleader)
REGISTER(BasketballRefereeAnimationList)
REGISTER(BasketballReferee)

namespace {

constexpr float WALK_SPEED = 6;  // Units a second.
// Touching the ground or setting out for the target puts a creature in this plane, in world space.
// FLIGHT_Z is set as a local z instead, on leaving the cannon.
constexpr float WALK_Z = -0.019f;
constexpr float FLIGHT_Z = -0.1f;
constexpr float RIM_PUSH_FORCE = 500;
constexpr float RIM_PUSH_RADIUS = 5;
// The shadow shrinks to this share as its creature rises so high above the floor.
constexpr float SHADOW_SHRINK = 0.7f;
constexpr float SHADOW_FADE_HEIGHT = 5;
// The landing's puff comes from the feet, in front of the creature.
constexpr Vec3 POOF_OFFSET{0, -0.45f, -1};

}  // namespace

// Shared by every creature.

Ref<SpineAnimationsController> BasketballAnimalAnimationListBase::Init() {
  const Ref<SpineAnimationsController> controller = CreateActions(skeleton);
  controller->GetTrackByIndex(0);
  controller->GetTrackByIndex(1);
  // Set only once the controller exists, since the cheerleaders' and the referee's IsReady rely on
  // this flag before they touch the controller.
  isInitialized = true;
  return controller;
}

float BasketballAnimalBase::RandomNeutralDelay() {
  return Random::Range(RANDOM_NEUTRAL_ANIM_DELAY_MIN, RANDOM_NEUTRAL_ANIM_DELAY_MAX);
}

void BasketballAnimalBase::Init() {
  BasketballAnimalAnimationListBase& list = AnimationList();
  // A second Init keeps the controller and whatever is playing; only the first starts idle and
  // queues the neutral face, 1.2 to 3 seconds later.
  if (!list.IsInitialized()) {
    animController = list.Init();
    animController->PlayAnimation(list.Idle(), true);
    animController->AddToPlaySequence(list.Neutral(), true, RandomNeutralDelay());
  }
  isInitiated = true;
}

void BasketballAnimalBase::ResetEmotion() const { animController->ResetTrack(AnimationList().TrackEmotion()); }

void BasketballAnimalBase::PlayThenIdle(const SpineAni& animation, bool loop) const {
  animController->PlayAnimation(animation, loop);
  // A looping animation has no end for idle to follow, and one on the face track leaves the body's
  // idle running, so neither queues it.
  if (!loop && animation.track == AnimationTrack::Movement)
    animController->AddToPlaySequence(AnimationList().Idle(), true);
}

// The shadow.

void BasketballAnimalShadow::OnCreate() { initialScale = Object().LocalScale(); }

void BasketballAnimalShadow::Show(bool isShown) { Object().SetActive(isShown); }

// Follows in x and z but keeps its own height, a hair behind the creature in z. Both positions are
// local, so they match only if the two share a parent space.
void BasketballAnimalShadow::OnLateUpdate() {
  const Vec3 creature = transformToFollow->LocalPosition();
  Vec3 place = Object().LocalPosition();
  place.x = creature.x;
  place.z = creature.z + 0.01f;
  Object().SetLocalPosition(place);
  // The scale falls evenly with height and stops falling at 5 units. A creature 2.5 above its
  // shadow gives a rise of 0.5 and a scale of 1 - 0.7 * 0.5 = 0.65 of the initial one; from 5 up
  // it stays at 0.3. Below the shadow the clamp keeps it at full size.
  const float rise = Math::Clamp01((creature.y - place.y) / SHADOW_FADE_HEIGHT);
  Object().SetLocalScale(initialScale * (1 - SHADOW_SHRINK * rise));
}

// The player.

BasketballAnimalAnimationListBase& BasketballPlayer::AnimationList() const { return *animList; }

void BasketballPlayer::Init() {
  BasketballAnimalBase::Init();
  state = BasketballAnimalState::Ready;
}

void BasketballPlayer::InitOffScreenPosition(int index, float camWidth) {
  // Must come before UpdateOffScreenPosition, which moves a creature only in the states Init and
  // Removed. The call to Init at the end then makes it Ready.
  state = BasketballAnimalState::Init;
  isClearShot = isRewardTaken = false;
  screenLeftPos = screenRightPos = Object().Position();
  UpdateOffScreenPosition(index, camWidth);
  Object().SetPosition(screenLeftPos);
  rb->SetInterpolate(true);
  Init();
}

void BasketballPlayer::UpdateOffScreenPosition(int index, float camWidth) {
  screenRightPos.x = camWidth + 2;
  // Each further index waits 1.8 units more to the left, so the creatures don't overlap. With a
  // camWidth of 8, index 0 waits at -9 and index 1 at -10.8, while both walk off to 10 on the
  // right.
  screenLeftPos.x = -1 - camWidth - 1.8f * static_cast<float>(index);
  screenRightPos.y = screenLeftPos.y;
  screenRightPos.z = screenLeftPos.z;
  beginPos = screenLeftPos;
  // When the width changes, only a creature waiting out of sight is moved at once. One on the
  // court keeps its place and uses the new ends the next time it walks off.
  if (state == BasketballAnimalState::Init || state == BasketballAnimalState::Removed) {
    Vec3 place = Object().Position();
    place.x = screenLeftPos.x;
    Object().SetPosition(place);
  }
}

void BasketballPlayer::PlayWalk(bool toTheLeft) {
  animController->PlayAnimation(toTheLeft ? animList->WalkLeft() : animList->WalkRight(), true);
  // The step rate follows moveForce, so the default of 40 plays the walk four times as fast.
  // SetReadyState puts the rate back to 1.
  animList->TrackMovement()->setTimeScale(moveForce / 10);
}

void BasketballPlayer::GoToTarget() {
  const Vec3 spot = target->Position();
  // Starting at the target's height makes the walk level, whatever height the creature had landed
  // at.
  startPos = {Object().Position().x, spot.y, WALK_Z};
  // Makes the body kinematic and free of gravity, so that physics doesn't pull against the
  // positions set during the walk.
  ResetVelocity();
  SetAnimalMaterial();
  SetWalkMode();
  PlayWalk(spot.x < startPos.x);
  // The walk has a fixed speed, so its time depends on the distance: 9 units take 1.5 seconds.
  moveTime = std::abs(spot.x - startPos.x) / WALK_SPEED;
  moveTimer = 0;
  state = BasketballAnimalState::MoveToTarget;
}

void BasketballPlayer::SetReadyState() {
  rb->SetKinematic(false);
  rb->SetUseGravity(true);
  animController->PlayAnimation(animList->Idle(), true);
  if (!animList->EmotionAnimations().empty()) {
    animController->PlayRandomAnimation(animList->EmotionAnimations());
    animController->AddToPlaySequence(animList->Neutral(), true);
  }
  animList->TrackMovement()->setTimeScale(1);
  state = BasketballAnimalState::Ready;
}

void BasketballPlayer::SetWalkMode() {
  rb->FreezePosition(Axes::Z);
  rb->FreezeRotation(Axes::All);
}

void BasketballPlayer::SetCannonMode() {
  rb->FreezePosition(Axes::Z);
  // Leaves the turn about z free, so a flier can tumble in the plane of the screen while it stays
  // at its depth.
  rb->FreezeRotation(Axes::XY);
}

void BasketballPlayer::SetBallMaterial() { myCollider->SetMaterial(ball); }
void BasketballPlayer::SetAnimalMaterial() { myCollider->SetMaterial(animal); }

void BasketballPlayer::ResetVelocity() {
  rb->SetVelocity(Vec3(0));
  rb->SetAngularVelocity(Vec3(0));
  rb->SetKinematic(true);
  rb->SetUseGravity(false);
  Object().SetRotation(Math::NO_ROTATION);
}

void BasketballPlayer::ShootFromCannon() {
  animController->PlayAnimation(animList->InTheAir(), true);
  // Arms a single puff and drop sound for this shot; the first touch of the ground uses it up.
  spawnPoofParticles = true;
  restingFrom = Object().Position();
  restingTime = 0;
  // Raised while the state is still the one before the flight, so a listener that reads State()
  // doesn't see InAir yet.
  OnNextAnimalMount.Raise(*this);
  state = BasketballAnimalState::InAir;
}

bool BasketballPlayer::IsOnGround() const { return Object().LocalPosition().y <= GROUND_POSITION_Y; }

// A flier may come to rest on the rim or the board, or wedged between them; waiting for it to reach the floor would
// leave the cannon empty for good.
bool BasketballPlayer::HasLanded() {
  const Vec3 place = Object().Position();
  // Measures from the last place it moved away from, not from the previous step, so a slow slide
  // adds up until it passes the distance and starts the wait again. Because each call adds a step
  // to restingTime, call this once per fixed step.
  if (glm::distance(place, restingFrom) > RESTING_DISTANCE) {
    restingFrom = place;
    restingTime = 0;
  } else {
    restingTime += Time::Delta();
  }
  return IsOnGround() || restingTime >= FALLING_SEQUENCE_DURATION;
}

void BasketballPlayer::OnFixedUpdate() {
  const float step = Time::Delta();
  switch (state) {
    case BasketballAnimalState::MoveToTarget: {
      moveTimer += step;
      // The target's x is read afresh each step, so the walk still ends on a target that has
      // moved, though its duration stays as GoToTarget set it.
      const Vec3 spot{target->Position().x, startPos.y, startPos.z};
      // With no distance to cover moveTime is 0; the guard avoids dividing by it and finishes the
      // walk in this step.
      Object().SetPosition(startPos + (spot - startPos) * (moveTime > 0 ? Math::Clamp01(moveTimer / moveTime) : 1));
      if (moveTimer >= moveTime) {
        moveTimer = 0;
        Object().SetPosition(spot);
        SetReadyState();
      }
      break;
    }
    case BasketballAnimalState::InAir:
      if (HasLanded()) RemoveFromStage();
      break;
    case BasketballAnimalState::RemoveFromScreen:
      moveTimer += step;
      // HasLanded comes first so that its clock runs on every step, even before moveTimer is due.
      // RemoveFromStage cleared that clock, so a creature stuck on the rim lies there for two
      // seconds in flight and about two more here.
      if (HasLanded() && moveTimer > FALLING_SEQUENCE_DURATION) {
        moveTimer = 0;
        MoveFromScreen();
      }
      break;
    case BasketballAnimalState::AddToRow:
      // IncreaseGameLevel clears isRewardTaken, so the level rises once per score: on landing, or
      // at the latest when the two seconds are over.
      if (IsOnGround() && isRewardTaken) IncreaseGameLevel();
      moveTimer += step;
      if (moveTimer > FALLING_SEQUENCE_DURATION) {
        // Still caught in the net: the level goes on all the same.
        if (isRewardTaken) IncreaseGameLevel();
        moveTimer = 0;
        GoToTarget();
      }
      break;
    case BasketballAnimalState::MoveOffScreen:
      moveTimer += step;
      Object().SetPosition(startPos +
                           (screenRightPos - startPos) * (moveTime > 0 ? Math::Clamp01(moveTimer / moveTime) : 1));
      if (moveTimer >= moveTime) {
        moveTimer = 0;
        // It left on the right, and is put back on the left out of sight, ready to walk in again.
        Object().SetPosition(beginPos);
        RemovedFromStage();
      }
      break;
    default: break;
  }
}

void BasketballPlayer::RemoveFromStage() {
  isRewardTaken = false;
  moveTimer = 0;
  restingTime = 0;
  // Set before the event, so listeners already find the creature in RemoveFromScreen.
  state = BasketballAnimalState::RemoveFromScreen;
  OnRemoveFromStage.Raise(*this);
}

void BasketballPlayer::IncreaseGameLevel() {
  isClearShot = isRewardTaken = false;
  OnLevelIncrease.Raise(*this);
}

void BasketballPlayer::MoveFromScreen() {
  isRewardTaken = false;
  startPos = {Object().Position().x, target->Position().y, Object().Position().z};
  ResetVelocity();
  SetAnimalMaterial();
  SetWalkMode();
  PlayWalk(false);
  moveTime = std::abs(startPos.x - screenRightPos.x) / WALK_SPEED;
  moveTimer = 0;
  // The shadow normally returns on touching the ground. A flier that came to rest on the rim never
  // touched it, so it is shown here as well.
  shadow->Show(true);
  state = BasketballAnimalState::MoveOffScreen;
  OnMoveFromScreen.Raise();
}

void BasketballPlayer::RemovedFromStage() {
  ResetVelocity();
  isRewardTaken = false;
  rb->SetInterpolate(false);
  Object().SetPosition(beginPos);
  state = BasketballAnimalState::Removed;
}

void BasketballPlayer::OnCollisionEnter(const Collision& collision) {
  const std::string& name = collision.other.Object().Name();
  // Read once at the top, so the board, rim and ball sounds all judge the same state. Board and
  // rim count only in flight; the ball sound also plays for bounces after a score or a miss.
  const bool flying = state == BasketballAnimalState::InAir;
  if (flying && name == BOARD_NAME) {
    PlaySoundAt(*this, MinigameSounds::WoodBoardhit);
  } else if (flying && name == RIM_NAME) {
    PlaySoundAt(*this, MinigameSounds::BasketballHitRim);
    if (const Ref<Rigidbody> hoop = collision.other.AttachedBody())
      hoop->AddExplosionForce(RIM_PUSH_FORCE, Object().Position(), RIM_PUSH_RADIUS);
  }
  if (flying || state == BasketballAnimalState::RemoveFromScreen || state == BasketballAnimalState::AddToRow)
    PlaySoundAt(*this, MainRoomToysSounds::BallHit);
  if (name != GROUND_NAME) return;
  Vec3 place = Object().Position();
  // Brings the creature from the flight plane back to the walking plane, before the puff is placed
  // from its position.
  place.z = WALK_Z;
  Object().SetPosition(place);
  shadow->Show(true);
  if (!std::exchange(spawnPoofParticles, false)) return;
  PlaySoundAt(*this, AnimalSounds::AnimalDrop);
  if (poofFX) Instantiate(poofFX, {.position = Object().Position() + POOF_OFFSET});
}

void BasketballPlayer::OnTriggerEnter(Collider& other) {
  const std::string& name = other.Object().Name();
  if (name == BASKET_LARGE_NAME) {
    // Only notes the first half of a score. The reward trigger counts just when this flag is
    // already set and the creature is in flight, and leaving InAir at once keeps a second touch
    // from scoring again.
    isClearShot = true;
  } else if (name == REWARD_NAME && state == BasketballAnimalState::InAir && isClearShot) {
    state = BasketballAnimalState::AddToRow;
    moveTimer = 0;
    isClearShot = false;
    isRewardTaken = true;
    OnClearShot.Raise(other.Object().Position());
  }
}

void BasketballPlayer::OnTriggerExit(Collider& other) {
  if (state != BasketballAnimalState::InAir || other.Object().Name() != CANNON_NAME) return;
  Vec3 place = Object().LocalPosition();
  // The position along z is frozen in cannon mode, so the depth set here holds for the rest of the
  // flight.
  place.z = FLIGHT_Z;
  Object().SetLocalPosition(place);
}

// The cheerleaders.

BasketballAnimalAnimationListBase& BasketballCheerleader::AnimationList() const { return *animList; }

bool BasketballCheerleader::IsReady() const { return Object().IsActiveInHierarchy() && animList->IsInitialized(); }

void BasketballCheerleader::Init() {
  BasketballAnimalBase::Init();
  canPlayIdleSounds = true;
  // Kept as the fixed home for the throw's walk, so that out and back are both measured from it
  // and repeated throws don't drift.
  initialPosition = Object().LocalPosition();
  PlayRandomIdleAnimation();
}

std::string BasketballCheerleader::GetSkin() const {
  return position == CheerleaderPositions::Middle ? "cheerleader2" : "cheerleader1";
}

// Queues one round of idle and a random dance, and the dance's end calls this again, which keeps
// the dancing going without a timer.
void BasketballCheerleader::PlayRandomIdleAnimation() {
  if (!IsReady() || animList->IdleAnimations().empty()) return;
  const CheerleaderSpineAnimation& dance = Random::Pick(animList->IdleAnimations());
  const Ref<TrackEntry> idle = Actions().AddToPlaySequence(animList->Idle(), true);
  // Delayed by the length of the idle queued ahead of the dance, so the sound falls with the dance
  // and not before it.
  if (dance.hasSound && canPlayIdleSounds) StartRoutine(PlayIdleSound(idle->Duration()));
  const Ref<TrackEntry> next = Actions().AddToPlaySequence(dance.animation, true);
  next->completed.Add(this, [this] { PlayRandomIdleAnimation(); });
}

Routine BasketballCheerleader::PlayIdleSound(float delay) {
  co_await Seconds(delay);
  SoundController::Instance().PlayMinigameSpatialSoundOnce(MinigameSounds::BasketballCheerleaderIdle,
                                                           {.isSpatial = true, .positionX = 0});
}

// The calm face after a while, and then the dances again.
void BasketballCheerleader::QueueNeutralThenIdle() {
  Actions().AddToPlaySequence(animList->Neutral(),
                              {.owner = this, .startCallback = [this] { PlayRandomIdleAnimation(); }},
                              RandomNeutralDelay(), true);
}

void BasketballCheerleader::PlaySadAnimation() {
  if (!IsReady() || animList->SadAnimations().empty()) return;
  ResetEmotion();
  Actions().PlayAnimation(animList->Idle(), true);
  PlayThenIdle(Random::Pick(animList->SadAnimations()).animation);
  QueueNeutralThenIdle();
}

void BasketballCheerleader::PlayHappyAnimation(bool playThrowAnimation) {
  if (!IsReady()) return;
  ResetEmotion();
  if (!playThrowAnimation) {
    if (animList->HappyAnimations().empty()) return;
    const CheerleaderSpineAnimation& happy = Random::Pick(animList->HappyAnimations());
    PlayThenIdle(happy.animation, happy.isLooping);
    QueueNeutralThenIdle();
    return;
  }
  // The middle one doesn't walk. She waits as long as the other two take to reach their places, so
  // all three throw together.
  if (position == CheerleaderPositions::Middle) {
    throwAnimationRoutine.Stop();
    throwAnimationRoutine = StartRoutine(PlaySpecialThrowAnimationDelayed());
    return;
  }
  const bool isLeft = position == CheerleaderPositions::Left;
  Actions().PlayAnimation((isLeft ? animList->WalkRightAnimation() : animList->WalkLeftAnimation()).animation, true);
  // Left walks right and right walks left, both towards the middle: from a local x of -2, the left
  // one goes to -1.55 and 0.25 up.
  const Vec3 out =
      initialPosition + Vec3(isLeft ? WALK_TARGET_POSITION_X : -WALK_TARGET_POSITION_X, WALK_TARGET_POSITION_Y, 0);
  // A walk still under way from an earlier throw would otherwise pull against this one.
  Tween::CancelAll(Object());
  Tween::MoveLocal(Object(), out, WALK_ANIMATION_DURATION)
      .OnComplete(this, &BasketballCheerleader::PlaySpecialThrowAnimation);
}

void BasketballCheerleader::PlaySpecialThrowAnimation() {
  // Stops a return still waiting from the last throw, so only one walk home is pending.
  throwAnimationRoutine.Stop();
  PlaySoundOfKind(MinigameSounds::BasketbalCheerleaderThrow);
  PlayThenIdle(animList->SpecialThrowAnimation().animation);
  throwAnimationRoutine = StartRoutine(ReturnToInitialPosition());
}

Routine BasketballCheerleader::PlaySpecialThrowAnimationDelayed() {
  co_await Seconds(WALK_ANIMATION_DURATION);
  PlaySoundOfKind(MinigameSounds::BasketbalCheerleaderThrow);
  const SpineAni& toss = animList->SpecialThrowAnimation().animation;
  PlayThenIdle(toss);
  if (fxConfetti) {
    Instantiate(fxConfetti, {.parent = Object(), .position = Object().Position()});
    PlaySoundOfKind(AnimalSounds::AnimalEggAppear, {.volume = 0.5f});
  }
  // Goes on slightly before the toss ends, so a toss of one second is followed after 0.85.
  // ReturnToInitialPosition uses the same lead.
  co_await Seconds(toss.Duration() - 0.15f);
  PlayHappyAnimation(false);
}

Routine BasketballCheerleader::ReturnToInitialPosition() {
  co_await Seconds(animList->SpecialThrowAnimation().animation.Duration() - 0.15f);
  const bool isLeft = position == CheerleaderPositions::Left;
  // The walk home faces the opposite way to the walk out in PlayHappyAnimation.
  Actions().PlayAnimation((isLeft ? animList->WalkLeftAnimation() : animList->WalkRightAnimation()).animation, true);
  Tween::MoveLocal(Object(), initialPosition, WALK_ANIMATION_DURATION).OnComplete(this, [this] {
    PlayHappyAnimation(false);
  });
}

// The referee.

BasketballAnimalAnimationListBase& BasketballReferee::AnimationList() const { return *animList; }

bool BasketballReferee::IsReady() const { return Object().IsActiveInHierarchy() && animList->IsInitialized(); }

void BasketballReferee::PlayHappyAnimation() {
  if (!IsReady() || animList->HappyAnimations().empty()) return;
  ResetEmotion();
  Actions().PlayAnimation(Random::Pick(animList->HappyAnimations()).animation);
  Actions().AddToPlaySequence(animList->Neutral(), true);
  Actions().AddToPlaySequence(animList->Idle(), true);
  PlaySoundOfKind(AnimalSounds::AnimalYaaYY);
}

void BasketballReferee::PlayWhistleAnimation() {
  // There is a single whistle animation and no list to pick from, so readiness is the only check
  // needed.
  if (!IsReady()) return;
  ResetEmotion();
  Actions().PlayAnimation(animList->YellowCard().animation);
  Actions().AddToPlaySequence(animList->Idle(), true);
  PlaySoundOfKind(MinigameSounds::BasketballReferee);
  Actions().AddToPlaySequence(animList->Neutral(), true);
}
