#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/textures/Bitmap.h"

// Pictures on a page are only a few pixels apart: in still smaller copies they would run into each other.
constexpr int MOST_LEVELS = 3;

// Premultiplied, as it was baked. Empty when the file is missing, broken or of another size. For any thread.
Bitmap DecodePage(const std::filesystem::path& path, Vec2i size);

// The premultiplied picture and its smaller copies, each half of the one before: `count` in all, or as many as can be.
std::vector<Bitmap> WithSmallerCopies(Bitmap whole, int count);
