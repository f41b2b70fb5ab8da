#pragma once

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "support/EngineTest.h"

// A small doll, cut from the test sheets, to which each test adds the animations that it needs.
class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest();

  // `more` is further top-level YAML of the skeleton's file.
  void AddDoll(const std::string& more);
  Ref<SkeletonAnimation> SpawnDoll(const std::string& more);

  Vec2 Place(std::string_view bone) const;
  float Angle(std::string_view bone) const;
  // The name of the slot's sprite, or "".
  std::string Shown(std::string_view slot) const;

  Ref<SkeletonAnimation> doll;
};
