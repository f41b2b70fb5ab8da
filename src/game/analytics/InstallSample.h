#pragma once

#include <string>

namespace Quobblix {

// A number in [0, 1) that an install draws once and keeps. It takes part in a service while the number is at most
// that service's configured share.
struct InstallSample {
  static InstallSample LoadOrDraw(const std::string& savedKey);

  double value = 0;
  bool isNew = false;
};

}  // namespace Quobblix
