#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>

#include "engine/platform/Device.h"

namespace {

// A block that comes and goes between two looks at the memory in use shows in the peak alone, until that is reset.
// The block is mapped by hand: a heap under the address checks keeps what is freed for a while.
TEST(DeviceTest, ThePeakOfMemoryCountsWhatCameAndWentUntilItIsReset) {
  constexpr size_t BLOCK = 64 << 20;
  constexpr int BLOCK_KB = BLOCK >> 10;
  Device::ResetPeakMemory();
  const int before = Device::UsedMemoryKb();
  {
    void* mapped = mmap(nullptr, BLOCK, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* block = static_cast<volatile char*>(mapped);
    std::memset(mapped, 1, BLOCK);
    // Read back, so that the filling cannot be left out.
    EXPECT_EQ(block[BLOCK / 2], 1);
    munmap(mapped, BLOCK);
  }
  EXPECT_LT(Device::UsedMemoryKb(), before + BLOCK_KB / 2);
  EXPECT_GE(Device::PeakMemoryKb(), before + BLOCK_KB * 9 / 10);

  Device::ResetPeakMemory();
  EXPECT_LT(Device::PeakMemoryKb(), before + BLOCK_KB / 2);
}

}  // namespace
