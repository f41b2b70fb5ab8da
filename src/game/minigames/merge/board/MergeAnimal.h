/*
 * Declares the creature that a child drags about the tower. It works out what it was dropped on
 * but does not change the board: it raises an event, or asks OnAnimalRelease, and the listener
 * carries out the merge or move. Dragging can be forbidden from outside, while the drag itself is
 * tracked within.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/merge/MergeGameData.h"
#include "game/minigames/merge/board/PlatformObjectBase.h"

class AnimalAnimationsList;
class AudioSource;
class Collider2D;
class SkeletonAnimation;
class SpineAnimationsController;
class SpriteRenderer;

namespace MiniGames::Merge {

class MergePlatform;

// A creature on a cloud, which the child carries onto another alike, or onto a free cloud.
class MergeAnimal : public PlatformAnimalBase, public DragHandler {
 public:
  static constexpr float INITIAL_DISTANCE_FROM_CAMERA = 6;
  static constexpr float COLLIDER_DETECTING_RADIUS = 2.7f;
  static constexpr float JUMP_ANIMATION_DURATION = 1;
  // Caps the colliders kept from one release, whatever they belong to.
  static constexpr int PLATFORM_COUNT = 15;

  void Spawn(AnimalTypes kind, int level);
  void SetSkin(AnimalTypes kind);
  void ReturnToInitialPosition();
  void ShowHint(bool shown, const Asset<Sprite>& sprite);
  void ShowCollapseHint(bool shown);
  void PlayIdleAnimation();
  void PlayMovementAnimation(const MergeAnimation& animation);
  void PlaySadAnimation();
  void PlayWinAnimation(Ref<GameObject> cloud, const MergeAnimation& winAnimation);
  void JumpToInitialPosition(Vec3 start, std::function<void()> onComplete);
  void CollapseWithPlatform(const MergeAnimation& fall, bool carried, std::function<void()> onComplete);
  void TryEndDrag();
  // Forbidding it in mid-drag makes OnDrag and OnEndDrag return early, so call TryEndDrag to bring
  // the creature home.
  void SetDraggable(bool value) { isDraggingEnabled = value; }
  bool IsDraggable() const { return isDraggingEnabled; }
  bool IsBeingDragged() const { return isBeingDragged; }
  Vec3 PlacePosition() const;

  // Carries the creature that was dropped upon, not the one that was dragged.
  Event<Ref<MergeAnimal>> OnAnimalMerge;
  Event<Ref<MergePlatform>> OnPlatformSlotChange;
  // Raised only while a hint is on: true when the drag begins, false when it ends.
  Event<Ref<MergeAnimal>, bool> OnShowHint;
  // A plain function and not an event, because the caller needs its answer. It may be empty.
  std::function<bool()> OnAnimalRelease;

  // The creature's kept voice.
  void PlayAnimalSound(AnimalSounds sound, bool forced);

 private:
  void OnPointerClick(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool TryCollideWithAnimal();
  bool TryCollideWithPlatform();
  bool IsAbleToPlaySound(bool forced);
  void Controller();

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<AnimalAnimationsList> animations;
  Ref<GameObject> hint;
  Ref<SpriteRenderer> hintRenderer;
  Ref<GameObject> collapseHint;
  Ref<GameObject> initialPosition;
  Ref<MergeObjectParticles> jumpParticles;

  Ref<SpineAnimationsController> animationController;
  Ref<AudioSource> audioSource;
  // Filled by TryCollideWithAnimal and then sorted by TryCollideWithPlatform, so it must survive
  // between the two.
  std::vector<Ref<Collider2D>> sortedColls;
  float distFromCamera = INITIAL_DISTANCE_FROM_CAMERA;
  bool isBeingDragged = false;
  // Whether a hint is wanted, which stays true while a drag hides it.
  bool isHintShown = false;
  bool isDraggingEnabled = true;
  DESIGNER_FIELDS(MergeAnimal, PlatformAnimalBase, skeletonAnimation, animations, hint, hintRenderer, collapseHint,
                  initialPosition, jumpParticles)
  SHOWN_STATE(isBeingDragged, isDraggingEnabled, isHintShown)
};

}  // namespace MiniGames::Merge
