/*
 * Writes the scale anew each frame from a sine of the clock, replacing what it was.
 */
#include "game/core/feedback/UIPulsate.h"

REGISTER(UIPulsate)

void UIPulsate::OnUpdate() {
  Object().SetLocalScale(1 + amplitude * static_cast<float>(std::sin(frequency * Time::Now())));
}
