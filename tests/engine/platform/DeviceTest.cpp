#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/platform/Device.h"

namespace {

// A block that comes and goes between two looks at the memory in use shows in the peak alone, until that is reset.
TEST(DeviceTest, ThePeakOfMemoryCountsWhatCameAndWentUntilItIsReset) {
  constexpr size_t BLOCK = 64 << 20;
  constexpr int BLOCK_KB = BLOCK >> 10;
  Device::ResetPeakMemory();
  const int before = Device::UsedMemoryKb();
  {
    const auto block = std::make_unique<char[]>(BLOCK);
    std::memset(block.get(), 1, BLOCK);
    // Read back, so that the filling cannot be left out.
    EXPECT_EQ(block[BLOCK / 2], 1);
  }
  EXPECT_LT(Device::UsedMemoryKb(), before + BLOCK_KB / 2);
  EXPECT_GE(Device::PeakMemoryKb(), before + BLOCK_KB * 9 / 10);

  Device::ResetPeakMemory();
  EXPECT_LT(Device::PeakMemoryKb(), before + BLOCK_KB / 2);
}

}  // namespace
