/*
 * Takes a creature from spawning through dragging to its scripted jumps and falls. Spawn resets it
 * for use, the drag handlers carry it, and a release looks for a creature of the same level, then
 * for a cloud, then asks OnAnimalRelease, and failing all these puts it back at initialPosition.
 * The win, the jump home and the collapse first switch off both the collider and dragging; of
 * these only the jump home switches them on again, and Spawn does so for the next use. The
 * collider, isBeingDragged and the hint describe one drag between them, so any new way out of a
 * drag must settle all three.
 */
#include "game/minigames/merge/board/MergeAnimal.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/SoundController.h"
#include "game/core/util/MathHelper.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/creatures/animation/SpineAnimationsController.h"
#include "game/minigames/merge/board/MergePlatform.h"
#include "game/skins/AnimalSkinsManager.h"

namespace MiniGames::Merge {

REGISTER(MergeAnimal)

namespace {

MergeGameSoundsManager& Sounds() { return MergeGameSoundsManager::Instance(); }

// How far above the winner's cloud's middle a creature's feet rest.
constexpr float WINNER_CLOUD_STANDING = 0.2f;

}  // namespace

// Builds the animation controller on first use and keeps it. Methods that play an animation call
// this first, so they need not care whether Spawn has run.
void MergeAnimal::Controller() {
  if (!animationController) animationController = animations->Init(skeletonAnimation);
}

void MergeAnimal::Spawn(AnimalTypes kind, int level) {
  SetAnimalType(kind);
  SetMergeLevel(level);
  SetSkin(kind);
  isDraggingEnabled = true;
  isBeingDragged = false;
  capsuleCollider->SetEnabled(true);
  collapseHint->SetActive(false);
  hint->SetActive(false);
  isHintShown = false;
  // Tweens left from the last use must stop before the creature is placed, or they would carry it
  // off its cloud again.
  Tween::CancelAll(Object());
  ReturnToInitialPosition();
  // On the first spawn there is no controller yet and so nothing to reset. On a later one the old
  // emotion and movement tracks are cleared so that they do not play on over the idle.
  if (animationController) {
    animationController->ResetTrack(animations->TrackEmotion());
    animationController->ResetTrack(animations->TrackMovement());
  }
  Controller();
  Object().SetActive(true);
  PlayIdleAnimation();
}

void MergeAnimal::SetSkin(AnimalTypes kind) { AnimalSkinsManager::Instance().SetSkin(kind, *skeletonAnimation); }

Vec3 MergeAnimal::PlacePosition() const { return initialPosition->Position(); }

void MergeAnimal::ReturnToInitialPosition() { Object().SetPosition(initialPosition->Position()); }

// Remembers the wish even during a drag, when the hint itself stays hidden; the end of the drag
// reads isHintShown and brings it back. An empty sprite keeps the picture already set.
void MergeAnimal::ShowHint(bool shown, const Asset<Sprite>& sprite) {
  isHintShown = shown;
  if (isBeingDragged) return;
  hint->SetActive(shown);
  if (sprite) hintRenderer->SetSprite(sprite);
}

void MergeAnimal::ShowCollapseHint(bool shown) { collapseHint->SetActive(shown); }

void MergeAnimal::PlayIdleAnimation() {
  Controller();
  animationController->PlayAnimation(animations->AnimationsData().idle, true);
}

void MergeAnimal::PlayMovementAnimation(const MergeAnimation& movement) {
  Controller();
  animationController->ResetTrack(animations->TrackEmotion());
  // A duration above zero makes the animation loop and queues the idle with that delay: 3 loops it
  // and passes 3 on. With zero it plays once and the idle is queued with no delay.
  const bool loops = movement.loopingAnimDuration > 0;
  animationController->PlayAnimation(movement.animation, loops);
  const float idleAfter = loops ? movement.loopingAnimDuration : 0;
  animationController->AddToPlaySequence(animations->AnimationsData().idle, true, idleAfter);
  if (!movement.isAudioEnabled) return;
  // A sound played once is not stored in audioSource, so later sounds neither wait for it nor stop
  // it. The other kind takes over the kept voice by force.
  if (movement.isAudioPlayedOnce) {
    SoundController::Instance().PlayAnimalSpatialSoundOnce(movement.audioType, {.positionX = Object().Position().x});
  } else {
    PlayAnimalSound(movement.audioType, true);
  }
}

// A kept voice: an unforced one waits until the last has played out and let go of its clip, a forced one stops the
// last and speaks.
bool MergeAnimal::IsAbleToPlaySound(bool forced) {
  if (!audioSource || (!audioSource->IsPlaying() && !audioSource->Clip())) return true;
  if (!forced) return false;
  SoundController::Instance().StopAudioSource(audioSource);
  return true;
}

// An unforced sound that finds the voice busy is dropped, not queued.
void MergeAnimal::PlayAnimalSound(AnimalSounds sound, bool forced) {
  if (!IsAbleToPlaySound(forced)) return;
  audioSource =
      SoundController::Instance().PlayAnimalSound(sound, {.isSpatial = true, .positionX = Object().Position().x});
}

void MergeAnimal::PlaySadAnimation() {
  Controller();
  const AnimalAnimationsData& data = animations->AnimationsData();
  animationController->PlayAnimation(data.sad, true);
  animationController->AddToPlaySequence(data.headShake, false);
  animationController->AddToPlaySequence(data.idle, true);
  Sounds().PlayMergeSpatialSound(MergeGameSounds::ReduzuSad, 1, 0);
}

// Leaves the collider and dragging off when it is done, so the creature stays where it lands and
// cannot be picked up.
void MergeAnimal::PlayWinAnimation(Ref<GameObject> cloud, const MergeAnimation& winAnimation) {
  capsuleCollider->SetEnabled(false);
  isDraggingEnabled = false;
  Tween::CancelAll(Object());
  // The path below is in the local space of the cloud's parent, so the creature must share that
  // parent. Keeping the world pose stops it from jumping at the change.
  Object().SetParent(cloud->Parent(), Keep::WorldPose);
  // It lands on the winner's cloud, which stands beside its own and a little higher.
  const Vec3 c = cloud->LocalPosition();
  // With the cloud at (3, 1) the jump ends at (3, 1.2), and both control points lie at height 2.8,
  // which makes the arc.
  const float cx = c.x;
  const Bezier path{.start = {0, 0.75f, 0},
                    .startControl = {cx / 1.5f, c.y + 1.8f, 0},
                    .endControl = {cx / 3, c.y + 1.8f, 0},
                    .end = {cx, c.y + WINNER_CLOUD_STANDING, 0}};
  Controller();
  const AnimalAnimationsData& data = animations->AnimationsData();
  animationController->PlayAnimation(data.squat, false);
  animationController->AddToPlaySequence(data.inTheAir, true, 0.7f);
  animationController->AddToPlaySequence(winAnimation.animation, true, 0.5f);
  animationController->AddToPlaySequence(data.idle, true, winAnimation.loopingAnimDuration);
  // The rise ends at local height 0.75, where the path starts, so the two moves join without a
  // step in height. The path is captured by value because the local is gone when the callback
  // runs.
  Tween::MoveLocalY(Object(), 0.75f, 0.5f).OnComplete(this, [this, path] {
    Tween::MoveLocalAlong(Object(), path, JUMP_ANIMATION_DURATION).Ease(EaseType::easeInOutCubic);
    SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalJump,
                                                {.isSpatial = true, .positionX = Object().Position().x});
  });
}

void MergeAnimal::JumpToInitialPosition(Vec3 start, std::function<void()> onComplete) {
  capsuleCollider->SetEnabled(false);
  isDraggingEnabled = false;
  Tween::CancelAll(Object());
  Object().SetPosition(start);
  Controller();
  // A pointer, so that the callbacks capture an address and not a copy of all the data. The
  // animation list must therefore outlive the jump.
  const AnimalAnimationsData* data = &animations->AnimationsData();
  animationController->PlayAnimation(data->squat, false);
  // The target is fixed here. If the cloud moves during the flight the arc still ends at the old
  // place, and ReturnToInitialPosition then sets the creature on the new one.
  const Vec3 place = initialPosition->Position();
  const float distance = glm::distance(Vec2(start), Vec2(place));
  Tween::MoveLocalY(Object(), Object().LocalPosition().y - 0.09f, 0.3f).OnComplete(this, [=, this] {
    animationController->AddToPlaySequence(data->inTheAir, true, 0.2f);
    animationController->AddToPlaySequence(data->squat, false);
    SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalJump, {.isSpatial = true, .positionX = start.x});
    jumpParticles->PlayParticles(true);
    // The flight takes one second plus a part that grows with distance: 7 units give 7 / 35 + 1 =
    // 1.2 seconds, and no distance still gives 1.
    Tween::Value(this, 0, 1, distance / 35 + 1)
        .Ease(EaseType::easeOutSine)
        .OnUpdate(this, [=, this](float t) { Object().SetPosition(MathHelper::Parabola(start, place, 2.3f, t)); })
        .OnComplete(this, [=, this] {
          ReturnToInitialPosition();
          capsuleCollider->SetEnabled(true);
          isDraggingEnabled = true;
          PlayIdleAnimation();
          // Called last, so what the callback does to dragging, the collider or the animation is
          // not overwritten here.
          if (onComplete) onComplete();
        });
  });
}

// A carried creature sinks 7.7 units in 2.1 seconds, for example from 1.5 to -6.2, and then
// reports. Otherwise it moves to local height 1.1 within a second, and onComplete is not called.
void MergeAnimal::CollapseWithPlatform(const MergeAnimation& fall, bool carried, std::function<void()> onComplete) {
  if (carried) {
    Tween::MoveLocalY(Object(), Object().LocalPosition().y - 7.7f, 2.1f)
        .Ease(EaseType::easeInSine)
        .OnComplete(this, [onComplete] {
          if (onComplete) onComplete();
        });
  } else {
    Tween::MoveLocalY(Object(), 1.1f, 1);
  }
  PlayMovementAnimation(fall);
  capsuleCollider->SetEnabled(false);
  isDraggingEnabled = false;
  // Ends a drag in progress without sending the creature home: later OnDrag and OnEndDrag calls
  // see the cleared flags and return.
  isBeingDragged = false;
  collapseHint->SetActive(false);
  SoundController::Instance().PlayMinigameSpatialSoundOnce(MinigameSounds::JumperFallDown,
                                                           {.positionX = Object().Position().x});
}

// Breaks off a drag with no search for a partner and no drop sound. It does not look at
// isDraggingEnabled, so it also works after dragging has been forbidden.
void MergeAnimal::TryEndDrag() {
  if (!isBeingDragged) return;
  ReturnToInitialPosition();
  capsuleCollider->SetEnabled(true);
  isBeingDragged = false;
  if (isHintShown) {
    hint->SetActive(true);
    OnShowHint.Raise(Ref(this), false);
  }
  PlayIdleAnimation();
}

void MergeAnimal::OnBeginDrag(const PointerEvent&) {
  if (!isDraggingEnabled || isBeingDragged) return;
  // The collider stays off while the creature is carried, so each way back to the cloud has to
  // switch it on again.
  capsuleCollider->SetEnabled(false);
  if (isHintShown) {
    hint->SetActive(false);
    OnShowHint.Raise(Ref(this), true);
  }
  isBeingDragged = true;
  PlayAnimalSound(AnimalSounds::AnimalPickup, false);
  Controller();
  animationController->PlayAnimation(animations->AnimationsData().inTheAir, true);
}

void MergeAnimal::OnDrag(const PointerEvent& event) {
  if (!isDraggingEnabled || !isBeingDragged) return;
  // Nearer the camera than the tower, so the creature passes in front of the others; its feet stand a little below the
  // finger, so that the child sees whom it carries.
  const Vec3 world = Camera::Main()->ScreenToWorld(Vec3(event.position, distFromCamera - 0.5f));
  // With distFromCamera at 6 the point lies 5.5 from the camera. The depth is overwritten too, and
  // ReturnToInitialPosition restores it.
  Object().SetPosition({world.x, world.y - 0.6f, world.z});
}

void MergeAnimal::OnEndDrag(const PointerEvent& event) {
  if (!isDraggingEnabled || !isBeingDragged) return;
  if (event.canceled) return TryEndDrag();
  isBeingDragged = false;
  if (isHintShown) {
    hint->SetActive(true);
    OnShowHint.Raise(Ref(this), false);
  }
  // The idle starts before the search, so that it does not replace an animation started by a
  // listener to the events below.
  PlayIdleAnimation();
  // Both searches run, in this order, because the second reads the hits gathered by the first.
  // After a success the listeners decide the creature's place and its collider.
  const bool merged = TryCollideWithAnimal();
  const bool moved = TryCollideWithPlatform();
  if (merged || moved) return;
  // An answer of true means that the release was dealt with elsewhere, and the creature is not
  // sent home.
  if (OnAnimalRelease && OnAnimalRelease()) return;
  ReturnToInitialPosition();
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalDrop,
                                              {.isSpatial = true, .positionX = Object().Position().x});
  capsuleCollider->SetEnabled(true);
}

// Gathers up to 15 colliders around the creature and raises OnAnimalMerge for the first other
// creature of the same level. Only the level is compared, not the kind. The search ends there, so
// one release merges with one creature at most.
bool MergeAnimal::TryCollideWithAnimal() {
  const Vec2 at = Object().Position();
  sortedColls.clear();
  for (const Ref<Collider2D>& hit : Physics2D::OverlapCircleAll(at, COLLIDER_DETECTING_RADIUS)) {
    if (static_cast<int>(sortedColls.size()) >= PLATFORM_COUNT) break;
    sortedColls.push_back(hit);
  }
  for (const Ref<Collider2D>& hit : sortedColls) {
    const Ref<MergeAnimal> other = hit->Object().GetComponent<MergeAnimal>();
    if (other && other.Get() != this && other->MergeLevel() == MergeLevel()) {
      OnAnimalMerge.Raise(other);
      return true;
    }
  }
  return false;
}

bool MergeAnimal::TryCollideWithPlatform() {
  const Vec2 at = Object().Position();
  // Sorts by squared distance, which gives the same order as the distance without a root: offsets
  // (2, 0) and (1, 2) give 4 and 5, so the first comes first and the nearest cloud is taken.
  std::ranges::sort(sortedColls, {}, [at](const Ref<Collider2D>& hit) {
    const Vec2 d = Vec2(hit->Object().Position()) - at;
    return glm::dot(d, d);
  });
  for (const Ref<Collider2D>& hit : sortedColls) {
    if (!hit) continue;
    if (const Ref<MergePlatform> platform = hit->Object().GetComponent<MergePlatform>()) {
      OnPlatformSlotChange.Raise(platform);
      return true;
    }
  }
  return false;
}

}  // namespace MiniGames::Merge
