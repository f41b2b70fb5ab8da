#pragma once

#include "engine/render/frame/DrawList.h"

// Sets blending, depth, stencil and scissor for one batch.
void ApplyGlState(const DrawList::State& state);

bool UsesDepth(const DrawList::State& state);
bool UsesStencil(const DrawList::State& state);
