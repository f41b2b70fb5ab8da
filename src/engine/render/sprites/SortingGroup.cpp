#include "engine/render/sprites/SortingGroup.h"

#include "engine/render/frame/RenderWorld.h"

REGISTER(SortingGroup)

SortingGroup::SortingGroup() : serial(RenderWorld::Instance().NextSerial()) {}

void SortingGroup::OnEnable() { RenderWorld::Instance().groups.push_back(this); }
void SortingGroup::OnDisable() { std::erase(RenderWorld::Instance().groups, Ref<SortingGroup>(this)); }
