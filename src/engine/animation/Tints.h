#pragma once

#include <vector>

#include "engine/scene/Component.h"

// What has to be tinted to tint an object with all that lies below it.
std::vector<Ref<Tintable>> TintsOf(const GameObject& object);
