/*
 * Checks the listed dances on loading and builds a table of weighted draws from them, one for each
 * type. A draw lays the dances end to end along a line, each as long as its weight, and picks the
 * one under a random point.
 */
#include "game/progression/celebrations/effects/CelebrationAnimationData.h"

#include "engine/base/maths/Random.h"

REGISTER(CelebrationAnimationData)

namespace {

void CheckDance(const CelebrationAnimation& dance) {
  const std::string& name = dance.animation.Name();
  // No number of these would ever fill a party's time.
  if (dance.animation.Duration() <= 0) throw BadContent("the dance '" + name + "' has no length");
  // AnimationAt needs starting points that never fall, which a negative weight would break.
  if (dance.probabilityCof < 0) throw BadContent("the dance '" + name + "' has a weight below zero");
  if (dance.HasStartEnd() && !(dance.startAnimation && dance.endAnimation))
    throw BadContent("the dance '" + name + "' needs both a start and an end, or neither");
}

}  // namespace

CelebrationWeightedAnimations::CelebrationWeightedAnimations(const std::vector<CelebrationAnimation>& animations) {
  for (const CelebrationAnimation& animation : animations) {
    // Weights 1, 2 and 1 give the starts 0, 1 and 3, and a total of 4.
    celebrationTypeAnimations.emplace_back(totalAnimationsWeight, animation);
    totalAnimationsWeight += animation.probabilityCof;
  }
}

const CelebrationAnimation& CelebrationWeightedAnimations::GetRandomAnimation() const {
  return AnimationAt(Random::Range(0.f, totalAnimationsWeight));
}

const CelebrationAnimation& CelebrationWeightedAnimations::AnimationAt(float weight) const {
  // With those starts, point 2.5 stops at index 1, as 3 lies beyond it. A dance of weight 0 shares
  // its start with the next, which is taken instead.
  size_t index = 0;
  while (index + 1 < celebrationTypeAnimations.size() && celebrationTypeAnimations[index + 1].first <= weight) ++index;
  return celebrationTypeAnimations.at(index).second;
}

void CelebrationAnimationData::InitializeAnimationWeights() {
  for (const auto& [type, dances] : birthdayAnimations) {
    if (dances.empty()) throw BadContent(EnumName(type) + " has no dance");
    for (const CelebrationAnimation& dance : dances) CheckDance(dance);
    if (!birthdayTypeAnimations.emplace(type, dances).second) throw BadContent(EnumName(type) + " is listed twice");
  }
}
