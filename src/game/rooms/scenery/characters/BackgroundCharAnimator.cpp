/*
 * Runs a loop of idle rounds that a tap interrupts with one reaction; the reaction's completion
 * starts the loop again. The subclass supplies the animations and each round's length.
 */
#include "game/rooms/scenery/characters/BackgroundCharAnimator.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(BackgroundCharAnimator)

void BackgroundCharAnimator::Init() { StartLoop(); }

void BackgroundCharAnimator::OnPointerClick(const PointerEvent&) {
  if (isInteracting) return;
  isInteracting = true;
  // A loop left running would start its next idle over the reaction.
  animationLoopRoutine.Stop();
  charSkeleton->Play(ClickReactionAnim())->completed.Add(this, &BackgroundCharAnimator::OnReactionCompleted);
  OnInteract();
}

void BackgroundCharAnimator::OnDisable() {
  animationLoopRoutine.Stop();
  // Lets Init start the loop again after a reaction was cut off by hiding.
  isInteracting = false;
}

// Never during a reaction: one that is cut short does not complete, and no tap would be taken again.
void BackgroundCharAnimator::StartLoop() {
  if (!isInteracting && !animationLoopRoutine.IsRunning()) animationLoopRoutine = StartRoutine(AnimationSequence());
}

Routine BackgroundCharAnimator::AnimationSequence() {
  while (true) co_await Seconds(PlayAnimationsSequenceAndReturnDuration(*charSkeleton));
}

void BackgroundCharAnimator::OnReactionCompleted() {
  isInteracting = false;
  StartLoop();
}
