#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class SkeletonAnimation;
class SkeletonData;

// Ties its object to one bone of a skeleton.
class BoneLink : public Component {
 public:
  void OnLoaded() override;
  void Bind(Ref<SkeletonAnimation> target, std::string boneName);

 protected:
  // The bone's place in the skeleton's rig, found by its name again whenever the link is bound anew or the skeleton is
  // given other data. A name that the rig lacks throws.
  int BoneIndex();

  Ref<SkeletonAnimation> skeleton;
  std::string bone;

 private:
  Asset<SkeletonData> boneData;  // that `boneIndex` was found in
  int boneIndex = 0;
  DESIGNER_FIELDS(BoneLink, Component, skeleton, bone)
};

// Keeps its object on a bone, as a mask stays on a head. The object keeps its own depth.
class BoneFollower : public BoneLink {
 public:
  void OnLateUpdate() override;

 private:
  bool followsRotation = true;
  bool followsScale = true;  // the bone's scale within the skeleton becomes the object's local scale
  DESIGNER_FIELDS(BoneFollower, BoneLink, followsRotation, followsScale)
};

// While enabled, draws a bone towards its object, as eyes go after a toy.
class BoneDriver : public BoneLink {
 public:
  void OnUpdate() override;
  void OnDisable() override { Drive(0); }

  // 0 leaves the bone to the animations; 1 puts it right on the object.
  float Blend() const { return blend; }
  void SetBlend(float value) { blend = value; }

 private:
  void Drive(float amount);

  float blend = 1;
  DESIGNER_FIELDS(BoneDriver, BoneLink, blend)
};
