#pragma once

#include "engine/render/textures/Texture.h"

namespace TextureScaler {

// Rescales the texture in place, on the graphics device, and leaves it with the filter `mode`.
void Scale(Texture& texture, int width, int height, FilterMode mode = FilterMode::Trilinear);

}  // namespace TextureScaler
