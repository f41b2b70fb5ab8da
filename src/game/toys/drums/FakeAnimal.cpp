/*
 * Dresses the puppet as a given creature and plays one stroke at a time on it. A held trackEntry
 * means that a stroke is under way; OnUpdate drops it after the final frames and returns to
 * idling, and also watches the last touch for a swipe.
 */
#include "game/toys/drums/FakeAnimal.h"

#include <algorithm>

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/framework/ToyBase.h"

REGISTER(FakeAnimal)

void FakeAnimal::ActivateWithData(const AnimalBehaviour& animal) {
  // The touch circle has the creature's size without the squash of its landing.
  spineObj->Object().SetLocalScale(animal.collideableCollider->Object().WorldScale().y / Object().WorldScale().y);
  Skeleton& skeleton = spineObj->GetSkeleton();
  skeleton.SetSkin(animal.skeletonAnimation->GetSkeleton().GetSkin());
  skeleton.SetSlotsToSetupPose();
  maskRenderer->SetSprite(animal.MaskRenderer().GetSprite());
  maskRenderer->Object().SetActive(animal.DoesMaskExist());

  touch = nullptr;
  PlayIdleAnimations();
  // Applies the new skin and idle pose now, without moving time on.
  spineObj->Advance(0);
}

bool FakeAnimal::PlayAnimation(AnimationDirection direction) {
  if (trackEntry || direction == AnimationDirection::None) return false;
  // None is 0 and is turned away above, so Left, Center and Right, 1 to 3, become indices 0 to 2.
  trackEntry = spineObj->Play(animsRef[static_cast<size_t>(direction) - 1]);
  return true;
}

void FakeAnimal::PlayIdleAnimations() {
  trackEntry = nullptr;
  repeatCounter = 0;
  spineObj->Play(idleAnimRef, true);
}

bool FakeAnimal::IsAt(Vec2 point) const {
  return std::ranges::count(Physics2D::OverlapPointAll(point), myCollider) > 0;
}

void FakeAnimal::OnUpdate() {
  if (trackEntry && trackEntry->IsComplete() && ++repeatCounter >= repeatCount) PlayIdleAnimations();
  if (!touch || touch->gesture != TouchGesture::Swipe) return;
  // Forgotten first, so that one swipe sends the creature out once.
  touch = nullptr;
  toy->SwipeAnimalOut();
}
