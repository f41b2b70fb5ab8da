/*
 * Plays each kitchen animation once, on the track that the animation itself names, so that the pot
 * and the doors do not cut each other off. The flag potOpen spans a visit: PlayEquip clears it and
 * the first HandlePotTap sets it. PlayUnEquip reads it to see whether a lid has to close, but
 * leaves it as it is.
 */
#include "game/toys/kitchen/KitchenToyAnimationController.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(KitchenToyAnimationController)

namespace {

constexpr float LID_CLOSE_DELAY = 0.25f;

}  // namespace

void KitchenToyAnimationController::PlayEquip() {
  PlayAnimationOnTrack(equipAnim);
  potOpen = false;
}

void KitchenToyAnimationController::PlayUnEquip() {
  PlayAnimationOnTrack(unequipAnim);
  if (potOpen) AddAnimationToTrack(lidCloseAnim, LID_CLOSE_DELAY);
}

KitchenToyAnimationController::PotTap KitchenToyAnimationController::HandlePotTap() {
  if (!std::exchange(potOpen, true)) {
    PlayAnimationOnTrack(lidOpenAnim);
    return {lidOpenAnim.Duration(), true};
  }
  PlayAnimationOnTrack(potCookingAnim);
  AddAnimationToTrack(potCookingAnim);
  AddAnimationToTrack(lidOpenSmokeAnim);
  // The smoke is not part of the reported time: a cooking animation of 1.5 seconds gives 3.
  return {2 * potCookingAnim.Duration(), false};
}

void KitchenToyAnimationController::PlayAnimationOnTrack(const KitchenAnimation& animation) {
  skeletonAnimation->Play(animation.refAni, false, animation.Ind());
}

void KitchenToyAnimationController::AddAnimationToTrack(const KitchenAnimation& animation, float delay) {
  skeletonAnimation->State().AddAnimation(animation.Ind(), animation.refAni, false, delay);
}
