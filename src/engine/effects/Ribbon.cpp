/*
 * Turns a line of points into a flat band of triangles that faces the viewer. SectionsOf makes
 * cross cuts out of the points, AddStrip adds the triangles between neighbouring cuts, and
 * AddPictured or AddPlain fills in the vertices. Only a plain band gets the caps from CapOf, which
 * are joined to the sections before drawing. The vertices must be written in the order AddStrip
 * expects: section by section, `across` for each.
 */
#include "engine/effects/Ribbon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/sprites/Sprite.h"

namespace {

constexpr float SAME_POINT_DISTANCE = 1e-5f;
constexpr float MAX_CORNER_WIDENING = 1.5f;
constexpr int CAP_STEPS = 4;
constexpr size_t MAX_SECTIONS = 8000;  // Keeps every index within 16 bits.

// A cut across the band.
struct Section {
  Vec3 position;
  Vec3 along;  // Length 1.
  float halfWidth;
  Color color;
  float distance;  // From the first point, along the band.
};

std::vector<Section> SectionsOf(std::span<const RibbonPoint> points, Vec3 forward) {
  std::vector<Section> sections;
  for (const RibbonPoint& point : points.first(std::min(points.size(), MAX_SECTIONS))) {
    Section next{point.position, Vec3(0), point.width / 2, point.color, 0};
    if (!sections.empty()) {
      Section& last = sections.back();
      Vec3 step = point.position - last.position;
      // Only movement across the view counts; a step straight towards the viewer would have no
      // side to widen to.
      step -= forward * glm::dot(step, forward);
      if (glm::length(step) < SAME_POINT_DISTANCE) continue;
      next.along = glm::normalize(step);
      next.distance = last.distance + glm::length(step);
      const Vec3 bisector = last.along + next.along;
      // A corner's cut follows the bisector. Where the band turns straight back the two directions
      // cancel out, and the new one is taken.
      last.along = glm::length(bisector) > SAME_POINT_DISTANCE ? glm::normalize(bisector) : next.along;
      // A slanted cut has to be longer to keep the band's width: 1.41 times at a right angle. The
      // limit of 1.5 stops sharp corners from shooting out.
      last.halfWidth /= std::max(glm::dot(last.along, next.along), 1 / MAX_CORNER_WIDENING);
    }
    sections.push_back(next);
  }
  return sections;
}

// Narrowing sections beyond an end, outermost last.
std::array<Section, CAP_STEPS> CapOf(const Section& end, float direction) {
  std::array<Section, CAP_STEPS> cap;
  for (int i = 0; i < CAP_STEPS; ++i) {
    // Angles of 22.5, 45, 67.5 and 90 degrees, so the last section has practically no width and
    // closes the round.
    const float angle = Math::PI / 2 * static_cast<float>(i + 1) / CAP_STEPS;
    cap[i] = end;
    cap[i].position += end.along * (direction * end.halfWidth * std::sin(angle));
    cap[i].halfWidth *= std::cos(angle);
  }
  return cap;
}

// Room for a grid of vertices, `across` of them for each section.
std::span<Vertex> AddStrip(DrawList& list, const Surface& surface, size_t sections, size_t across) {
  std::vector<uint16_t> triangles;
  triangles.reserve(sections * across * 6);
  for (size_t corner = 0; corner < (sections - 1) * across; ++corner) {
    // A section's last vertex has no neighbour across; going on from it would tie one edge of the
    // band to the opposite edge at the next section.
    if (corner % across == across - 1) continue;
    for (const size_t offset : {size_t{0}, size_t{1}, across, size_t{1}, across + 1, across}) {
      triangles.push_back(static_cast<uint16_t>(corner + offset));
    }
  }
  return list.AddTriangles(surface, sections * across, triangles);
}

void AddPictured(DrawList& list, std::span<const Section> sections, const Material* material, const Sprite& sprite) {
  const Vec2 low = sprite.InkUv().Min();
  const Vec2 high = sprite.InkUv().Max();
  Vertex* vertex =
      AddStrip(list, {.texture = sprite.GetTexture().Get(), .material = material}, sections.size(), 2).data();
  for (const Section& section : sections) {
    const Vec3 side = glm::cross(list.GetView().forward, section.along) * section.halfWidth;
    const float u = glm::mix(low.x, high.x, section.distance / sections.back().distance);
    *vertex++ = {section.position - side, {u, low.y}, Color32(section.color)};
    *vertex++ = {section.position + side, {u, high.y}, Color32(section.color)};
  }
}

// The edges fade out over one pixel.
void AddPlain(DrawList& list, std::span<const Section> sections, const Material* material) {
  const View& view = list.GetView();
  const Vec3 start = sections.front().position;
  // Half a pixel as a length in the world, taken at the first point for the whole band: 0.005 at
  // 100 pixels to the unit.
  const float halfPixel = 0.5f / glm::distance(view.WorldToPixel(start), view.WorldToPixel(start + view.up));
  Vertex* vertex = AddStrip(list, {.material = material}, sections.size(), 4).data();
  for (const Section& section : sections) {
    const Vec3 side = glm::cross(view.forward, section.along);
    const Vec3 inner = side * std::max(section.halfWidth - halfPixel, 0.0f);
    const Vec3 outer = side * (section.halfWidth + halfPixel);
    const float u = section.distance / sections.back().distance;
    // A band thinner than a pixel fades instead of narrowing further: a half width of 0.001
    // against a half pixel of 0.005 gives a cover of 0.2.
    const float cover = std::clamp(section.halfWidth / halfPixel, 0.0f, 1.0f);
    const Color32 solid(section.color.WithAlpha(section.color.a * cover));
    const Color32 clear(section.color.WithAlpha(0));
    *vertex++ = {section.position - outer, {u, 0}, clear};
    *vertex++ = {section.position - inner, {u, 0}, solid};
    *vertex++ = {section.position + inner, {u, 1}, solid};
    *vertex++ = {section.position + outer, {u, 1}, clear};
  }
}

}  // namespace

void AddRibbon(DrawList& list, std::span<const RibbonPoint> points, const Material* material, const Sprite* sprite) {
  std::vector<Section> sections = SectionsOf(points, list.GetView().forward);
  if (sections.size() < 2) return;
  if (sprite) return AddPictured(list, sections, material, *sprite);

  const auto startCap = CapOf(sections.front(), -1);
  const auto endCap = CapOf(sections.back(), 1);
  // CapOf puts the outermost section last, so the start's cap goes in backwards.
  sections.insert(sections.begin(), startCap.rbegin(), startCap.rend());
  sections.insert(sections.end(), endCap.begin(), endCap.end());
  AddPlain(list, sections, material);
}
