/*
 * Checks the creature art itself rather than code: it loads the skeletons and compares their
 * skins, slots and pictures with the names in the game's enums. Since the names are taken from the
 * enums, a new kind, piece of clothing or make-up is covered as soon as it is added, and fails
 * here until its art exists.
 */
#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/activities/ClothType.h"
#include "game/activities/MakeUpType.h"
#include "game/creatures/AnimalTypes.h"
#include "support/EngineTest.h"

namespace {

using CreatureArtTest = EngineTest;

// None stands for no choice and has no art, so it is left out.
template <class Enum>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const Enum value : EnumValues<Enum>()) names.emplace_back(EnumName(value));
  std::erase(names, "None");
  return names;
}

TEST_F(CreatureArtTest, EveryKindHasItsPicturesAndAPageOfItsOwnAtEachAge) {
  // One set for the three ages together, so a page shared between two kinds, or between two ages
  // of one kind, makes the insert fail.
  std::set<const AtlasPage*> pages;
  for (const char* age : {"creatures/egg/Egg", "creatures/newborn/Newborn", "creatures/adult/Adult"}) {
    const auto data = Resources::Load<SkeletonData>(age);
    for (const std::string& kind : NamesOf<AnimalTypes>()) {
      const SharedSkin skin = data->FindSkin(kind);
      ASSERT_TRUE(skin) << age << " " << kind;
      ASSERT_EQ(skin->OnDemandPages().size(), 1u) << age << " " << kind;
      EXPECT_TRUE(pages.insert(skin->OnDemandPages().front()).second) << age << " " << kind;
    }
  }
  for (const std::string& kind : NamesOf<AnimalTypes>()) {
    for (const char* picture : {"#portrait", "#egg", "#bubble"}) {
      EXPECT_TRUE(Resources::Exists<Sprite>("creatures/kinds/" + kind + picture)) << kind << picture;
    }
  }
}

// Taking an item off removes its template's keys, which must take nothing else with them.
TEST_F(CreatureArtTest, NoTemplateSharesAKeyWithAnotherSkin) {
  const auto data = Resources::Load<SkeletonData>("creatures/adult/Adult");
  for (const auto& types : {NamesOf<ClothType>(), NamesOf<MakeUpType>()}) {
    for (const std::string& type : types) {
      const SharedSkin item = data->FindSkin(type);
      ASSERT_TRUE(item && !item->Entries().empty()) << type;
      // A key is the pair of slot and name. The item is compared with every skin of the skeleton,
      // itself excepted.
      for (const SharedSkin& other : data->Skins()) {
        for (const Skin::Entry& entry : item->Entries()) {
          EXPECT_TRUE(other == item || !other->GetAttachment(entry.slot, entry.name)) << type << " " << other->Name();
        }
      }
    }
  }
}

// A sleeve or a mitten that stayed straight would come apart from a bending arm.
TEST_F(CreatureArtTest, WhatAnArmCarriesBendsWithIt) {
  const Rig& rig = Resources::Load<SkeletonData>("creatures/adult/Adult")->GetRig();
  for (const char* side : {"L", "R"}) {
    const int arm = rig.FindBone(std::string("arm") + side);
    const int elbow = rig.FindBone(std::string("elbow") + side);
    ASSERT_NE(elbow, NO_INDEX) << side;
    int carried = 0;
    for (const SlotData& slot : rig.slots) {
      if (slot.bone != arm) continue;
      EXPECT_EQ(slot.bend, elbow) << slot.name;
      carried++;
    }
    // Without a least number the loop would also pass if no slot hung on the arm bone at all.
    EXPECT_GE(carried, 6) << side;
  }
}

}  // namespace
