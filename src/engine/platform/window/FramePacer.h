#pragma once

#include <chrono>

// Keeps frames at a steady rate whether or not showing a picture waits for the display. It reads no clock itself.
class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  // When the next frame should begin, given that this one is done `now`. `syncRate` is the display's rate if showing
  // a picture is said to wait for it, else 0. A `targetRate` of 0 or less asks for the display's rate.
  Moment NextFrame(Moment now, int targetRate, int syncRate);

 private:
  Moment due;
};
