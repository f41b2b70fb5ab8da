/*
 * Drops the pieces of a collapsing platform in step with a timer, which runs only while the
 * creature is on it and the game is not paused. The timer is never set back, so a creature that
 * returns finds the collapse where it left it.
 */
#include "game/minigames/jumper/world/JumperPlatformV2.h"

#include "engine/base/routines/Time.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundController.h"

namespace MiniGames::Jumper {

REGISTER(JumperPlatformV2)

namespace {

constexpr float BREAK_TORQUE = 4;
constexpr float BREAK_IMPULSE = 1;

}  // namespace

void JumperPlatformV2::OnUpdate() {
  if (!isCollapsing || !hasAnimal || minigamePaused) return;
  collapseTimer += Time::Delta();
  const float share = Math::InverseLerp(0, collapseTime, collapseTimer);
  // Rounded down: of four pieces over 2 seconds, two are due at 1.1 seconds. The loop below
  // catches up when a long frame makes several due.
  const auto partsDue = static_cast<size_t>(share * static_cast<float>(brokenParts.size()));
  while (partsBroken < partsDue) BreakPart(partsBroken++);
  // A true answer clears hasAnimal, which also ends the asking.
  if (collapseTimer >= collapseTime && OnCollapse && OnCollapse(*this)) hasAnimal = false;
}

void JumperPlatformV2::Vanish() {
  if (vanishEffect) Instantiate(vanishEffect, {.position = Object().Position()});
  Object().Destroy();
}

void JumperPlatformV2::BreakPart(size_t index) {
  SoundController::Instance().PlayMinigameSound(MinigameSounds::GroundBreak);
  Rigidbody2D& part = *brokenParts[index];
  // A kinematic body does not react to impulses, so this comes before them.
  part.SetKinematic(false);
  part.AddImpulse({0, -BREAK_IMPULSE});
  part.AddTorqueImpulse(index % 2 == 0 ? -BREAK_TORQUE : BREAK_TORQUE);
}

}  // namespace MiniGames::Jumper
