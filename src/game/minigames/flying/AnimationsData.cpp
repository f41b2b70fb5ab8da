#include "game/minigames/flying/AnimationsData.h"

REGISTER(AnimationsData)

void AnimationsData::OnLoaded() {
  if (collect.empty()) throw BadContent("'collect' needs an animation");
}
