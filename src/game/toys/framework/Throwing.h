#pragma once

#include "engine/base/maths/Math.h"

class Rigidbody;

// For a toy that a finger carries about and throws.
namespace Throwing {

// Each physics step. The body is steered and not placed, so it still bumps into things, and flies on when let go.
void SteerTowards(Rigidbody& body, Vec2 target);
void LetGo(Rigidbody& body, float maxSpeed);

}  // namespace Throwing
