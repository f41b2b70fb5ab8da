/*
 * Checks on loading that the animation lists are filled, and finds a make-up type's look for one
 * side of the face.
 */
#include "game/activities/makeup/MakeUpAnimationsData.h"

REGISTER(MakeUpAnimationsData)

void MakeUpAnimationsData::OnLoaded() {
  // The animation controller takes the front or a random entry without checking for an empty list.
  if (idleAnimations.empty()) throw BadContent("there is no idle animation");
  for (const auto& [type, animations] : makeUpTypeAnimations) {
    if (animations.animationInspectList.empty()) throw BadContent("there is no inspection for " + EnumName(type));
  }
}

const AnimationRef& MakeUpAnimationsData::Look(MakeUpType type, FaceDirection faceDirection) const {
  for (const MakeUpDirectionAnimation& look : makeUpTypeAnimations.at(type).animationList) {
    // If two looks share a side, the first wins.
    if (look.faceDirection == faceDirection) return look.animationReference;
  }
  throw BadContent(fmt::format("there is no look for {} {}", EnumName(type), EnumName(faceDirection)));
}
