#pragma once

#include <vector>

#include "engine/base/maths/Math.h"

class Bitmap;

// The outline of each island of visible pixels, counter-clockwise and without its holes, in fractions of the bitmap
// from its bottom left. True to about a hundredth of the bitmap's longer side.
std::vector<std::vector<Vec2>> TraceSilhouette(const Bitmap& bitmap);
