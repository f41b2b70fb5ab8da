/*
 * Keeps a chain of points in world space, whose first link sits on the object while the others are
 * smoothed towards their predecessors. Each update works out the lag, moves the links and copies
 * them to the line.
 */
#include "game/core/visuals/ManualTrail.h"

#include "engine/effects/LineRenderer.h"

REGISTER(ManualTrail)

namespace {

// Squared distances in one frame: beyond the first it has leapt, below the second it stands still.
constexpr float MAX_MAGNITUDE = 2;
constexpr float MIN_MAGNITUDE = 0.005f;
constexpr float LAG_TIME_UPDATE_THRESHOLD = 0.5f;
constexpr float EXTRA_LAG_AT_REST = 0.012f;

}  // namespace

void ManualTrail::OnLoaded() {
  if (!GetComponent<LineRenderer>()) throw BadContent("a ManualTrail needs a LineRenderer on its object");
  if (trailResolution < 2) throw BadContent("trailResolution must be at least 2");
}

void ManualTrail::OnStart() {
  lineRenderer = GetComponent<LineRenderer>();
  lineRenderer->SetWorldSpace(true);
  lineRenderer->SetPointCount(trailResolution);
  for (int i = 0; i < trailResolution; ++i) {
    // The chain starts out at rest, so it does not unfold in the first frames.
    links.push_back({Object().Position() + Spacing() * static_cast<float>(i)});
    lineRenderer->SetPoint(i, links.back().position);
  }
}

void ManualTrail::OnUpdate() {
  // Must come before the first link is moved: the lag is judged by how far the object has gone
  // from that link.
  const float smoothTime = CurrentLagTime();
  const Vec3 spacing = Spacing();
  links[0].position = Object().Position();
  for (size_t i = 1; i < links.size(); ++i) {
    Link& link = links[i];
    // Goes from front to back, so each link follows the place its predecessor has reached in this
    // frame.
    link.position = Math::SmoothDamp(link.position, links[i - 1].position + spacing, link.velocity, smoothTime);
  }
  for (int i = 0; i < trailResolution; ++i) lineRenderer->SetPoint(i, links[static_cast<size_t>(i)].position);
}

Vec3 ManualTrail::Spacing() const {
  Vec3 along(0);
  // The enum's value serves as the index: XAxis is 0, YAxis 1 and ZAxis 2.
  along[static_cast<int>(localDirectionToUse)] = offset;
  return Object().Rotation() * along;
}

float ManualTrail::CurrentLagTime() {
  if (!dynamicLagTime) return lagTime;
  const Vec3 move = Object().Position() - links[0].position;
  const float magnitude = glm::dot(move, move);
  // A squared 0.005 is a move of about 0.07 units. Any larger one starts the count of still time
  // again.
  stillTime = magnitude < MIN_MAGNITUDE ? stillTime + Time::Delta() : 0;
  if (magnitude > MAX_MAGNITUDE) return 0;
  // After half a second of rest, a lag of 0.03 becomes 0.042.
  return stillTime >= LAG_TIME_UPDATE_THRESHOLD ? lagTime + EXTRA_LAG_AT_REST : lagTime;
}
