#include "game/minigames/flying/AnimationsData.h"

REGISTER(AnimationsData)

void AnimationsData::OnLoaded() {
  if (collect.size() < 2) throw BadContent("'collect' needs two animations");
}

bool AnimationsData::IsCollectAnimation(const SkeletonClip* clip) const {
  return std::ranges::any_of(collect, [clip](const SpineAni& ani) { return ani.refAni == clip; });
}
