/*
 * Dresses creatures from the player's saved items and checks what is shared, counted, kept and
 * released. Saved items go through InitializeAnimalsItemSkins into one customization skin for each
 * animal, Show puts that skin on a new creature, and the TryUnload calls of the room release item
 * assets again. The animals' own skins are loaded and unloaded separately by AnimalSkinsManager,
 * which is why some tests need both. The last two tests look at the item content itself: its
 * folders, names and fit to the skeleton.
 */
#include "engine/skeleton/skins/Attachment.h"
#include "game/skins/CustomizationSkinsManager.h"
#include "game/skins/SkinsTest.h"
#include "game/skins/managers/ItemSkinsManagers.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class RoomSkinsTest : public SkinsTest {
 protected:
  // Each call spawns another creature, so showing a kind twice gives two users of one skin. A kind
  // without saved items gets its default skin, as Moon does.
  Ref<SkeletonAnimation> Show(AnimalTypes kind) {
    const Ref<SkeletonAnimation> creature = SpawnCreature();
    room->SetCustomizationSkinOrDefault(kind, *creature);
    return creature;
  }

  // Runs a frame before reading, so that a creature just shown has had its chance to be drawn.
  size_t TextureBytes() {
    RunFrames(1);
    return Graphics::Stats().textureBytes;
  }

  Ref<CustomizationSkinsManager> room = Spawn<CustomizationSkinsManager>("template: skins/RoomSkins");
  AnimalSkinsManager& skins = AnimalSkinsManager::Instance();
};

TEST_F(RoomSkinsTest, AnItemSkinIsSharedAndCounted) {
  Player().SetAnimalClothing(FOX, {{ClothType::Shirt, "SailorShirt"}});
  Player().SetAnimalClothing(BEAR, {{ClothType::Hat, "NoSuchHat"}, {ClothType::Shirt, "SailorShirt"}});
  // Messages are joined into one string, so the comparison also fails on a second, unexpected
  // warning. The unknown hat is skipped, and the shirt saved next to it is still put on.
  std::string warnings;
  const Log::Listener listener([&](LogLevel, std::string_view message) { warnings += message; });
  room->InitializeAnimalsItemSkins({FOX, BEAR, AnimalTypes::Moon});
  EXPECT_EQ(warnings, "Item data not found: NoSuchHat. Skin: SunnyBear_temp. Ignoring.");
  EXPECT_EQ(Counts("SailorShirt"), "2/2");

  const Ref<SkeletonAnimation> fox = Show(FOX), bear = Show(BEAR);
  EXPECT_EQ(fox->SkinName(), "FireFox_Customization");
  EXPECT_EQ(Show(AnimalTypes::Moon)->SkinName(), "Moon");
  const SharedAttachment sleeve = fox->GetSkeleton().SlotAttachment("shirtSleeveR");
  EXPECT_EQ(sleeve, bear->GetSkeleton().SlotAttachment("shirtSleeveR"));
  EXPECT_EQ(sleeve->GetSprite()->Name(), "sailorSleeve");
  EXPECT_EQ(sleeve->GetMaterial()->Name(), "SailorShirt_Material_3");

  room->TryUnloadAllAnimalItemAssets(FOX);
  // Unloading lowers the second number only. The first stays at 2, because both skins still carry
  // the shirt.
  EXPECT_EQ(Counts("SailorShirt"), "2/1");
  room->TryUnloadAllAnimalItemAssets(BEAR);
  EXPECT_EQ(Counts("SailorShirt"), "2/0 released");
  // The attachment and its material outlive the release and lose just the texture. Loading again
  // fills the same material, so a creature that already wears the shirt needs no new skin.
  EXPECT_FALSE(sleeve->GetMaterial()->MainTexture());

  room->InitializeAnimalItemSkins(FOX);
  EXPECT_EQ(Counts("SailorShirt"), "2/1") << "its skin carried the shirt already";
  EXPECT_TRUE(sleeve->GetMaterial()->MainTexture());

  // Only when the shirt is taken out of both skins can its entry disappear altogether, unlike the
  // release above.
  for (AnimalTypes kind : {FOX, BEAR}) room->RemoveAndGetItems(kind, ClothType::Shirt, false);
  room->InitializeAnimalsItemSkins({});
  EXPECT_EQ(Counts("SailorShirt"), "gone");
  EXPECT_EQ(Shown(fox, "shirt"), "");
}

TEST_F(RoomSkinsTest, DressingAndReleasingEveryKindGivesAllTextureMemoryBack) {
  Graphics::SetDrawsScreen(true);
  Spawn("{position: [0, 0, -10], Camera: {size: 50}}");
  // This sprite stays to the end, so its texture is part of the figure before and after.
  Spawn("SpriteRenderer: creatures/adult/face#mouthSmile");
  const size_t before = TextureBytes();

  std::vector<AnimalTypes> kinds = EnumValues<AnimalTypes>();
  // None is an enumerator without a creature.
  std::erase(kinds, AnimalTypes::None);
  for (AnimalTypes kind : kinds) {
    Player().SetAnimalClothing(kind, {{ClothType::Hat, "SunHat"}, {ClothType::Dress, "BerryDress"}});
    Player().SetAnimalFacePaint(kind, {{MakeUpType::Nose, "TestNose"}});
  }
  room->InitializeAnimalsItemSkins(kinds);
  std::vector<Ref<SkeletonAnimation>> creatures;
  size_t last = before;
  for (AnimalTypes kind : kinds) {
    creatures.push_back(Show(kind));
    // All kinds wear the same items, and those are shared, so from the second kind on the growth
    // has to come from the animal's own textures.
    EXPECT_GT(TextureBytes(), last) << EnumName(kind) << " has no page of its own";
    last = TextureBytes();
  }

  // Creatures, item assets and animal skins are given up in turn, and the total must return to the
  // exact byte count.
  for (const Ref<SkeletonAnimation>& creature : creatures) creature->Object().DestroyNow();
  room->TryUnloadAllAnimalsItemAssets({});
  skins.TryUnloadSkins();
  EXPECT_EQ(TextureBytes(), before);
}

TEST_F(RoomSkinsTest, LeavingARoomSparesWhatTheNextSceneNeeds) {
  Player().SetAnimalClothing(FOX, {{ClothType::Hat, "SunHat"}});
  Player().SetAnimalClothing(BEAR, {{ClothType::Hat, "ChefHat"}, {ClothType::Pants, "Jeans"}});
  const auto leave = [&](const CustomizationSkinsManager::Release& release) {
    // Clears what the previous case left behind, so each case starts with all its items released
    // and then loaded afresh.
    room->TryUnloadAllAnimalsItemAssets({});
    room->InitializeAnimalsItemSkins({FOX, BEAR});
    room->TryUnloadAllAnimalsItemAssets(release);
    return std::vector{Counts("SunHat"), Counts("ChefHat"), Counts("Jeans")};
  };
  skins.SetSkinToKeepLoaded(FOX);
  // The ChefHat keeps its use in this case and the next. The SunHat loses its use but not its
  // assets, and the Jeans keep theirs only when unloadDressUp is false.
  EXPECT_THAT(leave({.keepIgnored = true}), ElementsAre("1/0", "1/1", "1/0 released"));
  EXPECT_THAT(leave({.unloadDressUp = false}), ElementsAre("1/0", "1/1", "1/0"));
  // The fox is still marked to be kept, yet its hat is released: the mark protects the animal's
  // own skin, not its items.
  EXPECT_THAT(leave({}), testing::Each("1/0 released"));

  const Ref<SkeletonAnimation> fox = Show(FOX), bear = Show(BEAR);
  // A second fox on purpose. If showing it raised the count to two, the single TryUnloadSkin below
  // would leave the skin loaded.
  Show(FOX);
  skins.TryUnloadSkins();
  EXPECT_FALSE(bear->Data()->IsSkinLoaded(skins.TryGetAnySkin(BEAR)));
  EXPECT_TRUE(fox->Data()->IsSkinLoaded(skins.TryGetAnySkin(FOX)));
  skins.ClearSkinsToKeepLoaded();
  skins.TryUnloadSkin(FOX);
  EXPECT_FALSE(fox->Data()->IsSkinLoaded(skins.TryGetAnySkin(FOX))) << "a kept kind is counted once";
}

TEST_F(RoomSkinsTest, APartyHatComesAndGoesWithoutTouchingTheCounts) {
  Player().SetAnimalClothing(FOX, {{ClothType::Pants, "Jeans"}, {ClothType::Hat, "SunHat"}});
  room->InitializeAnimalItemSkins(FOX);
  const Ref<SkeletonAnimation> fox = Show(FOX);
  const Asset<ClothData> partyHat = room->MasterChefItems().chefClothes[0];

  // The removed items are returned so that the caller can put them back later; the pants are in
  // another slot and stay on.
  EXPECT_THAT(room->RemoveAndGetSlotItems(FOX, ClothingSlot::Head, true), ElementsAre(Pair(ClothType::Hat, "SunHat")));
  room->AddClothToAnySkin(FOX, *partyHat);
  EXPECT_EQ(Shown(fox, "hat"), "chefHat");
  // A hat added this way is visible without being entered in the counts, so it must also be taken
  // off by the matching RemoveAnySkinItem.
  EXPECT_EQ(Counts("ChefHat"), "gone");

  room->RemoveAnySkinItem(FOX, *partyHat);
  // The fox's own hat returns from the cache after the party hat has left the slot. Its count is
  // 1/1, the same as for an item loaded once.
  room->TryAddClothToSkinFromCache(FOX, "SunHat");
  EXPECT_EQ(Shown(fox, "hat"), "sunHat");
  EXPECT_EQ(Counts("SunHat"), "1/1");
  // Nothing of this type is worn, which is reported as false and not as an error.
  EXPECT_FALSE(room->RemoveMakeupOfType(FOX, MakeUpType::Nose));
}

TEST_F(RoomSkinsTest, ACostumeLeavesTheEverydaySkinAsItWas) {
  Player().SetAnimalClothing(FOX, {{ClothType::Pants, "Jeans"}});
  room->InitializeAnimalItemSkins(FOX);
  const Ref<SkeletonAnimation> fox = Show(FOX), bear = Show(BEAR);
  // The two calls differ in the skin they leave: the fox wears one named just after the costume,
  // the bear one that has its own skin's name in front.
  skins.ReplaceCurrentSkinWithCustomSkin(FOX, *fox, "pilot", true);
  skins.TryCreateAndSetCustomSkin(BEAR, *bear, "pilot", true);
  EXPECT_EQ(fox->SkinName(), "pilot");
  EXPECT_EQ(bear->SkinName(), "SunnyBear_pilot");

  fox->LoadAndAddSkin("flyingHatOcean");
  EXPECT_NE(Shown(fox, "flyingHat"), "");
  // The costume carries the everyday pants along.
  EXPECT_EQ(Shown(fox, "pants"), "jeans");

  // Keeping the fox loaded separates the two effects of the next call: the added hat skin is
  // unloaded while the animal's own skin remains.
  skins.SetSkinToKeepLoaded(FOX);
  skins.RemoveAndUnloadCustomSkinAdditionalAssets(FOX);
  EXPECT_FALSE(fox->Data()->IsSkinLoaded(fox->Data()->FindSkin("flyingHatOcean")));
  EXPECT_TRUE(fox->Data()->IsSkinLoaded(skins.TryGetAnySkin(FOX)));
  room->SetCustomizationSkinOrDefault(FOX, *fox);
  // The flying hat was added to the costume only, so the everyday skin must come back without it.
  EXPECT_EQ(Shown(fox, "flyingHat"), "");
}

TEST_F(RoomSkinsTest, EveryItemOfTheContentFitsTheSkeletonAndIsFoundByItsName) {
  const auto tables = Resources::Load<ClothesManagerData>("skins/ClothesManager");
  // One check serves clothes and make-up; the cache's ItemData decides which type is loaded from
  // the folder.
  const auto check = [&](auto& cache, const char* folder, auto attachments) {
    using Data = typename std::remove_reference_t<decltype(cache)>::ItemData;
    std::set<std::string> names;
    for (const Asset<Data>& item : Resources::LoadAll<Data>(folder)) {
      // The field is looked up for clothes only, since the branch is discarded at compile time for
      // other item types.
      if constexpr (std::is_same_v<Data, ClothData>) {
        if (item->isRemoveEntry) continue;
      }
      EXPECT_TRUE(names.insert(item->Name()).second) << item->Name() << " is there twice";
      // Getting the same asset back shows that it lies where its type says and that no other item
      // of that name is found first.
      EXPECT_EQ(cache.LoadItem(item->Type(), item->Name()), item) << item->ResourcePath() << " is in the wrong folder";
      // A fresh skin for each item, so that entries of an earlier one cannot hide an item that
      // adds nothing.
      Skin skin("test");
      EXPECT_NO_THROW(cache.AddItem(skin, {tables->animalSpineData, attachments, tables->animalSpineMaterial}, *item));
      EXPECT_FALSE(skin.Entries().empty()) << item->Name();
    }
    // Without this an empty or misspelt folder would pass, as the loop would not run at all.
    EXPECT_FALSE(names.empty());
  };
  check(ClothSkinsCacheManager::Instance(), "Clothes", tables->attachmentsData);
  check(MakeUpSkinsCacheManager::Instance(), "MakeUp",
        Resources::Load<MakeUpSlotAttachmentData>("skins/MakeUpAttachments"));
}

TEST_F(RoomSkinsTest, TheBeachPackIsSearchedLastAndListedApart) {
  const std::string hat =
      "{type: ClothData, clothType: Hat, icon: &a creatures/adult/templates#Hat_hat, clothParts: [*a]}";
  AddContent("Clothes/IAP/BeachClothes/Hat/AaBeach", hat);
  // Shares its name with a regular hat, so the lookup below has to choose between two and must
  // return the regular one.
  AddContent("Clothes/IAP/BeachClothes/Hat/SunHat", hat);
  AddContent("Clothes/IAP/ClothesPack1/Hat/AaPack", hat);
  const ClothSkinsCacheManager& cache = ClothSkinsCacheManager::Instance();
  const auto named = [](const char* name) { return testing::Pointee(testing::Property(&ClothData::Name, name)); };
  const auto pointers = [](const Clothes& clothes) {
    std::vector<const ClothData*> list;
    for (const Asset<ClothData>& cloth : clothes) list.push_back(cloth.Get());
    return list;
  };
  EXPECT_EQ(cache.LoadItem(ClothType::Hat, "SunHat")->ResourcePath(), "clothes/Hat#SunHat");
  EXPECT_TRUE(cache.LoadItem(ClothType::Hat, "AaBeach"));
  // LoadItem finds beach items too, but the lists are kept apart: the pack's hat is only in the
  // regular one and AaBeach only in the beach one.
  EXPECT_THAT(pointers(cache.LoadRegularClothesByTypes({ClothType::Hat})),
              AllOf(Contains(named("AaPack")), Not(Contains(named("AaBeach")))));
  EXPECT_THAT(pointers(cache.LoadBeachClothesByTypes({ClothType::Hat})),
              AllOf(Contains(named("AaBeach")), Not(Contains(named("AaPack")))));
}

}  // namespace
