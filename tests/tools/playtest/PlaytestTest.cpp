/*
 * Runs the built playtest program on short scripts and judges it from outside: by its exit status,
 * its printed output and the PNG files it leaves. Play writes the script into a temporary folder,
 * waits for the program to end and keeps its output, and Picture loads an image from the same
 * folder. Every Play in a test shares that folder, so a later one overwrites the script and any
 * picture of the same name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/platform/files/TemporaryFolder.h"
#include "engine/render/textures/Bitmap.h"
#include "support/Process.h"

namespace {

using testing::HasSubstr;

// The plays under tests/plays/playtest show that true lines hold. These show the rest.
class PlaytestTest : public testing::Test {
 protected:
  // Returns the exit status, which is 0 for a play that held. The options go before the script's
  // path, and the output of the previous call is replaced.
  int Play(const std::string& script, const std::string& seed = "1", const std::vector<std::string>& options = {}) {
    files.Write(folder.Path() / "test.play", script);
    std::vector<std::string> words{
        Process::Built("playtest"), "--seed", seed, "--size", "640x360", "--out", folder.Path()};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(folder.Path() / "test.play");
    Process playtest(words);
    const int status = playtest.Wait();
    output = playtest.Output();
    return status;
  }

  Bitmap Picture(const std::string& name) {
    const std::string bytes = files.Read(folder.Path() / (name + ".png"));
    // Throws if the bytes are no readable PNG, which fails the test.
    return Bitmap::FromPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}).value();
  }

  FileSystem files;
  TemporaryFolder folder;
  std::string output;
};

TEST_F(PlaytestTest, AFalseExpectationFailsWithItsLineWhatWasFoundAndAPicture) {
  EXPECT_EQ(Play("launch Yard\n\n# Only once.\ntap 0.5,0.5\nexpect field @TouchProbe.lifts = 2\nshot later\n"), 1);
  EXPECT_THAT(output, HasSubstr("test.play:5: expect field @TouchProbe.lifts = 2"));
  EXPECT_THAT(output, HasSubstr("found:    1\n"));
  EXPECT_EQ(Picture("failure").Width(), 640);
  // The play ends at the failed line, so the shot after it is never taken.
  EXPECT_FALSE(files.Exists(folder.Path() / "later.png"));
}

TEST_F(PlaytestTest, SaysWhyALineCannotHold) {
  // Each case follows a "launch Yard" line and pairs its script with a part of the message it must
  // cause. The launch of Nowhere needs a quit before it, because launching while the game runs is
  // a fault of its own.
  const std::pair<std::string, std::string> cases[] = {
      {"key space", "The probe complains"},
      {"allow something else\nkey space", "The probe complains"},
      {"within 0.5 exists Sleeper", "Sleeper is switched off"},
      {"tap Nobody", "no such object"},
      {"tap FarHeart", "FarHeart on screen"},
      {"tap 1.5,0.5", "fractions from 0 to 1"},
      {"expect sound Pop", "none since the launch"},
      {"expect field @TouchProbe.focused > 0", "found:    true"},
      // A slip of the pen must not pass for an absence.
      {"expect not exists @TouchPrope", "the name of a component class"},
      {"expect not field @TouchProbe.lifs = 1", "to show a field 'lifs'"},
      {"expect not scene Yart", "the name of a scene"},
      {"release", "finger 0 is not down"},
      {"launch Yard", "still running"},
      {"save Coins 5", "the game is running"},
      {"key escape\ntap 0.5,0.5", "it has ended"},
      {"quit\nlaunch Nowhere", "there is no scene Nowhere"},
      {"tip 0.5,0.5", "a command that --help lists"},
      {"wait soon", "a number of seconds"},
      {"wait 1 2", "the end of the line"},
      {"expect saved Coins == 5", "one of = !="},
      {"include missing.play", "no file"},
      {"include test.play", "includes itself"},
  };
  for (const auto& [lines, reason] : cases) {
    EXPECT_EQ(Play("launch Yard\n" + lines), 1) << lines;
    EXPECT_THAT(output, HasSubstr(reason)) << lines;
  }
}

TEST_F(PlaytestTest, ACrashIsReportedWithItsLine) {
  // A status of 1 shows that playtest itself ended normally; had a signal ended it, Wait would
  // give more than 128.
  EXPECT_EQ(Play("launch Yard\nkey backspace\n"), 1);
  EXPECT_THAT(output, HasSubstr("test.play:2: key backspace"));
  EXPECT_THAT(output, HasSubstr("it crashed"));
}

TEST_F(PlaytestTest, OneSeedAndScriptGiveTheSamePictures) {
  // The pictures are returned as loaded bitmaps, because the next run overwrites their files.
  const auto pictures = [this](const std::string& seed) {
    EXPECT_EQ(Play("launch Yard\nfilm motion 1\nmonkey 3\npan Wanderer\nshot end\n", seed), 0) << output;
    return std::pair(Picture("motion"), Picture("end"));
  };
  const auto first = pictures("7");
  EXPECT_TRUE(pictures("7") == first);
  // Another seed has to change both pictures, or the equality above would prove nothing about the
  // seed.
  const auto other = pictures("8");
  EXPECT_FALSE(other.first == first.first);
  EXPECT_FALSE(other.second == first.second);
}

// Sweeping the caches or resting between frames only makes the frames slower.
TEST_F(PlaytestTest, ColdCachesChangeNothingThatIsSeen) {
  const std::string script = "launch Yard\nmonkey 2\nshot end\n";
  ASSERT_EQ(Play(script), 0) << output;
  const Bitmap warm = Picture("end");
  // ASSERT matters here: after a failed run, end.png could still be the one from the first run,
  // and would match itself.
  ASSERT_EQ(Play(script, "1", {"--cold", "1", "--rest", "1"}), 0) << output;
  EXPECT_TRUE(Picture("end") == warm);
  EXPECT_EQ(Play(script, "1", {"--cold", "lots"}), 1);
  EXPECT_THAT(output, HasSubstr("--cold takes a whole number, not 'lots'"));
}

TEST_F(PlaytestTest, StatsAreOneLineOfJsonAndDrawEvenAfterAResize) {
  ASSERT_EQ(Play("launch Yard\nshot small\nresize 800x600\nstats 0.2\nshot large\n"), 0) << output;
  // The JSON starts at the first brace in the output and ends with its line. The second argument
  // of substr is a length, hence the subtraction.
  const size_t start = output.find('{');
  const Json stats = Json::Parse(output.substr(start, output.find('\n', start) - start));
  for (const char* name :
       {"update_ms_p50", "update_ms_p99", "frame_ms_p50", "thread_ms_max", "draw_calls", "texture_mb", "rss_mb"}) {
    // Stops the test if a name is missing, since the next line follows the pointer.
    ASSERT_TRUE(stats.Find(name)) << name;
    EXPECT_GT(stats.Find(name)->AsDouble(), 0) << name;
  }
  EXPECT_EQ(Picture("large").Height(), 600);
}

// The game draws every frame, and never has to catch up on all that a play's undrawn frames left undone.
TEST_F(PlaytestTest, StatsLeaveOutOnlyTheFirstFrameDrawnAfterUndrawnOnes) {
  ASSERT_EQ(Play("launch Yard\nmeasure\nwait 0.1\nstats 0.2\n"), 0) << output;
  const size_t start = output.find('{');
  const Json stats = Json::Parse(output.substr(start, output.find('\n', start) - start));
  // At 60 frames a second, waiting 0.1 seconds makes 6 frames and the stats 0.2 seconds 12. One is
  // left out, which leaves 17.
  EXPECT_EQ(stats.Find("frames")->AsDouble(), 6 + 12 - 1);
}

TEST_F(PlaytestTest, UndrawnStatsCountFramesThatDrawNothing) {
  ASSERT_EQ(Play("launch Yard\nstats 0.2\nshot end\n", "1", {"--undrawn"}), 0) << output;
  const size_t start = output.find('{');
  const Json stats = Json::Parse(output.substr(start, output.find('\n', start) - start));
  // The same 0.2 seconds give all 12 frames here, as no drawn frame follows undrawn ones while
  // they are counted.
  EXPECT_EQ(stats.Find("frames")->AsDouble(), 12);
  EXPECT_EQ(stats.Find("draw_calls_max")->AsDouble(), 0);
  EXPECT_GT(Picture("end").Height(), 0);  // A shot still draws.
}

}  // namespace
