/*
 * Measures the target's move since the last frame and repeats it, scaled by the weight.
 */
#include "game/core/motion/MirrorTargetMovement.h"

#include "engine/base/Log.h"

REGISTER(MirrorTargetMovement)

void MirrorTargetMovement::OnCreate() {
  if (target && !lastTargetPosition) lastTargetPosition = target->Position();
}

void MirrorTargetMovement::OnLateUpdate() {
  if (!target) return;
  const Vec3 position = target->Position();
  // Stores the new position and yields the old: from x = 2 to 5 with weight 0.5, this moves 1.5.
  const Vec3 move = position - *std::exchange(lastTargetPosition, position);
  if (move == Vec3(0)) return;
  Object().Translate(move * weight);
  Log::Debug("Mirrored target at ({}, {}, {}), moved by ({}, {}, {})", position.x, position.y, position.z, move.x,
             move.y, move.z);
}
