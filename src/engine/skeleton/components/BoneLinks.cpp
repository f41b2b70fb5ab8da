/*
 * Links objects and bones both ways: a follower copies its bone's placement to its object in the
 * late update, and a driver hands its object's position to the skeleton as the point to draw the
 * bone to. Both find the bone through the index that BoneLink caches.
 */
#include "engine/skeleton/components/BoneLinks.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(BoneLink)
REGISTER(BoneFollower)
REGISTER(BoneDriver)

void BoneLink::OnLoaded() {
  if (!skeleton || skeleton->Data()->GetRig().FindBone(bone) != NO_INDEX) return;
  throw BadContent("the skeleton has no bone '" + bone + "'");
}

void BoneLink::Bind(Ref<SkeletonAnimation> target, std::string boneName) {
  skeleton = target;
  bone = std::move(boneName);
  // Makes BoneIndex search again, as the cached index belongs to the old name.
  boneData = {};
}

int BoneLink::BoneIndex() {
  const Asset<SkeletonData>& data = skeleton->Data();
  if (data != boneData) {
    boneIndex = skeleton->GetSkeleton().BoneIndex(bone);
    boneData = data;
  }
  return boneIndex;
}

void BoneFollower::OnLateUpdate() {
  if (!skeleton) return;
  const GameObject& carrier = skeleton->Object();
  const int index = BoneIndex();
  const Affine& placement = skeleton->GetSkeleton().BonePlacement(index);
  Object().SetPosition({Vec2(skeleton->BonePosition(index)), Object().Position().z});

  // A flipped bone is taken as turned with its y axis and mirrored in x.
  const float flip = Math::Sign(placement.Determinant());
  if (followsRotation) {
    const float angle = Math::AngleOf(placement.xAxis * flip);
    // A child inherits the carrier's turn and mirroring. Any other object has them added here, and
    // a carrier mirrored in one axis turns 30 degrees into -30.
    if (Object().Parent() == &carrier) {
      Object().SetLocalAngle(angle);
    } else {
      const Vec3 scale = carrier.WorldScale();
      Object().SetAngle(carrier.Angle() + angle * Math::Sign(scale.x * scale.y));
    }
  }
  if (followsScale) Object().SetLocalScale({glm::length(placement.xAxis) * flip, glm::length(placement.yAxis), 1});
}

void BoneDriver::OnUpdate() { Drive(blend); }

void BoneDriver::Drive(float amount) {
  if (!skeleton) return;
  const Vec2 point = Vec2(skeleton->Object().InverseTransformPoint(Object().Position())) * PIXELS_PER_UNIT;
  skeleton->GetSkeleton().DriveBone(BoneIndex(), point, amount);
}
