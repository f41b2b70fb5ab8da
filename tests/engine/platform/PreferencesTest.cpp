/*
 * Stores values in Preferences, restarts the engine and checks what comes back, even when a file
 * or a write was spoiled. FaultyFileSystem stands in for a failing disk. The last test checks how
 * the data folder is found and spelled.
 */
#include "engine/platform/files/Preferences.h"

#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/FaultyFileSystem.h"
#include "support/EngineTest.h"

namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesLastAndEitherCopyAloneHasThemAll) {
  Preferences::Instance().SetString("odd \"key\"", "line\nbreak");
  Preferences::Instance().SetInt("Music", 0);
  Restart();
  Preferences::Instance().SetInt("Music", 1);
  Restart();
  EXPECT_EQ(Preferences::Instance().GetInt("Music", 9), 1);
  // A value stored as text gives the caller's default when asked for as a number.
  EXPECT_EQ(Preferences::Instance().GetInt("odd \"key\"", 9), 9);

  Restart();
  // Cut to five bytes before the new engine's first look at a value, so the values must come from
  // the other copy.
  std::filesystem::resize_file(dataFolder.Path() / "preferences.json", 5);
  EXPECT_EQ(Preferences::Instance().GetInt("Music", 9), 1);
  EXPECT_EQ(Preferences::Instance().GetString("odd \"key\""), "line\nbreak");
}

TEST_F(PreferencesTest, AFailedFlushIsMadeGoodByTheNext) {
  FileSystem::Use(std::make_shared<FaultyFileSystem>(1, FaultyFileSystem::Fault::Once));
  Preferences::Instance().SetInt("SFX", 1);
  Preferences::Instance().Flush();
  // The failing write must be over before Restart, which then has to save the value without
  // another call to Flush.
  Workers::Instance().WaitUntilIdle();
  Restart();
  EXPECT_TRUE(Preferences::Instance().HasKey("SFX"));
}

TEST_F(PreferencesTest, TheDataFolderFollowsXdgAndHasOneSpelling) {
  engine.emplace();
  // Both x/../ and the final slash must vanish from the path.
  setenv("XDG_DATA_HOME", (dataFolder.Path() / "x/../share/").c_str(), 1);
  EXPECT_EQ(DataFolder::Path(), dataFolder.Path() / "share/derivozo");
  unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder.Path() / "share/derivozo"));
  DataFolder::SetPath(dataFolder.Path() / "");
  EXPECT_EQ(DataFolder::Path().string(), dataFolder.Path().string());
}

}  // namespace
