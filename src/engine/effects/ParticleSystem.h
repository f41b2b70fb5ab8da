#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/effects/FlatScale.h"
#include "engine/effects/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/sprites/Sprite.h"

// A swarm of small pictures in its object's x-y plane. Lengths are the object's own, so scaling it scales the whole
// effect. The settings may be changed at any time; those of birth hold for the particles born afterwards.
// It draws from a random stream of its own, so the game plays the same with and without it.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  // These three also reach the systems on the active objects below.
  // Starts over, keeping the live particles. One that is already looping just goes on.
  void Play();
  // The live particles run out.
  void Stop();
  void Clear();
  // Adds particles now, playing or not.
  void Emit(int count);

  // From Play until Stop, or until the last particle of an effect that does not loop is gone.
  bool IsPlaying() const { return state == State::Emitting || state == State::RunningOut; }
  // Whether it, or a system below it, is playing or has particles left.
  bool IsRunning() const;
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;
  // Without particles its box is a point at its object.
  std::optional<Rect> PosedRect() const override;

  // Raised when it is no longer running, however it ended, unless its object was switched off first.
  Event<> stopped;

  // Playing.
  bool playOnEnable = true;
  bool loop = false;
  bool prewarm = false;  // A loop starts as if it had long been running.
  float duration = 1;    // Of one cycle.
  float delay = 0;
  float simulationSpeed = 1;
  bool ignoreTimeScale = false;
  WhenDone whenDone = WhenDone::Stay;

  // How many are born.
  float rate = 0;         // A second.
  float ratePerUnit = 0;  // For each unit that the object travels.
  std::vector<ParticleBurst> bursts;
  int maxParticles = 300;

  // How each is born.
  OptionalAsset<Sprite> sprite;
  std::vector<Asset<Sprite>> sprites;  // Instead of `sprite`: each takes one of these.
  EmitterShape shape;
  FloatRange lifetime = 1;
  FloatRange speed = 0;
  std::optional<FloatRange> direction;  // Degrees from the x axis. None: away from the middle.
  FloatRange size = 0.3f;               // Of the picture's longer side.
  FloatRange angle = 0;
  FloatRange spin = 0;
  Gradient color;             // Each takes the colour of a random point of it...
  std::vector<Color> colors;  // ...times one of these, if there are any.
  bool worldSpace = false;    // Leaves them behind when the object moves.

  // How they live.
  float gravity = 0;  // Down the screen, however the object is turned.
  Vec2 drift{0};      // A velocity added to their own, likewise.
  float drag = 0;
  Vec2 noise{0};  // The top speed of their swaying.
  float noiseFrequency = 1;
  float flutter = 0;        // How often a second they turn over, as confetti does.
  bool faceMotion = false;  // The picture's right side leads.
  Curve sizeOverLife = 1;
  Curve alphaOverLife{{0, 1}, {0.7f, 1}, {1, 0}};
  Gradient colorOverLife;
  ParticleTrails trails;

 private:
  enum class State { Idle, Emitting, RunningOut, Stopping };

  // In the world with `worldSpace`, else in the object's space.
  struct Particle {
    Vec3 position{0};
    Vec2 velocity{0};
    Vec2 motion{0};  // With drift and noise.
    float unit = 1;  // One of the object's lengths.
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float phase = 0;
    Color color;
    size_t picture = 0;
    std::vector<Vec3> tail;  // Earlier positions, newest first. Empty without a trail.
  };

  // How a particle shows right now.
  struct Look {
    Vec3 position;
    float size;
    Color color;
  };

  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void PlayAlone();
  // An idle system has nothing to do in its late update, so it leaves it until it is played or emits.
  void SetState(State next);
  void Simulate(float seconds);
  void RunEmitter(float seconds);
  void FireBursts(float from, float to);
  // `moment` runs from 0, when and where the last frame ended, to 1, here and now.
  void Spawn(float moment, float seconds);
  void Advance(Particle& particle, float seconds, const glm::mat2& fromScreen) const;
  void Finish();
  // Tells culling when it comes to have particles, or to have none.
  void CountChanged();

  float Unit() const { return FlatScale(Object()); }
  glm::mat2 FromScreen() const;
  Vec3 ToWorld(Vec3 position) const { return worldSpace ? position : Object().TransformPoint(position); }
  Look LookOf(const Particle& particle, float unit) const;
  void DrawTail(DrawList& list, const Particle& particle, const Look& look) const;
  void DrawPicture(DrawList& list, const Particle& particle, const Look& look) const;

  State state = State::Idle;
  float clock = 0;  // Within the cycle; below zero during the delay.
  float owed = 0;   // The fraction of a particle that is due.
  float fan = 0;    // Where, from 0 to 1, the last one lay in the range of directions.
  std::optional<Vec3> lastPosition;
  RandomStream chance;
  std::vector<Particle> particles;
  bool toldEmpty = true;  // what culling was last told

  SHOWN_STATE(IsPlaying(), ParticleCount())
  DESIGNER_ACTIONS(&ParticleSystem::Play, &ParticleSystem::Stop, &ParticleSystem::Clear, &ParticleSystem::Emit)
  DESIGNER_FIELDS(ParticleSystem, Renderer, sprite, sprites, playOnEnable, loop, prewarm, duration, delay,
                  simulationSpeed, ignoreTimeScale, whenDone, rate, ratePerUnit, bursts, maxParticles, shape, lifetime,
                  speed, direction, size, angle, spin, color, colors, worldSpace, gravity, drift, drag, noise,
                  noiseFrequency, flutter, faceMotion, sizeOverLife, alphaOverLife, colorOverLife, trails)
};
