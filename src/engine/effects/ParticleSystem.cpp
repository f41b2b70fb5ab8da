/*
 * Runs the life of an effect: when particles are born, how they move and when the whole is over.
 * Each late update calls Simulate, which moves and removes the live particles and then lets
 * RunEmitter add new ones through FireBursts and Spawn. `state` steers this: Emitting gives birth,
 * RunningOut and Stopping let the rest live out, and Idle pauses the late update. `lastPosition`
 * is where the object was at the last late update, and PlayAlone empties it to mark a fresh start.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>

REGISTER(ParticleSystem)

namespace {

constexpr float MIN_DURATION = 0.01f;
constexpr float PREWARM_STEP = 0.05f;
constexpr float MAX_PREWARM_TIME = 30;
constexpr size_t TAIL_POINTS = 8;
// Directions advance by the golden ratio, since pure chance would leave a small burst lopsided.
constexpr float GOLDEN_STEP = 0.618f;
constexpr float FAN_JITTER = 0.01f;
// Not a simple fraction, so that swaying across and swaying up and down never fall into step.
constexpr float SECOND_SWAY_PACE = 0.77f;

}  // namespace

void ParticleSystem::OnLoaded() {
  // Both given or both missing makes the two sides equal; exactly one has to be there.
  if (static_cast<bool>(sprite) == !sprites.empty()) throw BadContent("give either sprite or sprites");
  if (duration < MIN_DURATION) throw BadContent("the duration is too short");
  for (const ParticleBurst& burst : bursts) {
    if (burst.time < 0 || burst.time >= duration) throw BadContent("a burst must lie within the duration");
  }
}

ParticleSystem::ParticleSystem() { PauseHook(FrameHook::LateUpdate); }

void ParticleSystem::OnCreate() { chance = RandomStream(Serial()); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Goes idle directly, not through Finish, so `stopped` is not raised and `whenDone` does not
  // apply.
  SetState(State::Idle);
  particles.clear();
  CountChanged();
}

void ParticleSystem::Play() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
    if (system->IsPlaying()) system->SetState(State::Stopping);
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
    system->particles.clear();
    system->CountChanged();
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) Spawn(1, 0);
  // Stopping rather than Emitting: the late update has to move and remove these particles, yet the
  // system must not count as playing.
  if (state == State::Idle) SetState(State::Stopping);
}

bool ParticleSystem::IsRunning() const {
  return std::ranges::any_of(Object().GetComponentsInChildren<ParticleSystem>(), [](const auto& system) {
    return system->state == State::Emitting || !system->particles.empty();
  });
}

// Nothing is born before the late update, so whoever starts an effect can still place it and change its settings.
void ParticleSystem::PlayAlone() {
  if (loop && state == State::Emitting) return;
  SetState(State::Emitting);
  clock = -delay;
  owed = 0;
  lastPosition.reset();
}

void ParticleSystem::CountChanged() {
  if (std::exchange(toldEmpty, particles.empty()) != particles.empty()) BoxChanged();
}

void ParticleSystem::SetState(State next) {
  state = next;
  state == State::Idle ? PauseHook(FrameHook::LateUpdate) : ResumeHook(FrameHook::LateUpdate);
}

void ParticleSystem::OnLateUpdate() {
  if (state == State::Idle) return;
  if (!lastPosition) {
    lastPosition = Object().Position();
    // A run of the longest lifetime is enough to fill a loop: with a lifetime of 2 that is about
    // 40 steps of 0.05.
    const float warmUp = loop && prewarm && particles.empty() ? std::min(lifetime.max, MAX_PREWARM_TIME) : 0;
    for (float time = 0; time < warmUp; time += PREWARM_STEP) Simulate(PREWARM_STEP);
  }
  const float seconds = (ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) * simulationSpeed;
  if (seconds > 0) Simulate(seconds);
  lastPosition = Object().Position();
  if (state != State::Emitting && particles.empty() && !IsRunning()) Finish();
}

void ParticleSystem::Simulate(float seconds) {
  const glm::mat2 fromScreen = FromScreen();
  // The old ones go first: Spawn advances each newcomer by its own share of the step, and the dead
  // make room under `maxParticles`.
  for (Particle& particle : particles) Advance(particle, seconds, fromScreen);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (state == State::Emitting) RunEmitter(seconds);
  CountChanged();
}

void ParticleSystem::RunEmitter(float seconds) {
  const float cycle = std::max(duration, MIN_DURATION);
  float from = std::exchange(clock, clock + seconds);
  // Only the part of the step after the delay and, without a loop, before the end of the cycle
  // counts. From -0.1 to 0.2 that is 0.2.
  const float emitting = (loop ? clock : std::min(clock, cycle)) - std::max(from, 0.f);
  if (emitting <= 0 && clock < cycle) return;

  // With a cycle of 1, a step from 0.9 to 1.2 fires the bursts from 0.9 to 1, then those from 0 to
  // 0.2.
  for (; loop && clock >= cycle; clock -= cycle) FireBursts(std::exchange(from, 0.f), cycle);
  FireBursts(from, clock);

  const float travelled =
      ratePerUnit > 0 && Unit() > 0 ? glm::distance(*lastPosition, Object().Position()) / Unit() : 0;
  owed += std::max(rate * emitting, 0.f) + ratePerUnit * travelled;
  // Negative when `maxParticles` was lowered below the live count, and then nothing is born. Whole
  // particles that find no room are dropped, since only the fraction stays owed.
  const int due = static_cast<int>(std::min(owed, static_cast<float>(maxParticles - ParticleCount())));
  owed = std::isfinite(owed) ? owed - std::floor(owed) : 0;
  // Spreads the births over the step: 4 in 0.1 seconds get the moments 0.25, 0.5, 0.75 and 1, and
  // so the ages 0.075, 0.05, 0.025 and 0.
  for (int i = 1; i <= due; ++i) Spawn(static_cast<float>(i) / static_cast<float>(due), seconds);

  if (!loop && clock >= cycle) SetState(State::RunningOut);
}

void ParticleSystem::FireBursts(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    // Half open, so that a burst on the border of two steps fires once.
    if (from <= burst.time && burst.time < to && chance.Fraction() < burst.probability) Emit(burst.count);
  }
}

void ParticleSystem::Spawn(float moment, float seconds) {
  fan = Math::Repeat(fan + GOLDEN_STEP + chance.Range(-FAN_JITTER, FAN_JITTER), 1);
  const Vec2 spot = shape.DrawPoint(fan * 360, chance);
  const float outwards = spot == Vec2(0) ? fan * 360 : Math::AngleOf(spot);
  const Vec2 heading = Math::Direction(direction ? Math::Lerp(direction->min, direction->max, fan) : outwards);
  Particle particle{.position = Vec3(spot, 0),
                    .velocity = heading * speed.Draw(chance),
                    .lifetime = lifetime.Draw(chance),
                    .size = size.Draw(chance),
                    .angle = angle.Draw(chance),
                    .spin = spin.Draw(chance),
                    .phase = chance.Range(0.f, 100.f),
                    .color = color.Evaluate(chance.Range(0.f, 1.f)),
                    .picture = chance.Bits()};
  if (!colors.empty()) particle.color = particle.color * colors[chance.Bits() % colors.size()];
  if (worldSpace) {
    const Vec3 behind = (lastPosition.value_or(Object().Position()) - Object().Position()) * (1 - moment);
    particle.position = Object().TransformPoint(particle.position) + behind;
    particle.velocity = glm::mat2(Object().WorldMatrix()) * particle.velocity;
    particle.unit = Unit();
  }
  // This first point marks the particle as one with a trail; Advance adds nothing to an empty
  // tail.
  if (chance.Fraction() < trails.ratio) particle.tail.push_back(particle.position);
  Advance(particle, seconds * (1 - moment), FromScreen());
  if (particle.age < particle.lifetime) particles.push_back(std::move(particle));
  CountChanged();
}

void ParticleSystem::Advance(Particle& particle, float seconds, const glm::mat2& fromScreen) const {
  const float earlierAge = std::exchange(particle.age, particle.age + seconds);
  Vec2 carried = drift;
  if (noise != Vec2(0)) {
    const float sway = particle.phase + particle.age * noiseFrequency * 2 * Math::PI;
    carried += noise * Vec2(std::sin(sway), std::sin(sway * SECOND_SWAY_PACE));
  }
  particle.velocity += fromScreen * Vec2(0, -gravity * particle.unit * seconds);
  // With positive drag, dividing cannot reverse the motion: a drag of 20 and a step of 0.1 leave a
  // third, where multiplying by 1 - 2 would turn it round.
  particle.velocity /= 1 + drag * seconds;
  // Drift and noise stay out of `velocity`, or they would add up from step to step and be slowed
  // by drag.
  particle.motion = particle.velocity + fromScreen * carried * particle.unit;
  particle.position += Vec3(particle.motion * seconds, 0);
  particle.angle += particle.spin * seconds;

  const float interval = trails.time / TAIL_POINTS;
  // A point is due when the age passes a multiple of the interval: at 0.025, a step from 0.024 to
  // 0.026 adds one. A long step still adds just one.
  if (particle.tail.empty() || std::floor(particle.age / interval) == std::floor(earlierAge / interval)) return;
  if (particle.tail.size() == TAIL_POINTS) particle.tail.pop_back();
  particle.tail.insert(particle.tail.begin(), particle.position);
}

void ParticleSystem::Finish() {
  // Before the event, so that a listener's Play is not undone.
  SetState(State::Idle);
  stopped.Raise();
  if (!IsAlive() || state != State::Idle) return;  // A listener destroyed it, or played it again.
  if (whenDone == WhenDone::Deactivate) Object().SetActive(false);
  if (whenDone == WhenDone::Destroy) Object().Destroy();
}

// Turns a direction on the screen into the space in which the particles move.
glm::mat2 ParticleSystem::FromScreen() const {
  if (worldSpace) return glm::mat2(1);
  const Mat4& matrix = Object().WorldMatrix();
  // The transpose of two unit axes at right angles undoes the rotation and leaves the scale out.
  // With the object turned by 90 degrees, down on the screen, (0, -1), becomes (-1, 0).
  return glm::transpose(glm::mat2(Math::Normalized(Vec2(matrix[0])), Math::Normalized(Vec2(matrix[1]))));
}
