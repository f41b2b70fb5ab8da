/*
 * Steers through shuffled points: Start picks the first target, then Advance measures the distance
 * at each step and moves on when the target is reached, takes too long or stops getting nearer.
 * Without points, Advance does nothing.
 */
#include "game/toys/vacuum/VacuumRoute.h"

#include "engine/base/maths/Random.h"

namespace {

// Progress is judged once in so many steps, by comparing the first few with the last few.
constexpr size_t RECORD_LENGTH = 24;
constexpr size_t COMPARED_STEPS = 6;

}  // namespace

void VacuumRoute::Start(std::vector<Ref<GameObject>> points, float arrivalDistance, Vec3 position) {
  destinationPoints = std::move(points);
  threshold = arrivalDistance;
  if (destinationPoints.empty()) return;
  PreparePath();
  SetTarget(position);
}

void VacuumRoute::Advance(Vec3 position, float seconds) {
  if (path.empty()) return;
  timer += seconds;
  const float distance = glm::distance(position, currentTarget);
  distanceToTargetRecord.push_back(distance);
  if (timer < MAX_TRAVEL_TIME && distance >= threshold && ClosingInOnTarget()) return;
  // After the last point the positions are read anew and shuffled, which also brings targetIndex
  // back into range before SetTarget uses it.
  if (++targetIndex == path.size()) PreparePath();
  SetTarget(position);
}

void VacuumRoute::PreparePath() {
  path.clear();
  for (const Ref<GameObject>& point : destinationPoints) path.push_back(point->Position());
  Random::Shuffle(path);
  targetIndex = 0;
}

void VacuumRoute::SetTarget(Vec3 position) {
  distanceToTargetRecord.clear();
  timer = 0;
  currentTarget = path[targetIndex];
  moveVelocity = currentTarget - position;
}

bool VacuumRoute::ClosingInOnTarget() {
  std::vector<float>& record = distanceToTargetRecord;
  if (record.size() < RECORD_LENGTH) return true;
  const float firstGain = record.front() - record[COMPARED_STEPS - 1];
  const float lastGain = record[RECORD_LENGTH - 1 - COMPARED_STEPS] - record.back();
  record.clear();
  // With a first gain of 0.6 and a last gain of 0.2, 0.2 > 0.3 fails and the target is given up.
  // Standing still gives 0 > 0, which fails too.
  return lastGain > firstGain / 2;
}
