#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Affine.h"

// Bones, slots and picture names are addressed by their index in the rig.
constexpr int NO_INDEX = -1;

// Makes a bone swing after the motion of whatever carries it.
struct BoneLag {
  Vec2 tip{0, 0};  // in the bone's own space
  float swingsPerSecond = 3;
  float maxDegrees = 25;
};

// Moves a bone by a part of another bone's travel, as pupils go after a target.
struct BoneFollow {
  int bone = NO_INDEX;
  float by = 1;
  float limit = 0;  // pixels; 0 is none
};

struct BoneData {
  std::string name;
  int parent = NO_INDEX;
  int twin = NO_INDEX;  // the other bone of a left and right pair
  Vec2 position{0, 0};  // in the parent's space
  float angle = 0;
  Vec2 scale{1, 1};
  Affine rest;  // in the skeleton's space
  bool sided = false;
};

// What placing a bone reads of the rig, kept apart from the rest of its data: every skeleton in sight places all its
// bones every frame, and these lie two to a cache line.
struct BonePlacing {
  Vec2 position{0, 0};  // as in BoneData
  float angle = 0;
  Vec2 scale{1, 1};
  int parent = NO_INDEX;
  int lag = NO_INDEX;     // into Rig::lags
  int follow = NO_INDEX;  // into Rig::follows
};

struct SlotData {
  std::string name;
  int bone = NO_INDEX;
  int twin = NO_INDEX;
  int bend = NO_INDEX;   // the bone that carries the far end of the slot's pictures
  Affine placement;      // of a picture's pivot, in the bone's space
  Affine toBendingBone;  // from the space of `bone` to that of `bend`, at rest
  bool flip = false;
  Vec4 color{1, 1, 1, 1};
  std::vector<int> pictures;  // every name that the slot can show
  int restPicture = NO_INDEX;

  // A following slot shows pictures[i] while its leader shows leaderPictures[i].
  int leader = NO_INDEX;
  std::vector<int> leaderPictures;

  std::vector<int> hiddenBy;  // it is not drawn while one of these slots has an attachment
};

// The part of a skeleton that never changes: bones (parents first) and slots (back to front). Lengths are pixels.
struct Rig {
  std::vector<BoneData> bones;
  std::vector<BonePlacing> placing;  // one for each bone, made with it
  std::vector<BoneLag> lags;
  std::vector<BoneFollow> follows;
  std::vector<SlotData> slots;
  std::vector<std::string> pictureNames;

  // Each answers NO_INDEX for an unknown name.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindPicture(std::string_view name) const;
};
