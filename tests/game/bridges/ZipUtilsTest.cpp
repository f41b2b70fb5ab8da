#include "game/bridges/utils/ZipUtils.h"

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

  ASSERT_TRUE(ZipUtils::Zip(saves, archive, ZipUtils::CompressionLevel::Optimal, true));
  EXPECT_FALSE(ZipUtils::Zip(saves, archive, ZipUtils::CompressionLevel::Fastest, false));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ZipUtils::Zip, Failed zipping folder with message: ")));

  std::istringstream stream(FileSystem().Read(archive));
  ASSERT_TRUE(ZipUtils::Extract(stream, root / "copy"));
  EXPECT_EQ(FileSystem().Read(root / "copy" / "saves" / "main.json"), "{}");
  EXPECT_FALSE(ZipUtils::Extract(archive, root / "copy"));
  std::istringstream garbage("not an archive at all, just some words");
  EXPECT_FALSE(ZipUtils::Extract(garbage, root / "other"));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ZipUtils::Extract, Failed unzipping archive with message: "),
                                        StartsWith("ZipUtils::Extract, Failed unzipping archive with message: ")));
}

}  // namespace
