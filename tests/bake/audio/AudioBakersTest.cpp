/*
 * Bakes small sound descriptions and scores into a temporary folder and checks the resulting clips
 * by ear, by length and by byte. Each test hands its text to the fixture, which writes it to a
 * file, lets the file's name choose the baker and returns the node the baker made. The audio
 * itself is then read back from the output folder, and mistakes in the text must surface as
 * BadContent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "bake/Baker.h"
#include "bake/audio/Wave.h"
#include "engine/audio/device/SoundFile.h"
#include "engine/platform/files/TemporaryFolder.h"

namespace {

constexpr const char* SCORE_HEADER = "X:1\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\n";

class AudioBakersTest : public testing::Test {
 protected:
  Node Bake(const std::string& file, const std::string& text) {
    BakeJob::WriteFile(folder.Path() / file, text);
    BakeJob job(file, {folder.Path()}, folder.Path() / "out");
    return Baker::For(file)->bake(job);
  }

  std::filesystem::path FileOf(const Node& clip) const { return folder.Path() / "out" / clip.At("file").Text(); }

  // The note of the keyboard that sounds loudest in a mono clip, as a MIDI key.
  int LoudestKey(const Node& clip) const {
    // A fifth of a second tells tones about 5 Hz apart, enough for the lowest keys tried, where
    // neighbours lie nearly 8 Hz apart.
    const std::vector<float> samples = SoundFile(FileOf(clip)).Read(SAMPLE_RATE / 5);
    std::pair<double, int> loudest;
    for (int key = 48; key < 96; ++key) {
      // The phase step per sample of this key: key 69 is 440 Hz and 12 keys up doubles it, so key
      // 81 is 880 Hz. Summing the samples against that rotation gives a large magnitude if the
      // clip holds the tone.
      const double step = 2 * M_PI * 440 * std::exp2((key - 69) / 12.0) / SAMPLE_RATE;
      std::complex<double> sum;
      for (size_t i = 0; i < samples.size(); ++i) sum += std::polar(1.0, step * i) * double{samples[i]};
      // Pairs compare by magnitude first, so the key simply travels along with the loudest sum.
      loudest = std::max(loudest, {std::abs(sum), key});
    }
    return loudest.second;
  }

  TemporaryFolder folder;
};

// Takes count steps of the scale, not semitones: from E5 (76) one step up is F5 (77) and two down
// is C5 (72). The second block of the same name carries on the numbering as Ding4, and its 440 Hz
// is key 69.
TEST_F(AudioBakersTest, TakesAreInTuneAndStayInTheScale) {
  const Node document = Bake("a.sounds", "sound Ding takes=0,1,-2\n 0 marimba E5\nsound Ding\n 0 tone 440 for=.3");
  std::vector<int> keys;
  for (const char* take : {"Ding1", "Ding2", "Ding3", "Ding4"})
    keys.push_back(LoudestKey(document.At("each").At(take)));
  EXPECT_THAT(keys, testing::ElementsAre(76, 77, 72, 69));
}

// At 180 quarters a minute a quarter lasts 1/3 s. Two bars of three quarters, played twice, make
// 12 quarters or 4 s, with the rests counted in full.
TEST_F(AudioBakersTest, ATuneIsAsLongAsItsBarsWithRepeatsAndRests) {
  EXPECT_NEAR(Bake("a.abc", std::string(SCORE_HEADER) + "|: CEG | c z z :|\n").At("length").Double(), 4, 1e-3);
}

// Noise and scatter are the parts that chance could change, so the text uses both. EXPECT_TRUE
// keeps a failure from printing whole binary files.
TEST_F(AudioBakersTest, BakingTwiceGivesTheSameBytes) {
  const auto bake = [&] {
    const Node sounds = Bake("a.sounds", "sound Rain\n 0 noise 900 for=.1 times=5 scatter=.1\n 0 harp C5 spread=3");
    return BakeJob::ReadFile(FileOf(sounds.At("each").At("Rain1"))) +
           BakeJob::ReadFile(FileOf(Bake("a.abc", std::string(SCORE_HEADER) + "CEG |\n")));
  };
  EXPECT_TRUE(bake() == bake());
}

TEST_F(AudioBakersTest, MistakesAreNamedWithTheirLine) {
  const std::array<std::string, 3> cases[] = {
      {"a.sounds", "0 tone 440 for=1", "a.sounds:1: expected 'sound NAME'"},
      {"a.sounds", "sound A\n\n0 kazoo C5", "a.sounds:3: unknown source or instrument 'kazoo'"},
      {"a.sounds", "sound A\n0 harp H5", "a.sounds:2: 'H5' is neither"},
      {"a.sounds", "sound A\n0 harp C5 for=1", "a.sounds:2: unknown setting 'for'"},
      {"a.sounds", "sound A\n0 tone C5 for=-1", "a.sounds:2: '-1' is not a number"},
      {"a.sounds", "sound A\n0 tone C5", "a.sounds:2: only a layer of a loop"},
      {"a.sounds", "sound A\n0 voice C5 for=1 say=ax", "a.sounds:2: a voice says only"},
      {"a.sounds", "sound A\nsound B\n0 harp C5", "a.sounds:2: the sound above has no layers"},
      {"a.sounds", "sound A\n0 tone C5 for=1 gain=0", "A1 is silent"},
      {"a.abc", std::string(SCORE_HEADER) + "CEG | CEG |\nCE | CEG |\n", "a.abc:7: "},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Bake(test[0], test[1]); }, testing::ThrowsMessage<BadContent>(testing::HasSubstr(test[2])));
  }
}

}  // namespace
