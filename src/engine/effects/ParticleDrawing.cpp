// The half of ParticleSystem that shows the particles.
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Ribbon.h"

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle, float unit) const {
  // Spawn keeps no particle whose age has reached its lifetime and Simulate erases those that get
  // there, so this stays below 1 and the lifetime is above zero.
  const float life = particle.age / particle.lifetime;
  Color tint = particle.color * colorOverLife.Evaluate(life);
  tint.a *= alphaOverLife.Evaluate(life);
  // In the world a particle keeps the unit it was born with, so scaling the object later leaves
  // its size alone; in the object's space it follows the current one.
  return {ToWorld(particle.position), particle.size * sizeOverLife.Evaluate(life) * (worldSpace ? particle.unit : unit),
          tint};
}

std::optional<Rect> ParticleSystem::PosedRect() const {
  if (particles.empty()) return Rect{};
  return {};
}

Bounds ParticleSystem::WorldBounds() const {
  if (particles.empty()) return TransformedBounds(Object().WorldMatrix(), *PosedRect());
  Bounds places = Bounds::Around(particles.front().position, Vec3(0));
  float largest = 0;
  for (const Particle& particle : particles) {
    places.Encapsulate(particle.position);
    for (const Vec3& point : particle.tail) places.Encapsulate(point);
    largest = std::max(largest, particle.size * particle.unit);
  }
  if (!worldSpace) {
    places = TransformedBounds(Object().WorldMatrix(), places);
    largest *= Unit();
  }
  // The whole size on each side, not half, leaves room for a turned picture's corners: a square of
  // side 1 reaches 0.71 from its middle.
  const Vec3 reach = Vec3(1, 1, 0) * largest * std::ranges::max(sizeOverLife.Keys(), {}, &Curve::Key::value).value;
  return {places.min - reach, places.max + reach};
}

void ParticleSystem::Draw(DrawList& list) {
  const float unit = Unit();
  // All tails first, so that the whole effect takes two draw calls.
  for (const Particle& particle : particles) {
    if (!particle.tail.empty()) DrawTail(list, particle, LookOf(particle, unit));
  }
  if (!sprite && sprites.empty()) return;
  for (const Particle& particle : particles) DrawPicture(list, particle, LookOf(particle, unit));
}

void ParticleSystem::DrawTail(DrawList& list, const Particle& particle, const Look& look) const {
  std::vector<RibbonPoint> points{{look.position, look.size * trails.width, look.color}};
  for (const Vec3& point : particle.tail) {
    // With 4 tail points the shares are 0.75, 0.5, 0.25 and 0, so width and opacity both reach
    // nothing at the oldest.
    const float left = 1 - static_cast<float>(points.size()) / static_cast<float>(particle.tail.size());
    points.push_back({ToWorld(point), look.size * trails.width * left, look.color.WithAlpha(look.color.a * left)});
  }
  AddRibbon(list, points, material.Get(), nullptr);
}

void ParticleSystem::DrawPicture(DrawList& list, const Particle& particle, const Look& look) const {
  const Sprite& picture = sprites.empty() ? *sprite : *sprites[particle.picture % sprites.size()];
  // Brings the longer side to the particle's size: a picture of 64 by 32 pixels at size 0.5 shows
  // 0.5 wide and 0.25 high.
  const float scale = look.size / std::max(picture.PixelSize().x, picture.PixelSize().y);
  float turn = particle.angle;
  if (faceMotion) {
    turn += Math::AngleOf(worldSpace ? particle.motion : glm::mat2(Object().WorldMatrix()) * particle.motion);
  }
  // The cosine shrinks the width to nothing and on to negative, which mirrors the picture as if it
  // had turned over. At a flutter of 1, going from 1 to -1 takes a second.
  const float squeeze = flutter == 0 ? 1 : std::cos(particle.phase + particle.age * flutter * Math::PI);
  const Vec2 right = Math::Direction(turn) * scale;
  const Mat4 toWorld(Vec4(right * squeeze, 0, 0), Vec4(-right.y, right.x, 0, 0), Vec4(0), Vec4(look.position, 1));
  list.AddQuad({.texture = picture.GetTexture().Get(), .material = material.Get()}, toWorld, picture.Ink(),
               picture.InkUv(), Color32(look.color));
}
