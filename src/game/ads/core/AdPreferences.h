#pragma once

namespace Quobblix {

struct AdPreferences {
  enum class BannerSize { SMALL, LARGE, SMART };
  enum class BannerPosition { TOP, BOTTOM };

  BannerSize banner_size = BannerSize::SMALL;
  BannerPosition banner_position = BannerPosition::TOP;
};

// Shifts a panel ad, in pixels.
struct AdOffset {
  int x = 0;
  int y = 0;
};

}  // namespace Quobblix
