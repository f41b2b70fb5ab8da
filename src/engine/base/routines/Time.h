#pragma once

#include <cstdint>

// Game time, in seconds. The wall clock belongs to the platform.
class Time {
 public:
  // A longer frame counts as this long, so that a stall makes nothing jump.
  static constexpr float MAX_DELTA = 1.f / 3;
  static constexpr float FIXED_DELTA = 0.02f;

  // This frame's length, scaled; inside a fixed step, FIXED_DELTA.
  static float Delta() { return state.inFixedStep ? FIXED_DELTA : state.delta; }
  static float UnscaledDelta() { return state.unscaledDelta; }
  static float SmoothDelta() { return state.smoothDelta; }
  static double Now() { return state.now; }
  static double UnscaledNow() { return state.unscaledNow; }
  static int64_t FrameCount() { return state.frameCount; }
  // How far this frame lies between the last fixed step and the next, 0..1.
  static float FixedStepFraction() { return static_cast<float>(state.unstepped / FIXED_DELTA); }

  // 0 pauses the game, from the next frame on.
  static float Scale() { return state.scale; }
  static void SetScale(float scale) { state.scale = scale; }
  static int TargetFrameRate() { return state.targetFrameRate; }
  static void SetTargetFrameRate(int rate) { state.targetFrameRate = rate; }

 private:
  friend class Engine;

  struct State {
    float delta = 0, unscaledDelta = 0, smoothDelta = 0, scale = 1;
    double now = 0, unscaledNow = 0, unstepped = 0;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
  };

  static void BeginFrame(float seconds);
  // True once for each fixed step that is due.
  static bool NextFixedStep();
  static void Reset();

  static State state;
};
