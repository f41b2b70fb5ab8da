#pragma once

#include <optional>

#include "engine/render/frame/DrawList.h"

// What one batch sets of blending, depth, stencil and scissor, with what its material says of them already read.
struct GlState {
  BlendMode blend = BlendMode::Alpha;
  bool depth = false;  // tested or written
  bool depthTest = false;
  bool depthWrite = false;
  DrawList::StencilOp stencilOp = DrawList::StencilOp::Test;
  uint8_t maskDepth = 0;
  MaskInteraction spriteMask = MaskInteraction::None;
  std::optional<DrawList::PixelBox> scissor{};

  static GlState Of(const DrawList::State& state);
  bool UsesStencil() const;
};

void ApplyGlState(const GlState& state);

bool UsesDepth(const DrawList::State& state);
bool UsesStencil(const DrawList::State& state);
