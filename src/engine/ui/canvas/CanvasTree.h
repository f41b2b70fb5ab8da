#pragma once

#include "engine/render/frame/DrawList.h"
#include "engine/ui/pointer/Raycaster.h"

// The two walks over the objects of one canvas. They agree, so that a finger hits what is seen on top.
namespace CanvasTree {

void Draw(const GameObject& top, DrawList& list);
void Raycast(const GameObject& top, const View& view, Vec2 pixel, std::vector<PointerHit>& hits);

}  // namespace CanvasTree
