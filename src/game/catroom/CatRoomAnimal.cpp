/*
 * Turns the states of CatRoomAnimalBase into animations, sounds and meetings with the cat, and
 * replaces the base's choice of destination and next state. Init must run first: it stores the
 * cat, creates the animation controller and enters the first state. After that the base drives the
 * visitor through the overridden hooks, while the cat's events and outside calls can push it into
 * other states. When the cat lands in a toy, a routine starts a walk and leaves a listener for its
 * end, and that listener picks the reaction if the cat is still there.
 */
#include "game/catroom/CatRoomAnimal.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomToy.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/visuals/ScaleByZ.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/skins/AnimalsMasksManager.h"
#include "game/skins/CustomizationSkinsManager.h"

REGISTER(CatRoomAnimal)

using enum AnimalState;

namespace {

// Rolled for each new destination: the visitor heads for the cat when Random::Value() is above
// 0.55, provided the cat's state allows it.
constexpr float TOWARDS_CAT_CHANCE = 0.45f;
constexpr float TOY_WALK_SPEED = 2;
constexpr float TOY_WALK_QUIET = 2;
constexpr float SLEEP_SOUND_DELAY = 1.5f;
// The local height the pivot sinks to in StartSleep. WakeUp brings it back to 0, so 0 must be the
// pivot's resting height.
constexpr float SLEEP_SINK = -0.2f;
constexpr float PET_SOUND_DELAY = 3.4f;
constexpr float FAWN_SOUND_DELAY = 1.4f;
// Replaces the 3 seconds that the base gives to Talking, for the petting and fawning scenes only.
constexpr float SYNCED_TALK_TIME = 5;
// Well above the base's standstill speed of 0.01, so a visitor that still creeps along an obstacle
// at 0.05 counts as blocked.
constexpr float BLOCKED_SPEED = 0.1f;

void PlayAnimal(AnimalSounds sound, SoundSettings settings = {}) {
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayAnimalSound(sound, settings);
}

}  // namespace

// The cat and the kind are stored before the base's Init, because that call already enters Waiting
// and so runs this class's OnStateStart.
void CatRoomAnimal::Init(AnimalTypes kind, Vec2 bounds, Ref<Camera> camera, Ref<Cat> theCat,
                         Ref<CustomizationSkinsManager> skins) {
  if (skins) skins->InitializeAnimalItemSkins(kind);
  cat = theCat;
  animalType = kind;
  CatRoomAnimalBase::Init(bounds, camera);
  if (mask) {
    const Asset<Sprite> picture = AnimalsMasksManager::Instance().TryLoadMask(kind);
    if (picture && maskRenderer) {
      maskRenderer->SetSprite(picture);
      mask->SetActive(true);
    }
  }
  // OnEnable may have run while there was no cat yet, in which case it subscribed nothing. This
  // call makes up for it, and the subscribed flag keeps the handler from being added twice.
  Subscribe();
  if (skins) skins->SetCustomizationSkinOrDefault(kind, *skeletonAnimation);
}

void CatRoomAnimal::OnEnable() { Subscribe(); }
void CatRoomAnimal::OnDisable() { Unsubscribe(); }

void CatRoomAnimal::Subscribe() {
  if (!cat || subscribed) return;
  cat->OnEatFoodItem.Add(this, &CatRoomAnimal::ReactToCatEating);
  subscribed = true;
}

void CatRoomAnimal::Unsubscribe() {
  if (cat) cat->OnEatFoodItem.Remove(this, &CatRoomAnimal::ReactToCatEating);
  subscribed = false;
}

// Called by the base's Init before its first SetState: OnStateStart uses animController without a
// check, so it has to exist by then.
void CatRoomAnimal::SetDataAndInitAnimations() {
  skeletonAnimation->Advance(0);
  animController = animList->Init();
  const AnimalAnimationsData& anims = animList->AnimationsData();
  animController->PlayAnimation(anims.idle, true);
  animController->PlayAnimation(anims.neutral, true);
}

bool CatRoomAnimal::TakesOrders() const { return State() != Dragging && State() != GetBackUp; }

void CatRoomAnimal::SetStateFromOutside(AnimalState newState) {
  if (TakesOrders()) SetState(newState);
}

void CatRoomAnimal::SetWalkstateFromOutside(float customX, float customY) {
  if (TakesOrders()) SetWalkstate(false, customX, customY);
}

// Returns x and depth, the depth in the y of the result. There are three cases: away from the cat
// after a petting or fawning scene, towards the cat by chance, or a random point of the walking
// area.
Vec2 CatRoomAnimal::GetNewDestination(bool /*wasDropped*/) {
  const float x = Object().Position().x;
  Vec2 range = walkBounds;
  if (setDestinationInOppositeDirection) {
    // The flag counts for one destination only and is spent here, even if the caller then
    // overrides the result.
    setDestinationInOppositeDirection = false;
    const bool catOnLeft = cat && cat->Object().Position().x < x;
    // With bounds of -10 to 13.25, a visitor at 4 and the cat at 1 give a range of 5 to 13.25;
    // with the cat at 6 it is -10 to 4. Without a cat it goes left.
    range = catOnLeft ? Vec2(x + 1, walkBounds.y) : Vec2(walkBounds.x, x);
  } else if (cat && Random::Value() > 1 - TOWARDS_CAT_CHANCE &&
             !IsAnyOf(cat->State(), {Talking, InToy, Sleeping, MidAir, InBed})) {
    // Its height on the floor serves as the depth: the visitor goes to stand a little behind it.
    const Vec3 catPosition = cat->Object().Position();
    return {catPosition.x, catPosition.y};
  }
  return {Random::Range(range.x, range.y), Random::Range(WALK_AREA_Y_MIN, WALK_AREA_Y_MAX)};
}

// The base calls this when a walk ends, before it raises OnDestinationReached, so a listener there
// can still replace the state chosen here.
void CatRoomAnimal::SwitchToNewState() {
  if (Random::Value() > activeStateThreshold) {
    if (Random::Value() > idleStateThreshold) {
      SetState(Waiting);
    } else {
      SetState(Walking);
    }
  } else {
    // The enum name is needed here, because the member function ShowAffection hides the enumerator
    // that using enum brings in.
    SetState(AnimalState::ShowAffection);
  }
}

void CatRoomAnimal::OnAnimalCollision(Direction /*otherAnimalDirection*/, float collisionAngle) {
  // A cat that is held, falling or eating is not drawn into a talk, and a visitor in None is busy
  // watching a toy and must not be pulled out of it.
  if (!cat || IsAnyOf(cat->State(), {Dragging, GetBackUp, Eating}) || State() == None) return;
  // The angle is near 0 or 180 when the two stand side by side. Those meetings lead to a talk; the
  // ones between the two limits, such as one behind the other, do not.
  if (collisionAngle < MIN_INTERACTION_ANGLE || collisionAngle > MAX_INTERACTION_ANGLE) SetState(Talking);
}

void CatRoomAnimal::OnTouch(const SharedTouch& newTouch) {
  // While the cat is in a toy or asleep the visitor can't be picked up, so its watching or
  // sleeping goes on undisturbed.
  if (cat && IsAnyOf(cat->State(), {InToy, Sleeping, InBed})) return;
  CatRoomAnimalBase::OnTouch(newTouch);
  if (cat) cat->TryCancelInteraction();
  // Drops the pending toy reaction. Otherwise the walk that follows the landing would trigger it
  // on arrival, wherever that walk leads.
  ClearDestinationReachedListeners();
}

void CatRoomAnimal::TryCancelInteraction() {
  if (State() == None) {
    // SetState keeps the old destination, which after a toy reaction is the watching point. A
    // visitor still within 0.3 of it therefore arrives in the next update, and SwitchToNewState
    // chooses what follows.
    SetState(Walking);
  } else if (State() == Talking) {
    SetState(Waiting);
  }
}

void CatRoomAnimal::PlayAnimalDropSound() {
  PlayAnimal(AnimalSounds::AnimalDrop, {.isSpatial = true, .positionX = Object().Position().x});
}

void CatRoomAnimal::OnCollisionStayHook(const Collision& collision) {
  // The base goes first, as it may turn a landing into a walk; the test below then sees the new
  // state.
  CatRoomAnimalBase::OnCollisionStayHook(collision);
  if ((State() == Walking || State() == Running) && !IsGoingToGoal() && rb && rb->Speed() <= BLOCKED_SPEED) {
    SetWalkstate(false);
  }
}

void CatRoomAnimal::OnStateStart(AnimalState newState, AnimalState oldState) {
  // Undoes the playback speed of an earlier walk, which would otherwise carry over into idle and
  // the other movement animations.
  animList->TrackMovement()->setTimeScale(1);
  // Must precede the switch: for a walk the base sets start and draws moveMultiplier, and both are
  // read below.
  CatRoomAnimalBase::OnStateStart(newState, oldState);
  const AnimalAnimationsData& anims = animList->AnimationsData();
  switch (newState) {
    case Walking:
      // Steps keep pace with the walk: a multiplier of 1.2 plays the animation at 1.8 times its
      // speed.
      animList->TrackMovement()->setTimeScale(moveMultiplier * 1.5f);
      animController->PlayAnimation(
          anims.walkDirectional.GetDirectionAnimation(destination.x < start.x ? Direction::Left : Direction::Right),
          true);
      animController->PlayAnimation(anims.neutral, true);
      break;
    case Waiting:
      animController->PlayAnimation(anims.idle, true);
      animController->PlayRandomAnimation(animList->ActionCommunicationEmotions(), true);
      break;
    case Dragging:
      PlayAnimal(AnimalSounds::AnimalPickup, {.volume = 2});
      animController->PlayAnimation(anims.eyesClose, true);
      animController->PlayAnimation(anims.inTheAir, true);
      break;
    case MidAir: animController->PlayAnimation(anims.inTheAir, true); break;
    case Talking:
      ResetTrack(animList->TrackMovement());
      // Half of the meetings are a plain talk, a quarter petting and a quarter fawning, since
      // StartSyncedInteraction tosses once more.
      if (Random::Value() > 0.5f) {
        StartSyncedInteraction();
      } else {
        StartTalk();
      }
      break;
    case Sleeping: StartSleep(); break;
    case AnimalState::ShowAffection:
      animController->PlayAnimation(anims.idle, true);
      ShowAffection();
      break;
    default: break;
  }
}

void CatRoomAnimal::StartTalk() {
  PlayAnimal(AnimalSounds::AnimalConversation);
  const AnimalAnimationsData& anims = animList->AnimationsData();
  animController->PlayAnimation(anims.idle, true);
  animController->PlayAnimation(anims.talk, true);
  animController->AddToPlaySequence(anims.neutral, true);
}

void CatRoomAnimal::StartSyncedInteraction() {
  ResetTrack(animList->TrackEat());
  ResetTrack(animList->TrackEmotion());
  // Used up by the next GetNewDestination, so that the walk after the scene leads away from the
  // cat.
  setDestinationInOppositeDirection = true;
  const AnimalAnimationsData& anims = animList->AnimationsData();
  const bool pet = Random::Value() > 0.5f;
  const AnimalDirectionalAnimationData& scene = pet ? anims.petCatDirectional : anims.fawn;
  const bool catOnRight = cat && cat->Object().Position().x > Object().Position().x;
  // Both sides must be told opposite directions. With the visitor at 4 and the cat at 6, the
  // visitor plays Right and the cat is given Left.
  animController->PlayAnimation(scene.GetDirectionAnimation(catOnRight ? Direction::Right : Direction::Left), true);
  // The cat turns towards the visitor.
  if (cat) {
    const Direction towardsVisitor = catOnRight ? Direction::Left : Direction::Right;
    pet ? cat->OnPet(towardsVisitor) : cat->OnFawn(towardsVisitor);
  }
  animController->AddToPlaySequence(anims.laugh, true);
  PlayAnimal(AnimalSounds::AnimalHappy, {.delay = pet ? PET_SOUND_DELAY : FAWN_SOUND_DELAY});
  // The timer is restarted because entering Talking leaves it as it was, and a visitor that had
  // been Waiting brings its elapsed seconds along. The new waitTime has to be set after the base's
  // OnStateStart, which has just written 3.
  timer = 0;
  waitTime = SYNCED_TALK_TIME;
}

// Two independent tosses, a nod with or without a turn to the cat and then a laugh or the inLove
// animation, give four variants. It only plays them; the base's affectionTimer ends the state.
void CatRoomAnimal::ShowAffection() {
  const AnimalAnimationsData& anims = animList->AnimationsData();
  if (Random::Value() > 0.5f) {
    animController->PlayAnimation(anims.nod, true);
  } else {
    const bool catOnRight = cat && cat->Object().Position().x > Object().Position().x;
    animController->PlayAnimation(
        anims.nodDirectional.GetDirectionAnimation(catOnRight ? Direction::Right : Direction::Left), true);
    animController->AddToPlaySequence(anims.nod, true);
  }
  if (Random::Value() > 0.5f) {
    animController->AddToPlaySequence(anims.laugh, true);
  } else {
    animController->AddToPlaySequence(anims.inLove, false);
  }
  PlayAnimal(AnimalSounds::AnimalHappy);
}

// Handler of the cat's OnEatFoodItem. It goes through the outside gate, so a visitor that is held
// or falling ignores the meal.
void CatRoomAnimal::ReactToCatEating() { SetStateFromOutside(AnimalState::ShowAffection); }

void CatRoomAnimal::StartSleep() {
  if (sleepParticles) sleepParticles->Play();
  if (const Ref<SoundController> sounds = SoundController::Current()) {
    // The sound loops, so an earlier source is stopped before its reference is overwritten;
    // afterwards nothing here could stop it.
    sounds->StopAudioSource(sleepSource);
    sleepSource = sounds->PlayAnimalSound(
        AnimalSounds::AnimalSleeping,
        {.isSpatial = true, .positionX = Object().Position().x, .delay = SLEEP_SOUND_DELAY, .isLooping = true});
  }
  // The base has no case for Sleeping in OnStateStart, so the body is fixed here.
  SetKinematic(true);
  if (pivot) Tween::MoveLocalY(*pivot, SLEEP_SINK, 0.1f).Ease(EaseType::easeInQuad);
  const AnimalAnimationsData& anims = animList->AnimationsData();
  animController->PlayAnimation(anims.sitDirectional.left, true);
  animController->PlayAnimation(anims.neutral, true);
  animController->AddToPlaySequence(anims.eyesClose, true);
  // The base's update has no timer for Sleeping, so the visitor sleeps on until the cat's waking,
  // or another call from outside, ends it.
  if (cat) cat->OnCatWakeUp.Add(this, &CatRoomAnimal::WakeUp);
}

void CatRoomAnimal::WakeUp() {
  if (sleepParticles) sleepParticles->Stop();
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->StopAudioSource(sleepSource);
  sleepSource = nullptr;
  // Added again by each StartSleep, so it has to go here; otherwise the cat's next waking would
  // reach a visitor that is not asleep.
  if (cat) cat->OnCatWakeUp.Remove(this, &CatRoomAnimal::WakeUp);
  // Runs once the pivot is back at 0, so the visitor stays in Sleeping for those 0.15 seconds.
  // Without a pivot it runs at once.
  const auto stand = [this] {
    SetKinematic(false);
    SetState(Waiting);
  };
  if (pivot) {
    Tween::MoveLocalY(*pivot, 0, 0.15f).Ease(EaseType::easeOutCirc).OnComplete(this, stand);
  } else {
    stand();
  }
  const AnimalAnimationsData& anims = animList->AnimationsData();
  animController->PlayAnimation(anims.idle, true);
  animController->PlayAnimation(anims.happy, true);
  PlayAnimal(AnimalSounds::AnimalHappy);
}

// Watching the cat in a toy.

void CatRoomAnimal::StartBathReaction(Vec2 point) { StartRoutine(OnCatEnterToy(point, Reaction::Bath)); }
void CatRoomAnimal::StartSleepSequence(Vec2 point) { StartRoutine(OnCatEnterToy(point, Reaction::Bed)); }
void CatRoomAnimal::StartCatTreeReaction(Vec2 point) { StartRoutine(OnCatEnterToy(point, Reaction::Tree)); }
void CatRoomAnimal::StartDancingSequence(Vec2 point) { StartRoutine(OnCatEnterToy(point, Reaction::Speaker)); }

Routine CatRoomAnimal::OnCatEnterToy(Vec2 point, Reaction reaction) {
  while (State() == Dragging || State() == GetBackUp) co_await NextFrame();
  // Remembered when the walk starts, so that on arrival it can be compared with the toy the cat is
  // in by then.
  const Ref<CatRoomToy> toy = cat ? cat->ActiveToy() : nullptr;
  // For up to 2 seconds of walking, a bump into the room's bounds doesn't replace the destination.
  ignoreCollisionTimer = TOY_WALK_QUIET;
  // The point's height serves as the depth of the destination.
  SetWalkstate(false, point.x, point.y);
  // Must follow SetWalkstate, since entering Walking draws a random multiplier that would
  // overwrite this one.
  SetMoveSpeedMult(TOY_WALK_SPEED);
  // The listener also marks the walk as one with a goal: while it is there, the base skips its
  // stuck test and ignores meetings with other creatures.
  OnDestinationReached.Add(this, [this, reaction, toy] { OnReachedToy(reaction, toy); });
}

// A cat that has changed toys fails the first test. The bed also demands that it is asleep, while
// the other toys accept InToy or Sleeping.
bool CatRoomAnimal::CatStillIn(Reaction reaction, const Ref<CatRoomToy>& toy) const {
  if (!cat || cat->ActiveToy() != toy) return false;
  return reaction == Reaction::Bed ? cat->State() == Sleeping : IsAnyOf(cat->State(), {InToy, Sleeping});
}

// Raised by the base right after SwitchToNewState, so the state picked there by chance is replaced
// here in the same update.
void CatRoomAnimal::OnReachedToy(Reaction reaction, Ref<CatRoomToy> toy) {
  // Makes the reaction happen once; a listener left behind would fire at the end of later walks
  // too.
  ClearDestinationReachedListeners();
  // The cat has left meanwhile, carried off or out before the visitor came: nothing to watch.
  if (!CatStillIn(reaction, toy)) {
    SetState(Waiting);
    return;
  }
  const AnimalAnimationsData& anims = animList->AnimationsData();
  switch (reaction) {
    case Reaction::Bath:
      // None fixes the body and has no timer in the base's update, so the visitor stays and
      // watches until something else sets a state.
      SetState(None);
      animController->PlayAnimation(anims.nodDirectional.left, true);
      animController->AddToPlaySequence(anims.laugh, true);
      animController->AddToPlaySequence(anims.inLove, false);
      animController->AddToPlaySequence(anims.neutral, true);
      animController->AddToPlaySequence(anims.interested.left, true);
      break;
    case Reaction::Bed: SetState(Sleeping); break;
    case Reaction::Tree:
      // ShowAffection is entered for its animations and sound only. None follows at once, so that
      // affectionTimer can't send the visitor to Waiting, and None plays nothing that would
      // replace them.
      SetState(AnimalState::ShowAffection);
      SetState(None);
      animController->AddToPlaySequence(anims.interested.left, true);
      break;
    case Reaction::Speaker:
      SetState(None);
      ResetTrack(animList->TrackEmotion());
      animController->PlayAnimation(anims.idle, true);
      break;
  }
}

// Changes animations only, not the state, so a visitor watching in None stays there. Either
// reaction plays once and then leads back to the looped watching pose.
void CatRoomAnimal::ReactToBathing(bool positive) {
  ResetTrack(animList->TrackEmotion());
  const AnimalAnimationsData& anims = animList->AnimationsData();
  if (positive) {
    animController->PlayRandomAnimation(animList->CatBathingAnimations(), false);
    PlayAnimal(AnimalSounds::AnimalHappy);
  } else {
    animController->PlayAnimation(anims.headShakeDirectional.left, false);
  }
  animController->AddToPlaySequence(anims.interested.left, true);
  animController->AddToPlaySequence(anims.neutral, true);
}

void CatRoomAnimal::OnBathingEnd() {
  ResetTrack(animList->TrackEmotion());
  const AnimalAnimationsData& anims = animList->AnimationsData();
  animController->PlayAnimation(anims.nod, true);
  animController->PlayAnimation(anims.happy, true);
  PlayAnimal(AnimalSounds::AnimalHappy);
}

// Slow and fast dances loop, while the remaining type picks a random dance that plays once.
// Without an entry the result is 0, which a caller has to expect.
float CatRoomAnimal::Dance(CatDanceType type) {
  const AnimalAnimationsData& anims = animList->AnimationsData();
  Ref<TrackEntry> entry;
  if (type == CatDanceType::Slow) {
    entry = animController->PlayAnimation(anims.dance01, true);
  } else if (type == CatDanceType::Fast) {
    entry = animController->PlayAnimation(anims.jump, true);
  } else {
    entry = animController->PlayRandomAnimation(animList->DancingAnimations(), false);
  }
  return entry ? entry->AnimationEnd() : 0;
}
