#pragma once

#include <cstdint>

namespace Quobblix {

// Reports the frame rate after the first and the fifth minute, and after any other in which the analytics were idle.
class FPSTracker {
 public:
  void Init() { *this = {}; }
  void Update();

 private:
  double total_time = 0;
  double last_minute_time = 0;
  int64_t total_frames = 0;
  int64_t last_minute_frames = 0;
  int64_t minutes_passed = 0;
};

}  // namespace Quobblix
