/*
 * Follows one creature through an editing session for clothes and make-up. A test stores a
 * selection with the player, Init or InitAndSetSkin hands it to the editor, and later calls change
 * the editor's current items and the skin on the fox. The player's data stays as it was until
 * SaveAndClearAssets, which works for one family of items at a time. The last tests use the
 * clothes and make-up managers without the editor, and the sorting of attachment records.
 */
#include "engine/skeleton/skins/Attachment.h"
#include "game/skins/SkinsTest.h"
#include "game/skins/editing/CustomizationItemsSkinManager.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

// Records what the make-up code hands to a paint target. A test can then compare the mask with the
// one in the skeleton's material, or paint by writing to that mask. The second texture, the
// material passed with it and the apply mode are ignored.
class PaintArea : public Tracked, public MakeUpPaintTarget {
 public:
  explicit PaintArea(FaceDirection side) : side(side) {}

  FaceDirection AreaSide() const override { return side; }
  MakeUpSlot AreaSlot() const override { return MakeUpSlot::Main; }
  void SetRenderTexture(Asset<RenderTexture> renderTexture, Asset<Texture>, Asset<Material>, MakeUpApplyMode,
                        bool flipTexture) override {
    mask = renderTexture;
    flipped = flipTexture;
  }
  void SetSpineTintMaterial(Asset<Material> material, MakeUpApplyMode) override { tint = material; }

  FaceDirection side;
  Asset<RenderTexture> mask;
  Asset<Material> tint;
  bool flipped = false;
};

class EditingSkinsTest : public SkinsTest {
 protected:
  void Wear(ClothType type, const char* name) {
    editor->AddClothItem(*ClothSkinsCacheManager::Instance().LoadItem(type, name));
  }
  static const MakeUpToolData& Tool(MakeUpType type, const char* name) {
    return *MakeUpSkinsCacheManager::Instance().LoadItem(type, name);
  }

  Ref<CustomizationItemsSkinManager> editor = Spawn<CustomizationItemsSkinManager>("template: skins/EditingSkins");
  Ref<SkeletonAnimation> fox = SpawnCreature();
};

TEST_F(EditingSkinsTest, NewClothesPushOutWhatSharesTheirPlaceAndOnlyTheSaveIsKept) {
  const Clothing saved{{ClothType::Shirt, "SailorShirt"}, {ClothType::Pants, "Jeans"}, {ClothType::Hat, "SunHat"}};
  Player().SetAnimalClothing(FOX, saved);
  Player().SetAnimalFacePaint(FOX, {{MakeUpType::Nose, "TestNose"}});
  editor->InitAndSetSkin<ClothType>(FOX, *fox);
  editor->Init<MakeUpType>(FOX);

  // A dress takes the place of both shirt and pants, and one hat replaces the other, so three
  // saved items and two new ones leave two.
  Wear(ClothType::Dress, "BerryDress");
  Wear(ClothType::Hat, "ChefHat");
  EXPECT_THAT(editor->GetCurrentItems<ClothType>(),
              ElementsAre(Pair(ClothType::Hat, "ChefHat"), Pair(ClothType::Dress, "BerryDress")));
  // The joined names are empty only if both slots are.
  EXPECT_EQ(Shown(fox, "shirtSleeveL") + Shown(fox, "pants"), "");
  EXPECT_EQ(Shown(fox, "dressSleeveL"), "berrySleeve");
  EXPECT_EQ(Counts("SunHat"), "gone");
  // Putting things on changes the editor's selection alone; the SunHat is released although the
  // save still lists it.
  EXPECT_EQ(Player().GetAnimalClothing(FOX), saved);

  // The name does not match the dress being worn, so the dress stays on and reaches the save
  // below.
  editor->TryRemoveItem(ClothType::Dress, "AnotherDress");
  // Of the three types only the hat is worn, and that is enough for a true result.
  EXPECT_TRUE(editor->TryRemoveItems<ClothType>({ClothType::Bow, ClothType::Hat, ClothType::Shoes}, false));
  // This removal is dropped, since the save that follows is for clothes only. The stored face
  // paint therefore still has its one entry.
  editor->RemoveAllItems<MakeUpType>(false);
  editor->SaveAndClearAssets<ClothType>();
  EXPECT_THAT(Player().GetAnimalClothing(FOX), ElementsAre(Pair(ClothType::Dress, "BerryDress")));
  EXPECT_EQ(Player().GetAnimalFacePaint(FOX).size(), 1u);
  EXPECT_EQ(Counts("BerryDress"), "1/0");
  EXPECT_EQ(Counts("ChefHat"), "gone");
}

TEST_F(EditingSkinsTest, ClothesComeOffForPaintingAndGoBackOn) {
  Player().SetAnimalClothing(FOX, {{ClothType::Hat, "SunHat"}});
  editor->InitAndSetSkin<MakeUpType>(FOX, *fox);
  editor->Init<ClothType>(FOX);
  // With true the hat leaves the skin but can still be restored by RefreshSkinsFromCache. The
  // count of 1/1 at the end shows that the round trip did not add a second use.
  editor->RemoveAllItems<ClothType>(true);
  EXPECT_EQ(Shown(fox, "hat"), "");
  editor->RefreshSkinsFromCache<ClothType>();
  EXPECT_EQ(Shown(fox, "hat"), "sunHat");
  EXPECT_EQ(Counts("SunHat"), "1/1");
}

TEST_F(EditingSkinsTest, MakeUpIsPaintedThroughOneMaskForEachSideAndThenFinished) {
  PaintArea left(FaceDirection::Left), right(FaceDirection::Right), nose(FaceDirection::Front);
  const MakeUpPaintTargets areas{{MakeUpType::Eyelids, {right, left}}, {MakeUpType::Nose, {nose}}};
  const MakeUpToolData& lids = Tool(MakeUpType::Eyelids, "TestLids");
  const auto materialOf = [&](const char* slot) { return fox->GetSkeleton().SlotAttachment(slot)->GetMaterial(); };
  Player().SetAnimalFacePaint(FOX, {{MakeUpType::Eyelids, "TestLids"}});
  editor->InitAndSetSkin<MakeUpType>(FOX, *fox);
  Spawn("{position: [0, 1.2, -10], Camera: {size: 1}}");
  // Taken while the finished make-up is on, as the reference for the picture after painting.
  const Bitmap finished = Graphics::Screenshot();

  editor->ApplyMakeUpSkin(lids, areas);
  // While being painted the item goes by a temporary name, and the finished version's assets are
  // let go. The saved selection at the end must have the plain name again.
  EXPECT_EQ(editor->GetCurrentItems<MakeUpType>().at(MakeUpType::Eyelids), "TestLids_temp");
  EXPECT_EQ(Counts(MakeUpSkinsCacheManager::Instance(), "TestLids"), "gone");
  EXPECT_TRUE(left.flipped && !right.flipped);
  // The material and the paint area hold the very same texture, so whatever is painted into the
  // mask shows on the creature without building the skin anew.
  EXPECT_EQ(materialOf("eyelidsL")->GetTexture("_MaskTex").Get(), left.mask.Get());
  EXPECT_EQ(materialOf("eyelidsL")->GetInt("_IsFlipped"), 1);

  const Bitmap bare = Graphics::Screenshot();
  // Filling the mask with white stands for painting the whole left lid. Only the left half of the
  // picture may change, which proves that each side has its own mask.
  left.mask->Clear(Color::WHITE);
  const Bitmap painted = Graphics::Screenshot();
  const int half = bare.Width() / 2;
  EXPECT_FALSE(painted.Cropped(0, 0, half, bare.Height()) == bare.Cropped(0, 0, half, bare.Height()));
  EXPECT_TRUE(painted.Cropped(half, 0, half, bare.Height()) == bare.Cropped(half, 0, half, bare.Height()));

  // The finished skin replaces both masks, so the picture equals the reference even though the
  // right lid was left unpainted.
  editor->ReplaceApplyWithMakeUpSkin(lids);
  EXPECT_TRUE(Graphics::Screenshot() == finished);
  EXPECT_EQ(materialOf("eyelidsR")->Name(), "TestLids_Material_2_EyelidsOpen");

  editor->ApplyMakeUpSkin(Tool(MakeUpType::Nose, "TestNose"), areas);
  EXPECT_EQ(nose.tint, materialOf("nosePaint"));
  // The nose is taken off before saving, so only the eyelids are written.
  editor->TryRemoveItem(MakeUpType::Nose);
  editor->SaveAndClearAssets<MakeUpType>();
  EXPECT_THAT(Player().GetAnimalFacePaint(FOX), ElementsAre(Pair(MakeUpType::Eyelids, "TestLids")));
}

TEST_F(EditingSkinsTest, WithoutASkinNothingIsPutOnAndTheSelectionStaysAsItWas) {
  AnimalClothesManager clothes{{}};
  clothes.Init(nullptr, {{ClothType::Hat, "SunHat"}});
  // The exception has to come before the selection is touched; otherwise ChefHat would be listed
  // without being on any skin.
  EXPECT_THROW(clothes.AddItem(*ClothSkinsCacheManager::Instance().LoadItem(ClothType::Hat, "ChefHat")),
               EmptyReference);
  EXPECT_THAT(clothes.CurrentItems(), ElementsAre(Pair(ClothType::Hat, "SunHat")));

  AnimalMakeUpsManager makeUp(
      {}, {}, {.attachmentsData = Resources::Load<MakeUpSlotAttachmentData>("skins/MakeUpAttachments")});
  makeUp.Init(nullptr, {{MakeUpType::Nose, "TestNose"}});
  EXPECT_THROW(makeUp.ApplyMakeUpSkin(Tool(MakeUpType::Nose, "TestNose"), {}), EmptyReference);
  EXPECT_THAT(makeUp.CurrentItems(), ElementsAre(Pair(MakeUpType::Nose, "TestNose")));
}

TEST_F(EditingSkinsTest, MakeUpEntriesAreOrderedBySideWithTheMainOnesFirst) {
  const auto order = [](std::vector<MakeUpSlot> mainSlots) {
    MakeUpSlotAttachment record;
    record.attachments = {{"a", FaceDirection::Front},
                          {"b", FaceDirection::Left, MakeUpSlot::EyelidsOpen},
                          {"c", FaceDirection::Left},
                          {"d", FaceDirection::Right}};
    record.mainSlotTypes = std::move(mainSlots);
    // Sorting happens here: left, right, then front, with main slots first within a side. For
    // Main, c goes before b on the left, followed by d and a. Without main slots b and c keep the
    // order they were given in.
    record.OnLoaded();
    std::string names;
    for (const SpineMakeUpAttachment& entry : record.attachments) names += entry.skinSlotName;
    return names;
  };
  EXPECT_EQ(order({MakeUpSlot::Main}), "cbda");
  EXPECT_EQ(order({}), "bcda");
}

}  // namespace
