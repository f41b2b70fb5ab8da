/*
 * Takes its serial when built, and is registered with the render world only between enabling and
 * disabling.
 */
#include "engine/render/sprites/SortingGroup.h"

#include "engine/render/frame/RenderWorld.h"

REGISTER(SortingGroup)

SortingGroup::SortingGroup() : serial(RenderWorld::Instance().NextSerial()) {}

void SortingGroup::OnEnable() { RenderWorld::Instance().AddGroup(*this); }
void SortingGroup::OnDisable() { RenderWorld::Instance().RemoveGroup(*this); }
