/*
 * Adds two make-up tools to the game's content and turns skin state into short strings, so that a
 * test can compare what a creature shows or what a cache counts in one expectation.
 */
#include "game/skins/SkinsTest.h"

#include "engine/skeleton/skins/Attachment.h"
#include "game/skins/cache/ClothSkinsCacheManager.h"

SkinsTest::SkinsTest() {
  // The sprite is named once with &lid and repeated with *lid, so the tool and the main make-up
  // share it.
  AddContent("MakeUp/Eyelids/TestLids", R"(
    type: MakeUpToolData
    makeUpType: Eyelids
    toolSprite: &lid creatures/adult/templates#Eyelids_eyelids
    makeUpSprites: {Main: *lid, EyelidsOpen: creatures/adult/templates#Eyelids_eyelidsOpen}
  )");
  AddContent("MakeUp/Nose/TestNose", R"(
    type: MakeUpToolData
    makeUpType: Nose
    toolSprite: &nose creatures/adult/templates#Nose_nosePaint
    makeUpSprites: {Main: *nose}
  )");
}

Ref<SkeletonAnimation> SkinsTest::SpawnCreature() {
  return Spawn<SkeletonAnimation>("SkeletonAnimation: creatures/adult/Adult");
}

std::string SkinsTest::Shown(Ref<SkeletonAnimation> creature, std::string_view slot) {
  const SharedAttachment attachment = creature->GetSkeleton().SlotAttachment(slot);
  return attachment ? attachment->GetSprite()->Name() : "";
}

// A cached item with two skins and one use whose sprites are not loaded reads "2/1 released".
std::string SkinsTest::Counts(const ItemSkinCache& cache, const std::string& name) {
  const ItemSkinCache::SkinRef* record = cache.Find(name);
  if (!record) return "gone";
  return fmt::format("{}/{}{}", record->skinRefsCount, record->useRefsCount, record->isLoaded ? "" : " released");
}

std::string SkinsTest::Counts(const std::string& cloth) { return Counts(ClothSkinsCacheManager::Instance(), cloth); }
