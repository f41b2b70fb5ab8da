/*
 * Advances the game's clocks once per frame and hands out the fixed steps that have come due.
 */
#include "engine/base/routines/Time.h"

#include "engine/base/maths/Math.h"

constinit Time::State Time::state;

void Time::BeginFrame(float seconds) {
  constexpr float SMOOTHING = 0.2f;
  state.unscaledDelta = seconds;
  state.delta = std::min(seconds, MAX_DELTA) * state.scale;
  state.smoothDelta = state.frameCount == 0 ? state.delta : Math::Lerp(state.smoothDelta, state.delta, SMOOTHING);
  state.now += state.delta;
  state.unscaledNow += seconds;
  state.unstepped += state.delta;
  ++state.frameCount;
}

// Call until false, which also returns Delta to the frame's length. A 0.05 second frame gives two
// steps and carries 0.01 over.
bool Time::NextFixedStep() {
  state.inFixedStep = state.unstepped >= FIXED_DELTA;
  if (state.inFixedStep) state.unstepped -= FIXED_DELTA;
  return state.inFixedStep;
}

void Time::Reset() { state = {}; }
