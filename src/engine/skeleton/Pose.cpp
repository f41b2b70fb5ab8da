/*
 * Fills, resets and blends the flat arrays that animations write to. AtRest builds a pose from a
 * rig once, and SetToRest then brings a used pose back to it without reading the rig.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <array>

namespace {

// In the order of BoneValue: no travel, turn or shear, and a scale of 1.
constexpr std::array<float, Pose::VALUES_PER_BONE> BONE_AT_REST{0, 0, 0, 0, 1, 1};

}  // namespace

Pose Pose::AtRest(const Rig& rig) {
  Pose pose;
  pose.boneCount = static_cast<int>(rig.bones.size());
  for (int bone = 0; bone < pose.boneCount; bone++)
    pose.values.insert(pose.values.end(), BONE_AT_REST.begin(), BONE_AT_REST.end());
  for (const SlotData& slot : rig.slots) {
    pose.values.insert(pose.values.end(), {slot.color.r, slot.color.g, slot.color.b, slot.color.a});
  }
  pose.steps.assign(rig.bones.size() + rig.slots.size(), UNSET);
  return pose;
}

void Pose::SetToRest(const Pose& rest) {
  // Must come first, since SlotValues counts from it.
  boneCount = rest.boneCount;
  values.resize(rest.values.size());
  for (int bone = 0; bone < boneCount; bone++) std::ranges::copy(BONE_AT_REST, values.begin() + BoneValues(bone));
  std::copy(rest.values.begin() + SlotValues(0), rest.values.end(), values.begin() + SlotValues(0));
  steps.assign(rest.steps.size(), UNSET);
}

void Pose::BlendFrom(const Pose& earlier, float progress) {
  for (int bone = 0; bone < boneCount; bone++) {
    // Turn the short way round, so that a finished somersault does not unwind.
    const int rotate = BoneValues(bone) + ROTATE;
    // From 350 to 10 degrees the turn is -340, which becomes 20, so the blend runs from 350 to
    // 370.
    const float turn = values[rotate] - earlier.values[rotate];
    if (std::abs(turn) > 180) values[rotate] = earlier.values[rotate] + std::remainder(turn, 360.f);

    // A limb that was in front stays there until it has arrived.
    int& layer = steps[LayerStep(bone)];
    const int earlierLayer = earlier.steps[LayerStep(bone)];
    if (earlierLayer > 0 && earlierLayer > layer) layer = earlierLayer;
  }
  // At progress 1 nothing changes; at 0 the values are those of `earlier`.
  for (size_t i = 0; i < values.size(); i++) values[i] += (earlier.values[i] - values[i]) * (1 - progress);
}
