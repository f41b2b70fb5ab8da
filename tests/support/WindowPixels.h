#pragma once

#include <cstdint>
#include <vector>

// What the display shows of an X window, top row first, as 0xRRGGBB; none if it cannot be read.
std::vector<uint32_t> WindowPixels(unsigned long window, int width, int height);
