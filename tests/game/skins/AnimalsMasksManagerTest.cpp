/*
 * Checks that an animal's mask lives both in memory and as a PNG file in the data folder.
 * AnimalHasMask answers for memory alone, while TryLoadMask can bring a mask back from its file,
 * and the tests tell the two apart by restarting, unloading or clearing in between.
 */
#include "game/skins/AnimalsMasksManager.h"

#include "engine/platform/files/DataFolder.h"
#include "support/EngineTest.h"

namespace {

class AnimalsMasksManagerTest : public EngineTest {
 protected:
  static AnimalsMasksManager& Masks() { return AnimalsMasksManager::Instance(); }
  static void Save(AnimalTypes kind, int width) { Masks().SaveAnimalMaskTexture(kind, Texture::Create(width, 4)); }
  static FilePath MermaidFile() { return DataFolder::Path() / "HatMermaid.png"; }
};

TEST_F(AnimalsMasksManagerTest, TheLatestMaskOutlivesTheGameUntilItIsRemoved) {
  Save(AnimalTypes::Mermaid, 8);
  // The differing widths show which save won: 50 wide and centred gives a left edge of -25.
  Save(AnimalTypes::Mermaid, 50);
  Restart();
  EXPECT_FALSE(Masks().AnimalHasMask(AnimalTypes::Mermaid)) << "not loaded yet";
  EXPECT_EQ(Masks().TryLoadMask(AnimalTypes::Mermaid)->PixelRect(), (Rect{-25, -2, 50, 4}));
  EXPECT_TRUE(Masks().AnimalHasMask(AnimalTypes::Mermaid));
  EXPECT_FALSE(Masks().TryLoadMask(AnimalTypes::Moon));

  Masks().ClearAllMasks();
  EXPECT_FALSE(std::filesystem::exists(MermaidFile()));
  EXPECT_FALSE(Masks().TryLoadMask(AnimalTypes::Mermaid));
}

TEST_F(AnimalsMasksManagerTest, UnloadingKeepsTheFilesAndTheSparedKinds) {
  Save(AnimalTypes::Mermaid, 8);
  Save(AnimalTypes::Moon, 8);
  // The set names the kinds to spare, so Moon leaves memory but can still be read from its file.
  Masks().UnloadCache({AnimalTypes::Mermaid});
  EXPECT_TRUE(Masks().AnimalHasMask(AnimalTypes::Mermaid));
  EXPECT_FALSE(Masks().AnimalHasMask(AnimalTypes::Moon));
  EXPECT_TRUE(Masks().TryLoadMask(AnimalTypes::Moon));
}

TEST_F(AnimalsMasksManagerTest, ADamagedFileIsNoMask) {
  FileSystem::Current()->Write(MermaidFile(), "\x89PNG cut short");
  EXPECT_FALSE(Masks().TryLoadMask(AnimalTypes::Mermaid));
  // The failed load must not leave an entry in memory either.
  EXPECT_FALSE(Masks().AnimalHasMask(AnimalTypes::Mermaid));
}

}  // namespace
