/*
 * Runs the cat's stay in the tree as a chain of routines. Once the cat has landed, EndEquip seats
 * it on the first cushion and calls TryDoAction, which starts either an Interaction or a Hop; each
 * of these ends by calling TryDoAction again. Taps cut into the chain by stopping the running
 * routine before starting another, so two chains never steer the cat at once. activePoint,
 * isJumping and isDoingInteraction tell the tap handlers what may be interrupted, and BeginRemove
 * ends the chain.
 */
#include "game/catroom/toys/ToyCatTree.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomAnimal.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/input/TouchableEvent.h"
#include "game/core/util/MathHelper.h"

REGISTER(ToyCatTree)

namespace {

using Bounce = std::vector<std::pair<float, float>>;
// How the cushion gives under the cat, as (height, seconds): the top one gives most.
const Bounce BELOW_ANOTHER{{-0.15f, 0.18f}, {0.05f, 0.17f}, {-0.07f, 0.17f}, {0, 0.15f}};
// Both lists end at height 0, so the cat comes to rest level with the cushion, after 0.66 seconds
// here and 0.67 in the list above.
const Bounce ON_TOP{{-0.21f, 0.17f}, {0.12f, 0.2f}, {-0.07f, 0.15f}, {0, 0.14f}};

void PlayAt(const Asset<CatRoomSoundListData>& sounds, CatRoomSounds sound, float x) {
  // A tree standing alone has no list.
  if (!sounds) return;
  Ref<AudioSource> unused;
  SoundListDataExtensions::TryPlaySpatialSound(sounds, sound, unused, x);
}

}  // namespace

bool CatTreeInteractionPoint::Offers(CatTreeInteraction interaction) const {
  return std::ranges::find(interactionTypes, interaction) != interactionTypes.end();
}

// A hop goes to another cushion, and a finger finds each where the cat sits.
void ToyCatTree::OnLoaded() {
  // MoveToNewPoint picks among the cushions other than the current one, so a single cushion would
  // leave it nothing to pick from.
  if (interactionPoints.size() < 2) throw BadContent("the tree needs at least two interactionPoints");
  for (const CatTreeInteractionPoint& point : interactionPoints) {
    // FindPoint recognises a tapped cushion by comparing the touched object with the point's own
    // object, so a touch area on a child object would never be matched.
    if (&point.interactionCollider->Object() != &point.Point() || &point.touchableEvent->Object() != &point.Point())
      throw BadContent(fmt::format("the touch area of '{}' must be on its point", point.Point().Name()));
    // Interaction picks from this list without testing that it has entries.
    if (point.interactionTypes.empty()) throw BadContent(fmt::format("'{}' offers nothing", point.Point().Name()));
  }
}

void ToyCatTree::OnEnable() {
  CatRoomToy::OnEnable();
  skeletonAnimation->State().SetAnimation(0, idle, true);
  // The cushions take no touches until EndEquip has seated the cat.
  ToggleColliders(false);
  Subscribe(true);
}

void ToyCatTree::OnDisable() {
  CatRoomToy::OnDisable();
  Subscribe(false);
}

void ToyCatTree::Subscribe(bool on) {
  for (const CatTreeInteractionPoint& point : interactionPoints) {
    if (!point.touchableEvent) continue;
    TouchableEvent& touch = *point.touchableEvent;
    if (on) {
      touch.TouchStartEventObjParam.Add(this, &ToyCatTree::OnPointClickStart);
      touch.TouchEndEventObjParam.Add(this, &ToyCatTree::OnPointClickEnd);
    } else {
      touch.TouchStartEventObjParam.Remove(this);
      touch.TouchEndEventObjParam.Remove(this);
    }
  }
}

void ToyCatTree::ToggleColliders(bool on) {
  for (const CatTreeInteractionPoint& point : interactionPoints) point.interactionCollider->SetEnabled(on);
}

// Compares addresses: activePoint points into interactionPoints, so that vector must not grow,
// shrink or be reordered after loading.
int ToyCatTree::ActivePointIndex() const {
  for (size_t i = 0; i < interactionPoints.size(); ++i) {
    if (&interactionPoints[i] == activePoint) return static_cast<int>(i);
  }
  return -1;
}

const CatTreeInteractionPoint* ToyCatTree::FindPoint(const GameObject& object) const {
  for (const CatTreeInteractionPoint& point : interactionPoints) {
    if (&point.Point() == &object) return &point;
  }
  return nullptr;
}

// Until it has hopped once, the stay does not end by itself.
void ToyCatTree::BeginEquip() {
  removeAsSoonAsTimerEnds = false;
  CatRoomToy::BeginEquip();
  cat->FlipToDirection(Direction::Right);
  // The glow loops on track 0 until EndRemove brings idle back. The cushions' own movements use
  // track 1 and so play over it.
  skeletonAnimation->State().SetAnimation(0, glow, true)->SetMixDuration(GLOW_MIX);
}

void ToyCatTree::EndEquip() {
  CatRoomToy::EndEquip();
  activePoint = &interactionPoints.front();
  ToggleColliders(true);
  isJumping = false;
  isDoingInteraction = false;
  TryDoAction();
}

void ToyCatTree::TryDoAction() {
  // With a stay of 20 seconds, nothing new starts by itself after 17. Taps do not pass through
  // this test first and can still start a play or a hop.
  if (equipedTimer > QUIET_SHARE * timeInToy) {
    // It sits out the rest of its stay.
    StopAllRoutines();
    return;
  }
  // An even chance of playing here or moving on; a queued interaction rules out the move.
  if (Random::Value() > 0.5f || queuedInteraction) {
    StartRoutine(Interaction());
  } else {
    MoveToNewPoint(nullptr);
  }
}

Routine ToyCatTree::Interaction() {
  const CatTreeInteraction chosen = Random::Pick(activePoint->interactionTypes);
  // A long play chosen again just goes on.
  const bool repeat = pointInteractionCount > 0 && chosen == CatTreeInteraction::Play01 &&
                      activeInteraction == CatTreeInteraction::Play01;
  if (!repeat) {
    PlayInteraction(chosen, pointInteractionCount == 0);
    activeInteraction = chosen;
    ++pointInteractionCount;
  }
  // A rest leaves the flag down, so a tap on the cat's own cushion can break it off at once
  // instead of being queued.
  if (chosen != CatTreeInteraction::Idle) isDoingInteraction = true;
  co_await Seconds(interactionWaitTime);
  isDoingInteraction = false;
  // TryDoAction may stop all routines, this one included, so nothing may follow it.
  TryDoAction();
}

void ToyCatTree::PlayInteraction(CatTreeInteraction interaction, bool first) {
  switch (interaction) {
    case CatTreeInteraction::Idle: cat->WaitOnCatTree(); break;
    case CatTreeInteraction::Play02: {
      cat->PlayWithScratcher(first);
      AnimationState& tracks = skeletonAnimation->State();
      // Clearing the track first gives the delay a fresh start; queued behind an earlier swing,
      // the new one would be timed from that instead.
      tracks.SetEmptyAnimation(1, 0);
      tracks.AddAnimation(1, activePoint->mainInteractionAnim, false, SCRATCHER_DELAY);
      PlayAt(soundList, CatRoomSounds::ScratcherSpin, Object().Position().x);
      break;
    }
    case CatTreeInteraction::Play01: cat->PlayOnCatTree(); break;
  }
}

void ToyCatTree::MoveToNewPoint(const CatTreeInteractionPoint* point) {
  // A flight cannot be redirected: until the cat has landed, requests for another cushion are
  // dropped.
  if (isJumping) return;
  // Ends the wait of a running Interaction, or the pause after a landing, which would otherwise
  // call TryDoAction later and start a second chain.
  StopAllRoutines();
  lastCharPoint = activePoint;
  if (!point) {
    std::vector<const CatTreeInteractionPoint*> others;
    for (const CatTreeInteractionPoint& other : interactionPoints) {
      if (&other != activePoint) others.push_back(&other);
    }
    point = Random::Pick(others);
  }
  activePoint = point;
  StartRoutine(Hop());
  // Cleared only after the start, because Hop reads the flag to decide whether the cat must settle
  // first.
  isDoingInteraction = false;
}

Routine ToyCatTree::Hop() {
  removeAsSoonAsTimerEnds = false;
  // Raised before the settling and take-off waits, so the cat can be neither redirected nor taken
  // down during them.
  isJumping = true;
  catJumpTimer = 0;
  pointInteractionCount = 0;
  const CatTreeInteractionPoint* from = lastCharPoint;
  const CatTreeInteractionPoint* to = activePoint;
  // A long play is ended first, seated.
  if (from->Offers(CatTreeInteraction::Play01) && isDoingInteraction) {
    cat->WaitOnCatTree();
    co_await Seconds(SETTLE_WAIT_TIME);
  }
  const Vec3 start = from->Point().Position();
  const Vec3 end = to->Point().Position();
  cat->FlipToDirection(end.x);
  cat->DoJump(false);
  co_await Seconds(jumpWaitTime);
  // The timer runs from 0 to 1 at 2 per second, so a flight lasts about half a second.
  while (catJumpTimer < 1) {
    cat->Object().SetPosition(MathHelper::Parabola(start, end, HOP_HEIGHT, catJumpTimer));
    co_await NextFrame();
    catJumpTimer += HOP_SPEED * Time::Delta();
    // Tested after the timer has moved, so a slow frame that jumps from 0.9 to 1.1 still lands the
    // cat before the loop ends.
    if (catJumpTimer > LANDING_AT && !playedLandAnim) Land();
  }
  // The last frame of the flight stops a little short of the cushion, and above it.
  cat->Object().SetPosition(end);
  playedLandAnim = false;
  // An empty list allows both directions. A cat that flew left onto a cushion that allows only
  // Right is turned to Right here.
  if (!to->allowedDirections.empty() &&
      std::ranges::find(to->allowedDirections, cat->CatDirection()) == to->allowedDirections.end()) {
    cat->FlipToDirection(to->allowedDirections.front());
  }
  // From here the cat can be swiped down again, the timer may end the stay, and a tap can cut the
  // pause short.
  isJumping = false;
  removeAsSoonAsTimerEnds = true;
  co_await Seconds(jumpWaitTime);
  TryDoAction();
}

void ToyCatTree::Land() {
  cat->PlayPoofFx();
  playedLandAnim = true;
  // The scratcher's own play swings the tree.
  if (activePoint->Offers(CatTreeInteraction::Play02)) return;
  skeletonAnimation->State().SetAnimation(1, activePoint->mainInteractionAnim, false);
  const float height = activePoint->Point().Position().y;
  // Strictly higher, so cushions that share the top height all get the top bounce.
  const bool higherExists = std::ranges::any_of(
      interactionPoints, [height](const CatTreeInteractionPoint& p) { return p.Point().Position().y > height; });
  cat->LandOnCatTreePlatform(higherExists ? BELOW_ANOTHER : ON_TOP);
  PlayAt(soundList, CatRoomSounds::ScratcherSeatJump, Object().Position().x);
}

void ToyCatTree::OnPointClickStart(Ref<GameObject> object) {
  const CatTreeInteractionPoint* point = object ? FindPoint(*object) : nullptr;
  if (point && point->hover) point->hover->SetHovering(true);
}

void ToyCatTree::OnPointClickEnd(Ref<GameObject> object) {
  const CatTreeInteractionPoint* point = object ? FindPoint(*object) : nullptr;
  if (!point) return;
  // Done before the state test, so the highlight goes out even if the cat has begun to leave since
  // the touch started.
  if (point->hover) point->hover->SetHovering(false);
  if (state != ToyState::Equipped) return;
  if (point != activePoint) {
    queuedInteraction = false;
    MoveToNewPoint(point);
  } else if (isJumping) {
    return;
  } else if (!isDoingInteraction) {
    StopAllRoutines();
    StartRoutine(Interaction());
  } else {
    // Every choice from now on is a play, until another cushion is tapped or the cat leaves.
    queuedInteraction = true;
  }
}

void ToyCatTree::BeginRemove() {
  CatRoomToy::BeginRemove();
  // A stopped routine never reaches its own resets, so the flags are cleared by hand below.
  StopAllRoutines();
  isJumping = false;
  isDoingInteraction = false;
  ToggleColliders(false);
  if (reduzu) reduzu->SetStateFromOutside(AnimalState::ShowAffection);
}

void ToyCatTree::EndRemove() {
  CatRoomToy::EndRemove();
  skeletonAnimation->State().SetAnimation(0, idle, true)->SetMixDuration(GLOW_MIX);
  queuedInteraction = false;
}
