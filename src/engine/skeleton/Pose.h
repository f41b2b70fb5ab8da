#pragma once

#include <vector>

#include "engine/skeleton/Rig.h"

// Everything that animations change, in flat arrays so that tracks can be laid over each other quickly.
struct Pose {
  // The numbers of one bone, counted from its rest pose, and of one slot.
  enum BoneValue { X, Y, ROTATE, SHEAR, SCALE_X, SCALE_Y, VALUES_PER_BONE };
  enum SlotValue { RED, GREEN, BLUE, ALPHA, VALUES_PER_SLOT };

  // A step that no animation has set.
  static constexpr int UNSET = -1000;

  std::vector<float> values;  // all bones, then all slots
  std::vector<int> steps;     // each bone's layer, then each slot's picture
  int boneCount = 0;

  static Pose AtRest(const Rig& rig);
  // Becomes `rest`, which is AtRest of a rig. Only its slots' colours are read: the bones' numbers at rest are the
  // same in every rig, and every frame starts from rest.
  void SetToRest(const Pose& rest);

  static int BoneValues(int bone) { return bone * VALUES_PER_BONE; }
  int SlotValues(int slot) const { return boneCount * VALUES_PER_BONE + slot * VALUES_PER_SLOT; }
  static int LayerStep(int bone) { return bone; }
  int PictureStep(int slot) const { return boneCount + slot; }

  // Becomes the pose that is `progress` of the way from `earlier` to this one. Pictures change at once.
  void BlendFrom(const Pose& earlier, float progress);
};
