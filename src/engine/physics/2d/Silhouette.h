#pragma once

#include <vector>

#include "engine/base/maths/Math.h"

class Bitmap;

// The outline of each island of visible pixels, counter-clockwise and without its holes, in fractions of the bitmap
// from its bottom left. True to about a hundredth of the bitmap's longer side.
std::vector<std::vector<Vec2>> TraceSilhouette(const Bitmap& bitmap);
// The same for a picture `whole` pixels large that is clear but for `size` pixels of `from`, from `first` on, which lie
// at `corner` of it; what of them falls outside `from` or the picture is clear too. As if that picture were made and
// traced, without making it.
std::vector<std::vector<Vec2>> TraceSilhouette(const Bitmap& from, Vec2i first, Vec2i size, Vec2i corner, Vec2i whole);
