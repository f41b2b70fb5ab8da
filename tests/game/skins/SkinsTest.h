#pragma once

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/skins/cache/ItemSkinCache.h"
#include "support/GraphicsTest.h"

// The real creatures and wardrobe, and a test tool for each of two types of make-up: TestLids and TestNose.
class SkinsTest : public GraphicsTest {
 protected:
  static constexpr AnimalTypes FOX = AnimalTypes::FireFox;
  static constexpr AnimalTypes BEAR = AnimalTypes::SunnyBear;

  SkinsTest();

  Ref<SkeletonAnimation> SpawnCreature();
  // The name of the slot's sprite, or "".
  static std::string Shown(Ref<SkeletonAnimation> creature, std::string_view slot);
  // "SKINS/USES", with " released" added if it is; "gone" for an item that is not cached.
  static std::string Counts(const ItemSkinCache& cache, const std::string& name);
  static std::string Counts(const std::string& cloth);
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
};
