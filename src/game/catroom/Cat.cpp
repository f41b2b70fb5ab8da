/*
 * Runs the cat as a state machine: SwitchToNewState draws the next state, OnStateStart plays what
 * belongs to it, and OnUpdateHook does the work of each frame. A walk to a toy goes from the
 * trigger through the destination listeners to EquipPendingToy. Its progress is held in pendingToy
 * and equippingToy, which ClearToyWalk resets when something else takes over. The last kept sound
 * stays in catSoundSource, so that a touch or a happy animation can stop it.
 */
#include "game/catroom/Cat.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/catroom/CatAnimationsList.h"
#include "game/catroom/CatRoomToy.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/core/visuals/ScaleByZ.h"
#include "game/creatures/MindBubble.h"

REGISTER(Cat)

using enum AnimalState;

namespace {

constexpr float DROP_STEP = 3;
constexpr float TOY_STOP_SHORT = 1.5f;
constexpr float TOY_WALK_DEPTH = 1;
constexpr float TOY_WALK_SPEED = 2;
constexpr float TOY_JUMP_TIME = 0.47f;
constexpr float RUN_CHANCE_FALL = 1.4f;
constexpr float HUNGRY_ICON_SIZE = 90;
constexpr float NOD_CHANCE = 0.2f;
constexpr float SHEEP_DELAY_AFTER_FALLING_ASLEEP = 1.5f;
constexpr float LANDING_MIX = 0.25f;
constexpr int MEOW_EVERY = 3;

}  // namespace

void Cat::Init(Vec2 bounds, Ref<Camera> camera, Asset<CatRoomSoundListData> sounds) {
  CatRoomAnimalBase::Init(bounds, camera);
  soundList = std::move(sounds);
  InitCoat();
}

void Cat::SetDataAndInitAnimations() { animController = animList->Init(); }

// The skeleton faces left at a positive x scale and is mirrored to face right; FlipToDirection
// writes the same convention.
Direction Cat::CatDirection() const { return skeletonParent->LocalScale().x > 0 ? Direction::Left : Direction::Right; }

bool Cat::CanEquipToy() const { return !IsAnyOf(State(), {Running, GetBackUp, MidAir, InBed, Dragging, InToy}); }

// With keep, the source replaces catSoundSource and can be stopped later; without it, the sound is
// not tracked here.
void Cat::PlaySound(CatRoomSounds sound, bool keep, float pitch) {
  if (!soundList) return;
  Ref<AudioSource> source;
  SoundListDataExtensions::TryPlaySpatialSound(soundList, sound, source, Object().Position().x, {.customPitch = pitch});
  if (keep) catSoundSource = source;
}

// Choices.

void Cat::SwitchToNewState() {
  if (equippingToy) return;
  const float r = Random::Value();
  if (State() == Running) {
    // Another run follows with a chance that is divided by 1.4 each time: 0.95, then about 0.68,
    // then about 0.48. The walk that ends the series restores 0.95.
    if (r > 1 - runSequnceLikelyhood) {
      SetRunstate();
      runSequnceLikelyhood /= RUN_CHANCE_FALL;
    } else {
      SetWalkstate(false);
      runSequnceLikelyhood = RUN_SEQUENCE_CHANCE;
    }
    return;
  }
  // The second draw is independent of the first. With thresholds of, say, 0.1 and 0.6, the cat
  // gets hungry in 10% of cases, moves in 54% and rests in 36%.
  if (r < activeStateThreshold) {
    SetState(Hungry);
  } else if (Random::Value() < idleStateThreshold) {
    // On the way to a toy the resting states are not drawn, so the current state then stays.
    SelectRandomState({Walking, Running});
  } else if (!IsGoingToToy()) {
    SelectRandomState({Waiting, Talking});
  }
}

void Cat::SetRunstate() {
  const float x = Object().Position().x;
  const bool facesLeft = CatDirection() == Direction::Left;
  std::vector<Vec2> shuffled = pointsOfInterest;
  Random::Shuffle(shuffled);
  std::vector<Vec2> candidates;
  for (const Vec2& point : shuffled) {
    // Accepts only points behind the cat, which makes successive runs go to and fro. At x 0 facing
    // left, the default points leave those at 4.8, 0.3, 1.3, 9.5 and 4.
    if (facesLeft ? point.x > x : point.x < x) candidates.push_back(point);
  }
  // With no point behind it, the cat runs to the origin.
  destination = candidates.empty() ? Vec2(0) : Random::Pick(candidates);
  SetState(Running);
}

Vec2 Cat::GetNewDestination(bool wasDropped) {
  if (wasDropped) {
    // A dropped cat walks 3 units the way it faces, within walkBounds, whose x and y are the
    // lowest and highest x. With bounds of -8 and 8, facing left from -1 leads to -4, and from -7
    // to -8. The depth comes from the first point, so the list must not be empty.
    const float x = Object().Position().x + (CatDirection() == Direction::Left ? -DROP_STEP : DROP_STEP);
    return {Math::Clamp(x, walkBounds.x, walkBounds.y), pointsOfInterest.front().y};
  }
  std::vector<Vec2> others;
  for (const Vec2& point : pointsOfInterest) {
    // Leaves out the current destination so that the next walk leads elsewhere; if no other point
    // exists, the destination stays.
    if (point != destination) others.push_back(point);
  }
  return others.empty() ? destination : Random::Pick(others);
}

// States.

void Cat::OnStateStart(AnimalState newState, AnimalState oldState) {
  CatRoomAnimalBase::OnStateStart(newState, oldState);
  const CatAnimationsData& anims = animList->AnimationsData();
  // Walking changes the track's speed, so it goes back to normal before the new state sets its
  // own.
  animList->MainTrack()->setTimeScale(1);
  switch (newState) {
    case Walking:
      FlipToDirection(destination.x);
      animList->MainTrack()->setTimeScale(moveMultiplier * 1.5f);
      animController->PlayAnimation(anims.walk, true);
      break;
    case Running: {
      FlipToDirection(destination.x);
      const Ref<TrackEntry> entry = animController->PlayAnimation(anims.run, true);
      // The footsteps are played by the run animation's keyed events and so keep time with the
      // feet.
      entry->keyed.Add(this, [this](const std::string&) { PlaySound(CatRoomSounds::CatFootsteps, false, 1); });
      break;
    }
    case Waiting:
      animController->PlayAnimation(Random::Value() > 0.5f ? anims.idleSitting : anims.idleStanding, true);
      break;
    case Dragging:
      // OnTouch raises the counter. If four drags find it at 0, 1, 2 and 3, the first and the
      // fourth meow, and each meow starts the count again.
      if (catTapCounter % MEOW_EVERY == 0) {
        catTapCounter = 0;
        PlaySound(CatRoomSounds::CatMeow, false);
      }
      animController->PlayAnimation(anims.inAir02, true);
      break;
    case GetBackUp:
      animController->PlayAnimation(anims.jumpInAir, false);
      animController->AddToPlaySequence(anims.inAir02, true);
      break;
    case Talking:
      PlaySound(CatRoomSounds::CatTalk, true);
      animController->PlayAnimation(anims.interactionTalk, true);
      break;
    // The cat has arrived, so touches and state choices, held back during the jump, are let
    // through again.
    case InToy: equippingToy = false; break;
    case Sleeping: {
      // WakeUp brings the flies back under the same threshold.
      if (DirtAmount() >= FLIES_ANIM_SHOW_THRESHOLD) FadeFlies(FliesAmount(), 0);
      animController->PlayAnimation(anims.fallAsleep, false)->SetMixDuration(SLEEP_ANIM_MIX_DURATION);
      animController->AddToPlaySequence(Random::Pick(animList->SleepAnimations()), true)
          ->SetMixDuration(SLEEP_ANIM_MIX_DURATION);
      // A wait left from an earlier sleep would otherwise switch the animation too soon.
      sheepTweenId.Cancel();
      // The sheep come 1.5 seconds after the cat has fallen asleep: with a fallAsleep of 2
      // seconds, 3.5 seconds after this state starts.
      sheepTweenId =
          Tween::Wait(this, anims.fallAsleep.Duration() + SHEEP_DELAY_AFTER_FALLING_ASLEEP).OnComplete(this, [this] {
            animController->PlayAnimation(animList->AnimationsData().sleepSheepIdle, true);
          });
      break;
    }
    case StopForFood:
      // Drops the toy's listeners, or reaching a later destination could still start the jump.
      ClearToyWalk();
      animController->PlayAnimation(anims.idleStanding, true);
      break;
    case WaitingForFood: animController->PlayAnimation(anims.idleStanding, true); break;
    case Hungry:
      PlaySound(CatRoomSounds::CatMeow, false);
      if (mindBubble && !communicationIcons.empty()) {
        mindBubble->ShowCustomIcon(Random::Pick(communicationIcons), HUNGRY_ICON_SIZE, 0);
      }
      animController->PlayAnimation(anims.idleSitting, true);
      break;
    default: break;
  }
}

void Cat::OnStateEnd(AnimalState oldState) {
  CatRoomAnimalBase::OnStateEnd(oldState);
  if (oldState == Eating && mindBubble) mindBubble->Show(MindBubbleState::Heart, 0);
}

void Cat::OnUpdateHook() {
  CatRoomAnimalBase::OnUpdateHook();
  if (State() == Walking && !IsGoingToToy() && !equippingToy) {
    const float x = Object().Position().x;
    const Direction facing = CatDirection();
    // Turns the cat round when its destination lies behind it; a walk to a toy is left out by the
    // test above.
    if ((facing == Direction::Right && destination.x < x) || (facing == Direction::Left && destination.x > x)) {
      FlipToDirection(destination.x);
    }
  }
  TryRemovePartialWashSkin();
  // In a toy or asleep, neither the dirt nor its cooldown is updated; the removal of a partial
  // wash above still runs.
  if (State() != InToy && State() != Sleeping) {
    TryUpdateDirtSkin();
    UpdateDirtyStateCooldown();
  }
  if (State() == InToy && touch && touch->gesture == TouchGesture::Swipe && activeToy &&
      activeToy->CanRemoveAnimalManually()) {
    activeToy->BeginRemove();
    // Forgotten at once, so that one swipe does not begin the removal again in the next frame.
    touch = nullptr;
  }
}

// Touches and meetings.

void Cat::OnTouch(const SharedTouch& newTouch) {
  if (equippingToy) return;
  // In a toy the touch skips the usual handling and is only remembered, for OnUpdateHook to see
  // whether it becomes a swipe.
  if (State() != InToy) {
    if (const Ref<SoundController> sounds = SoundController::Current()) sounds->StopAudioSource(catSoundSource);
    ClearToyWalk();
    runSequnceLikelyhood = RUN_SEQUENCE_CHANCE;
    CatRoomAnimalBase::OnTouch(newTouch);
    OnCatTouch.Raise();
    catTapCounter++;
  }
  touch = newTouch;
}

void Cat::TryCancelInteraction() {
  if (State() == ShowAffection) SetState(Waiting);
}

void Cat::OnAnimalCollision(Direction otherAnimalDirection, float collisionAngle) {
  if (affectionTimer < affectionTime || equippingToy || State() == Eating) return;
  // Angles within the range, both ends included, cause no reaction; the cat responds only to those
  // outside it.
  if (collisionAngle >= MIN_INTERACTION_ANGLE && collisionAngle <= MAX_INTERACTION_ANGLE) return;
  ClearToyWalk();
  // OnStateStart has no animation for ShowAffection, so it is chosen below, after the state is
  // set.
  SetState(ShowAffection);
  FlipToDirection(otherAnimalDirection);
  const CatAnimationsData& anims = animList->AnimationsData();
  if (Random::Value() > 1 - NOD_CHANCE) {
    PlaySound(CatRoomSounds::CatNod, true);
    animController->PlayAnimation(anims.interactionNod, false);
  } else {
    animController->PlayRandomAnimation(animList->ActionOnCollisionEmotions(), false);
    PlaySound(CatRoomSounds::CatHappy01, true);
  }
  animController->AddToPlaySequence(anims.idleSitting, true);
}

void Cat::PlayHappyAfter(bool first) {
  const CatAnimationsData& anims = animList->AnimationsData();
  // The sound hangs on the start of the queued animation, not on this call. It therefore begins
  // with the movement, after stopping the kept sound of whatever came before.
  animController->AddToPlaySequence(first ? anims.happy01 : anims.happy02,
                                    {.owner = this, .startCallback = [this, first] {
                                       if (const Ref<SoundController> sounds = SoundController::Current()) {
                                         sounds->StopAudioSource(catSoundSource);
                                       }
                                       PlaySound(first ? CatRoomSounds::CatHappy01 : CatRoomSounds::CatHappy02, true);
                                     }});
}

void Cat::OnPet(Direction direction) { PlaySyncedScene(direction, true); }

void Cat::OnFawn(Direction direction) { PlaySyncedScene(direction, false); }

// The visitor pets or fawns on it: it turns to the visitor, enjoys it and is happy after.
void Cat::PlaySyncedScene(Direction direction, bool pet) {
  ClearToyWalk();
  FlipToDirection(direction);
  SetState(ShowAffection);
  timer = 0;
  const CatAnimationsData& animations = animList->AnimationsData();
  // This replaces what is playing, so it has to come before the queued entries: the scene, the
  // happy animation, then sitting in a loop.
  animController->PlayAnimation(pet ? animations.interactionPet : animations.interactionFawn, false);
  PlayHappyAfter(pet);
  animController->AddToPlaySequence(animations.idleSitting, true);
  // Kept, so that the start of the happy animation can stop it.
  PlaySound(pet ? CatRoomSounds::CatPet : CatRoomSounds::CatFawn, true);
}

// Toys.

void Cat::OnTriggerEnterHook(Collider& other) {
  CatRoomAnimalBase::OnTriggerEnterHook(other);
  // A cat already bound for one toy ignores the zones of others.
  if (pendingToy || IsAnyOf(State(), {Running, Dragging, GetBackUp, InToy, MidAir, InBed})) return;
  if (!other.Object().HasTag("CatRoomToy")) return;
  const Ref<CatRoomToy> toy = other.Object().GetComponentInParent<CatRoomToy>();
  if (!toy) return;
  pendingToy = toy;
  TryWalkToAndEquipToy(*toy);
}

void Cat::TryWalkToAndEquipToy(CatRoomToy& toy) {
  float x = toy.ToySnapPosition().x;
  const float catX = Object().Position().x;
  // Stops short on its own side, by the difference of the distances from the middle of the room.
  const float d = std::abs(std::abs(x) - std::abs(catX));
  // From x 1 to a toy at 5 the difference is 4, so the cat stops at 3.5. From -4 it is only 1, so
  // the cat walks all the way to 5.
  if (d > TOY_STOP_SHORT) x += catX < x ? -TOY_STOP_SHORT : TOY_STOP_SHORT;
  SetWalkstate(false, x, TOY_WALK_DEPTH);
  SetMoveSpeedMult(TOY_WALK_SPEED);
  pendingToy = &toy;
  // Listeners of an earlier walk must go first, or one arrival would equip more than once.
  ClearDestinationReachedListeners();
  OnDestinationReached.Add(this, [this] { EquipPendingToy(); });
  // Set before the state switches on arrival, so that SwitchToNewState finds the flag and picks
  // nothing over the jump.
  OnDestinationReachedBeforeStateSwitch.Add(this, [this] { equippingToy = true; });
}

void Cat::EquipPendingToy() {
  ClearDestinationReachedListeners();
  if (!pendingToy) {
    AbandonToyWalk();
    return;
  }
  DoJump(true);
  // The toy stays pending during the jump, so that ClearToyWalk can call it off by emptying
  // pendingToy.
  Tween::Wait(this, TOY_JUMP_TIME).OnComplete(this, [this] {
    const Ref<CatRoomToy> toy = pendingToy;
    pendingToy = nullptr;
    // Someone else has taken the cat out of this walk meanwhile, and said what it does now.
    if (!toy) return;
    toy->EquipToy(*this, false);
    // A toy that is not ready for it (one still growing out of its box) leaves it outside.
    if (State() != InToy) AbandonToyWalk();
  });
}

void Cat::ClearToyWalk() {
  ClearDestinationReachedListeners();
  pendingToy = nullptr;
  equippingToy = false;
}

void Cat::AbandonToyWalk() {
  ClearToyWalk();
  SetWalkstate(false);
}

void Cat::TryEquipItem(Collideable& collideable) {
  if (const Ref<CatRoomToy> toy = collideable.GetTouchable().As<CatRoomToy>()) toy->EquipToy(*this, false);
}

void Cat::DoJump(bool isLong) {
  const CatAnimationsData& anims = animList->AnimationsData();
  if (isLong) {
    animController->PlayAnimation(anims.jumpBegin, false);
    animController->AddToPlaySequence(anims.jumpInAir, false);
    animController->AddToPlaySequence(anims.jumpEnd, false);
  } else {
    animController->PlayAnimation(anims.washJumpLeft, false);
  }
  animController->AddToPlaySequence(anims.idleSitting, false);
}

void Cat::LandFromJump(bool playFx) {
  animController->PlayAnimation(animList->AnimationsData().idleSitting, true)->SetMixDuration(LANDING_MIX);
  if (playFx) PlayPoofFx();
}

void Cat::FlipToDirection(Direction direction) {
  const Vec3 scale = skeletonParent->LocalScale();
  // The x scale becomes exactly 1 or -1, so another width set on skeletonParent would be lost; y
  // and z are kept.
  skeletonParent->SetLocalScale({direction == Direction::Left ? 1.f : -1.f, scale.y, scale.z});
}

void Cat::FlipToDirection(float xTarget) {
  // A target at the cat's own x counts as left.
  FlipToDirection(xTarget > Object().Position().x ? Direction::Right : Direction::Left);
}

void Cat::PlayWithScratcher(bool firstInteraction) {
  const CatAnimationsData& anims = animList->AnimationsData();
  // play02 comes up in about 33% of cases. The rest is play01 on a first interaction, and later is
  // split evenly between play01 and play04.
  const CatSpineAni& play = Random::Value() > 0.33f
                                ? (Random::Value() > 0.5f || firstInteraction ? anims.play01 : anims.play04)
                                : anims.play02;
  animController->PlayAnimation(play, false);
  FlipToDirection(Direction::Right);
  animController->AddToPlaySequence(anims.idleSitting, true);
}

void Cat::PlayOnCatTree() {
  animController->PlayAnimation(animList->AnimationsData().play03Transition, false);
  animController->AddToPlaySequence(animList->AnimationsData().play03, true);
}

void Cat::WaitOnCatTree() { animController->PlayAnimation(animList->AnimationsData().idleSitting, true); }

void Cat::LandOnCatTreePlatform(const std::vector<std::pair<float, float>>& timings) {
  if (!pivot) return;
  float delay = 0;
  for (size_t step = 0; step < std::min<size_t>(timings.size(), 4); ++step) {
    // Each move waits for the sum of the earlier durations, so they run one after another:
    // durations of 0.2 and 0.3 start at 0 and 0.2 seconds. Steps after the fourth are ignored.
    Tween::MoveLocalY(*pivot, timings[step].first, timings[step].second).Delay(delay);
    delay += timings[step].second;
  }
}

float Cat::Dance(CatDanceType type) {
  const CatAnimationsData& anims = animList->AnimationsData();
  const CatSpineAni& dance = type == CatDanceType::Slow   ? anims.interactionDance
                             : type == CatDanceType::Fast ? anims.interactionJump
                                                          : Random::Pick(animList->DanceAnimations());
  // The dance loops until something else is played; the returned end lets the caller time that.
  return animController->PlayAnimation(dance, true)->AnimationEnd();
}

// Food and sleep.

void Cat::OnEatFood(CatFoodType food) {
  OnEatFoodItem.Raise();
  const CatAnimationsData& anims = animList->AnimationsData();
  const CatSpineAni& eat = food == CatFoodType::Water   ? anims.drink
                           : food == CatFoodType::Snack ? anims.eatCookie
                                                        : anims.eatFood;
  animController->PlayAnimation(eat, false);
  PlaySound(food == CatFoodType::Water   ? CatRoomSounds::CatDrinkWater
            : food == CatFoodType::Snack ? CatRoomSounds::CatEatCookie
                                         : CatRoomSounds::CatEatFood,
            false, 0);
  const bool first = Random::Value() < 0.5f;
  PlayHappyAfter(first);
  // Covers the meal and 90% of the happy animation: 2 seconds of eating and 1 of joy give 2.9.
  waitTime = (first ? anims.happy01 : anims.happy02).Duration() * 0.9f + eat.Duration();
}

void Cat::WakeUp() {
  if (DirtAmount() >= FLIES_ANIM_SHOW_THRESHOLD) {
    ShowFlies();
    FadeFlies(0, 1);
  }
  // A cat woken early must not have the sheep animation start over its waking.
  sheepTweenId.Cancel();
  PlaySound(CatRoomSounds::CatSleepEnd, false, 0);
  animController->PlayAnimation(animList->AnimationsData().sleepSheepDisappear, false);
  StartRoutine(WakeUpSequence());
}

Routine Cat::WakeUpSequence() {
  const CatAnimationsData& anims = animList->AnimationsData();
  animController->PlayAnimation(anims.wakeUp, false)->SetMixDuration(SLEEP_ANIM_MIX_DURATION);
  co_await Seconds(anims.wakeUp.Duration());
  animController->PlayAnimation(anims.idleSitting, true);
  co_await Seconds(1);
  // Listeners hear of the waking only once the cat has sat for a second: with a wakeUp of 2
  // seconds, 3 seconds after the sequence starts.
  OnCatWakeUp.Raise();
}
