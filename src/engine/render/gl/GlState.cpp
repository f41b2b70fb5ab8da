/*
 * Turns the state of a draw list's batch into the blend, depth, stencil and scissor settings of
 * the current context. GlState::Of gathers what matters from the state and its material, and
 * ApplyGlState sets it without regard to what was set before. Where a test is switched off, its
 * other settings stay as they were, since drawing ignores them.
 */
#include "engine/render/gl/GlState.h"

#include <GLES3/gl3.h>

namespace {

using StencilOp = DrawList::StencilOp;

// The stencil's top bit says "inside a sprite mask"; the others count nested masks.
constexpr GLuint SPRITE_MASK_BIT = 0x80;
// Seven bits, so nested masks can be counted up to 127.
constexpr GLuint MASK_DEPTH_BITS = 0x7f;

bool StencilIsUsed(StencilOp op, uint8_t maskDepth, MaskInteraction spriteMask) {
  return op != StencilOp::Test || maskDepth > 0 || spriteMask != MaskInteraction::None;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Sources are taken as premultiplied, hence GL_ONE where a source alpha might be expected. Alpha:
// 0.5 at alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6. Additive leaves the target's alpha alone.
// Multiply adds back the target where the source is clear, so a source of all zeros changes
// nothing. Screen: 0.5 over 0.5 gives 0.75.
void ApplyBlend(BlendMode blend) {
  Switch(GL_BLEND, blend != BlendMode::Opaque);
  switch (blend) {
    case BlendMode::Alpha: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    case BlendMode::Opaque: return;
  }
}

void ApplyDepth(const GlState& state) {
  Switch(GL_DEPTH_TEST, state.depth);
  if (!state.depth) return;
  // GL writes no depth while the test is off, so a material that only writes keeps it on and lets
  // everything pass.
  glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(state.depthWrite);
}

// The stencil changes only where both the stencil and depth tests pass. The tested bits mask the
// reference as well as the stored value.
void SetStencil(GLenum test, GLuint reference, GLuint testedBits, GLenum change, GLuint changedBits) {
  glStencilFunc(test, static_cast<GLint>(reference), testedBits);
  glStencilOp(GL_KEEP, GL_KEEP, change);
  glStencilMask(changedBits);
}

void ApplyStencil(const GlState& state) {
  const bool paints = state.stencilOp == StencilOp::Test;
  // Every operation but Test draws into the stencil alone, and its colours must not show.
  glColorMask(paints, paints, paints, paints);
  Switch(GL_STENCIL_TEST, state.UsesStencil());
  if (!state.UsesStencil()) return;
  const GLuint depth = state.maskDepth;
  switch (state.stencilOp) {
    case StencilOp::Test:
      // At depth 2, Inside compares all eight bits with 0x82. Any other interaction but None
      // compares them with 0x02, so the top bit must be clear; None ignores that bit.
      return SetStencil(GL_EQUAL, depth | (state.spriteMask == MaskInteraction::Inside ? SPRITE_MASK_BIT : 0),
                        MASK_DEPTH_BITS | (state.spriteMask == MaskInteraction::None ? 0 : SPRITE_MASK_BIT), GL_KEEP,
                        0);
    // Raising at depth 2 turns 2 into 3 and leaves pixels outside the enclosing masks alone.
    // Overlapping triangles count once, since a pixel at 3 no longer equals 2. Lower undoes it
    // when given depth 3.
    case StencilOp::Raise: return SetStencil(GL_EQUAL, depth, MASK_DEPTH_BITS, GL_INCR_WRAP, MASK_DEPTH_BITS);
    case StencilOp::Lower: return SetStencil(GL_EQUAL, depth, MASK_DEPTH_BITS, GL_DECR_WRAP, MASK_DEPTH_BITS);
    // Only the top bit may change, so the count of nested masks survives.
    case StencilOp::ClearSpriteMasks: return SetStencil(GL_ALWAYS, 0, 0, GL_REPLACE, SPRITE_MASK_BIT);
    case StencilOp::WriteSpriteMask: return SetStencil(GL_ALWAYS, SPRITE_MASK_BIT, 0, GL_REPLACE, SPRITE_MASK_BIT);
  }
}

}  // namespace

bool UsesDepth(const DrawList::State& state) {
  const Material* material = state.surface.material;
  return material && (material->depthTest || material->depthWrite) && state.stencilOp == StencilOp::Test;
}

bool UsesStencil(const DrawList::State& state) {
  return StencilIsUsed(state.stencilOp, state.maskDepth, state.spriteMask);
}

GlState GlState::Of(const DrawList::State& state) {
  const Material* material = state.surface.material;
  // The surface's own blend wins over its material's.
  return {.blend = state.surface.blend.value_or(material ? material->blend : BlendMode::Alpha),
          .depth = UsesDepth(state),
          .depthTest = material && material->depthTest,
          .depthWrite = material && material->depthWrite,
          .stencilOp = state.stencilOp,
          .maskDepth = state.maskDepth,
          .spriteMask = state.spriteMask,
          .scissor = state.scissor};
}

bool GlState::UsesStencil() const { return StencilIsUsed(stencilOp, maskDepth, spriteMask); }

void ApplyGlState(const GlState& state) {
  ApplyBlend(state.blend);
  ApplyDepth(state);
  ApplyStencil(state);
  Switch(GL_SCISSOR_TEST, state.scissor.has_value());
  // The box holds two corners, while GL wants a size: (10, 20, 110, 70) becomes 100 by 50 at (10,
  // 20).
  if (const auto& box = state.scissor) glScissor(box->x, box->y, box->z - box->x, box->w - box->y);
}
