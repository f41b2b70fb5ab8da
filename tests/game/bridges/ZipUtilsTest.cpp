/*
 * Packs a folder into an archive, unpacks it from a stream and from a path, and checks that
 * failures come back as false with one logged line each. The steps build on each other: later
 * calls fail because the earlier ones left their files behind. A separate test checks that loading
 * an asset bundle on Linux gives null and one message.
 */
#include "game/bridges/utils/ZipUtils.h"

#include "game/bridges/utils/AssetBundlesWrapper.h"

#include <sstream>

#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Quobblix::Utils::ZipUtils;
using testing::ElementsAre, testing::StartsWith;
using ZipUtilsTest = EngineTest;

TEST_F(ZipUtilsTest, AFailureIsFalseAndOneLineNeverAnError) {
  const fs::path root = dataFolder.Path(), saves = root / "saves", archive = root / "saves.zip";
  fs::create_directory(saves);
  FileSystem().Write(saves / "main.json", "{}");

  // With true as the last argument the folder itself goes into the archive, which is why the file
  // is later found under copy/saves and not directly under copy.
  ASSERT_TRUE(ZipUtils::Zip(saves, archive, ZipUtils::CompressionLevel::Optimal, true));
  // The archive from the call above already exists, and it is not overwritten.
  EXPECT_FALSE(ZipUtils::Zip(saves, archive, ZipUtils::CompressionLevel::Fastest, false));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ZipUtils::Zip, Failed zipping folder with message: ")));

  std::istringstream stream(FileSystem().Read(archive));
  ASSERT_TRUE(ZipUtils::Extract(stream, root / "copy"));
  EXPECT_EQ(FileSystem().Read(root / "copy" / "saves" / "main.json"), "{}");
  // The target already holds main.json from the stream's extraction, so unpacking there again
  // fails.
  EXPECT_FALSE(ZipUtils::Extract(archive, root / "copy"));
  std::istringstream garbage("not an archive at all, just some words");
  EXPECT_FALSE(ZipUtils::Extract(garbage, root / "other"));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ZipUtils::Extract, Failed unzipping archive with message: "),
                                        StartsWith("ZipUtils::Extract, Failed unzipping archive with message: ")));
}

TEST(AssetBundlesWrapperTest, ThisPlatformHasNoBundlesAndSaysSoOnce) {
  std::vector<std::string> said;
  const Log::Listener listener([&](LogLevel level, std::string_view message) {
    // Lines below Info are left out, so that the exact match counts just what a player's log would
    // show.
    if (level >= LogLevel::Info) said.emplace_back(message);
  });
  EXPECT_EQ(Quobblix::AssetBundlesWrapper::LoadAssetBundle("decorations"), nullptr);
  EXPECT_THAT(said, ElementsAre("Platform not supported: Linux"));
}

}  // namespace
