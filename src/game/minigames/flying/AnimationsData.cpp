/*
 * Refuses to load a set with fewer than two collect animations, and matches clips against that set
 * by pointer.
 */
#include "game/minigames/flying/AnimationsData.h"

REGISTER(AnimationsData)

void AnimationsData::OnLoaded() {
  if (collectAnimations.size() < 2) throw BadContent("'collectAnimations' needs two animations");
}

bool AnimationsData::IsCollectAnimation(const SkeletonClip* clip) const {
  return std::ranges::any_of(collectAnimations, [clip](const SpineAni& ani) { return ani.refAni == clip; });
}
