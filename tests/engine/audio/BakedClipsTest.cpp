// What we cannot hear, measured on every clip that the game ships.
#include <algorithm>
#include <cmath>

#include "bake/audio/Wave.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/device/SoundFile.h"
#include "support/EngineTest.h"

namespace {

// A factor of 1 gives 0 and a tenth gives -20, so the limits below are negative; silence gives
// minus infinity and fails the lower bound.
float Decibels(float factor) { return 20 * std::log10(factor); }

Wave Decode(const AudioClip& clip) {
  SoundFile file(clip.File());
  return {file.Read(file.Frames()), file.Channels()};
}

// The first channel's frame, counted round and round.
float At(const Wave& wave, long frame) {
  // Signed, so that frame -1 lands on the last frame; a frame below minus the length would still
  // give a negative index.
  const long frames = static_cast<long>(wave.Frames());
  return wave.samples[(frame + frames) % frames * wave.channels];
}

// A click is a bend in the wave that is much sharper than those around it.
float Bend(const Wave& wave, long frame) {
  // A straight run gives 0, however steep: 1, 2, 3 makes 1 - 4 + 3.
  return std::abs(At(wave, frame - 1) - 2 * At(wave, frame) + At(wave, frame + 1));
}

bool ClicksAtSeam(const Wave& wave) {
  constexpr long NEIGHBOURHOOD = 1000;
  constexpr float INAUDIBLE = 0.004f;
  float around = 0;
  // Frames -1 and 0 stay out of the measure, since their bends reach across the seam and are what
  // is judged. The wave needs at least 1000 frames, as the bend at -999 reads frame -1000.
  for (long frame = 2; frame < NEIGHBOURHOOD; ++frame)
    around = std::max({around, Bend(wave, frame), Bend(wave, -frame)});
  // In near silence `around` is about 0, and the constant alone decides.
  return std::max(Bend(wave, -1), Bend(wave, 0)) > 2 * around + INAUDIBLE;
}

float QuietestSecond(const Wave& wave) {
  const long size = SAMPLE_RATE * wave.channels;
  float quietest = 1;
  // A rest shorter than a second is left out, so 2.5 seconds give two windows; a wave under one
  // second returns 1.
  for (auto start = wave.samples.begin(); wave.samples.end() - start >= size; start += size) {
    quietest = std::min(quietest, *std::max_element(start, start + size));
  }
  return quietest;
}

using BakedClipsTest = EngineTest;

TEST_F(BakedClipsTest, EffectsAreEvenAndClean) {
  int checked = 0;
  for (const Asset<AudioClip>& clip : Resources::LoadAll<AudioClip>("")) {
    if (clip->IsStreamed()) continue;
    SCOPED_TRACE(clip->ResourcePath());
    ++checked;
    const Wave wave = Decode(*clip);
    EXPECT_NEAR(wave.Seconds(), clip->Length(), 1e-4);
    EXPECT_LT(wave.Peak(), 0.9f);
    const float loudness = Decibels(wave.Loudness(0.15));
    EXPECT_LT(loudness, -16);
    EXPECT_GT(loudness, clip->IsSeamless() ? -33 : -30);
    if (clip->IsSeamless()) {
      EXPECT_FALSE(ClicksAtSeam(wave));
    } else {
      // A clip that does not loop has to start and end near silence, or its edges would click.
      EXPECT_LT(std::abs(wave.samples.front()), 0.015f);
      EXPECT_LT(std::abs(wave.samples.back()), 0.005f);
    }
  }
  // Without this the test would pass if the loop had skipped every clip.
  EXPECT_GT(checked, 0);
}

TEST_F(BakedClipsTest, TunesAreEvenAndLoopCleanly) {
  const auto tunes = Resources::LoadAll<AudioClip>("audio/music");
  ASSERT_FALSE(tunes.empty());
  for (const Asset<AudioClip>& clip : tunes) {
    SCOPED_TRACE(clip->ResourcePath());
    const Wave wave = Decode(*clip);
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_NEAR(wave.Seconds(), clip->Length(), 1e-4);
    EXPECT_LT(wave.Peak(), 0.7f);
    EXPECT_NEAR(Decibels(wave.Loudness(wave.Seconds())), -32, 1.5);
    EXPECT_GT(QuietestSecond(wave), 0.01f);
    EXPECT_FALSE(ClicksAtSeam(wave));
  }
}

TEST_F(BakedClipsTest, LayersOfTheHouseAreEquallyLongToTheSample) {
  // Whole frames are compared, because a tolerance in seconds could hide a difference of a few
  // samples.
  const auto frames = [](const std::string& tune) {
    return SoundFile(Resources::Load<AudioClip>("audio/music/" + tune)->File()).Frames();
  };
  for (const char* layer : {"garden", "beach", "birthday/party", "christmas/party", "christmas/room-xmas",
                            "christmas/garden-xmas", "christmas/beach-xmas"}) {
    EXPECT_EQ(frames(layer), frames("room")) << layer;
  }
}

TEST(SeamCheck, HearsALoopThatIsCutMidWave) {
  Wave wave;
  // One second holds 441 whole cycles at any sample rate, so the end meets the start; ten frames
  // fewer break that fit.
  for (int i = 0; i < SAMPLE_RATE; ++i) wave.samples.push_back(0.1f * std::sin(i * 2 * M_PI * 441 / SAMPLE_RATE));
  EXPECT_FALSE(ClicksAtSeam(wave));
  wave.samples.resize(SAMPLE_RATE - 10);
  EXPECT_TRUE(ClicksAtSeam(wave));
}

}  // namespace
