/*
 * Poses the picture in each late update from two damped springs, one for lean and one for stretch.
 * A change of state kicks the stretch or plays the hearts, while sideways speed sets the lean's
 * target as long as the creature dangles. The springs keep their value and speed between frames,
 * and the body is only read.
 */
#include "game/creatures/adult/body/AnimalSway.h"

#include <bit>
#include <cstdint>

#include "engine/effects/ParticleSystem.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(AnimalSway)

using enum AnimalState;

namespace {

// Frequencies are in radians a second; a damping of 1 would not swing at all.
constexpr float LEAN_FREQUENCY = 13;
constexpr float LEAN_DAMPING_IN_AIR = 0.35f;
constexpr float LEAN_DAMPING_ON_FEET = 0.9f;
constexpr float STRETCH_FREQUENCY = 20;
constexpr float STRETCH_DAMPING = 0.4f;
constexpr float PICK_UP_KICK = 4;
constexpr float LANDING_KICK_PER_SPEED = 0.8f;
constexpr float MAX_LANDING_KICK = 8;
// The springs would run wild in a longer step.
constexpr float LONGEST_STEP = 1.f / 30;

}  // namespace

// The speed is updated first and the value then moves by the new speed, which keeps the swing from
// gaining strength by itself. A frame longer than the longest step just slows the spring down.
void AnimalSway::Spring::Step(float target, float frequency, float damping) {
  const float seconds = std::min(Time::Delta(), LONGEST_STEP);
  speed += (frequency * frequency * (target - value) - 2 * damping * frequency * speed) * seconds;
  value += speed * seconds;
}

void AnimalSway::OnLateUpdate() {
  const AnimalState state = animal->State();
  // This must run before lastFallSpeed is updated below: on landing that line sets it to 0, and
  // the kick would be lost.
  if (state != lastState) OnStateChanged(state);
  lastState = state;

  const Vec3 velocity = animal->RigidBody().Velocity();
  const bool dangles = state == Dragging || IsFalling(state);
  // Remembers a recent fall for some frames, fading by a tenth each time, in case the floor has
  // stopped the body before the state changes: 6 becomes 5.4, then 4.86.
  lastFallSpeed = dangles ? std::max(lastFallSpeed * 0.9f, -velocity.y) : 0;
  // It leans against its movement: a speed of 4 gives -10 degrees, and 12 would give -30 but stops
  // at -28.
  lean.Step(dangles ? Math::Clamp(-velocity.x * leanPerSpeed, -maxLean, maxLean) : 0, LEAN_FREQUENCY,
            dangles ? LEAN_DAMPING_IN_AIR : LEAN_DAMPING_ON_FEET);
  stretch.Step(0, STRETCH_FREQUENCY, STRETCH_DAMPING);

  // Standing, it leans by exactly nothing most of the time, which is no turn to the bit.
  const bool upright = std::bit_cast<uint32_t>(lean.value) == 0;
  const Quat turn = upright ? Math::NO_ROTATION : Math::AngleAxis(lean.value, Math::FORWARD);
  const Vec3 hook = Math::UP * hangHeight;
  Object().SetLocalRotation(turn);
  // Shifts the object so that the point at hangHeight stays put while the rest turns about it.
  Object().SetLocalPosition(hook - turn * hook);
  // Width is the inverse of height, which keeps the area: a stretch of 0.25 makes it 1.25 high and
  // 0.8 wide.
  Object().SetLocalScale({1 / (1 + stretch.value), 1 + stretch.value, 1});
}

void AnimalSway::OnStateChanged(AnimalState now) {
  if (now == Dragging) stretch.speed = PICK_UP_KICK;
  // A fall at 5 kicks the spring by -4, and from 10 upwards the kick stays at -8.
  if (IsFalling(lastState) && animal->IsWalkingOrWaiting()) {
    stretch.speed = -std::min(lastFallSpeed * LANDING_KICK_PER_SPEED, MAX_LANDING_KICK);
  }
  if (now == ShowAffection || lastState == Eating) hearts->Play();
}
