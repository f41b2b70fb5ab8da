/*
 * Checks audio sources both by what the game sees of them and by the samples they put out. A
 * loopback device stands in for a sound card: after each game frame the fixture draws one frame's
 * worth of samples from it, so sound and game time advance together. State tests run once with
 * that device and once without and must agree. Loudness is mostly judged as a ratio to another
 * measurement, which keeps the tests independent of how loud the clips are.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/device/AudioDevice.h"
#include "engine/audio/device/SoundFile.h"
#include "support/EngineTest.h"

namespace {

constexpr int SAMPLES_PER_FRAME = AudioDevice::LOOPBACK_SAMPLE_RATE / 60;
constexpr const char* HUM = "audio/sounds/second-room#VacuumCleanerActive1";  // Steady, and two seconds long.
constexpr const char* TUNE = "audio/music/intro";

// Takes one channel of interleaved stereo, hence the step of 2 and the division by half the size.
// An empty recording gives NaN, which fails the comparisons made with it.
float Rms(const std::vector<float>& stereo, int channel = 0) {
  double energy = 0;
  for (size_t i = channel; i < stereo.size(); i += 2) energy += stereo[i] * stereo[i];
  return static_cast<float>(std::sqrt(energy / (stereo.size() / 2)));
}

class AudioTest : public EngineTest {
 protected:
  Ref<AudioSource> Source(const std::string& clip, const std::string& fields = "") {
    // Doubled braces are literal ones to fmt. Empty fields leave a trailing comma, which YAML
    // allows in a flow mapping.
    return Spawn<AudioSource>(fmt::format("AudioSource: {{clip: {}, {}}}", clip, fields));
  }

  // Runs the game and gives what came out of the device meanwhile.
  std::vector<float> Listen(float seconds) {
    std::vector<float> heard;
    // Rounded, since a quotient such as 0.1 / FRAME may fall just short of a whole number and lose
    // a frame. Without a device the frames still run and the result is empty.
    for (long frame = std::lround(seconds / FRAME); frame > 0; --frame) {
      RunFrames();
      if (!Device()) continue;
      const std::vector<float> samples = Device()->RenderLoopback(SAMPLES_PER_FRAME);
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    return heard;
  }

  static AudioDevice* Device() { return AudioSystem::Instance().Device(); }
  static void PlugIn() { AudioSystem::Instance().SetDevice(AudioDevice::OpenLoopback()); }
};

// The game must see the same with a device and without.
class AudioStateTest : public AudioTest, public testing::WithParamInterface<bool> {
 protected:
  AudioStateTest() {
    // Plugged in before a source exists, so the sources meet the device from their start.
    if (GetParam()) PlugIn();
  }

  float SecondsUntilSilent(Ref<AudioSource> source) {
    int frames = 0;
    // The limit of 600 frames ends the wait for a sound that never stops.
    for (; source->IsPlaying() && frames < 600; ++frames) Listen(FRAME);
    return frames * FRAME;
  }
};
INSTANTIATE_TEST_SUITE_P(Device, AudioStateTest, testing::Bool());

TEST_P(AudioStateTest, PlaysForAsLongAsClipPitchAndScheduleSay) {
  // The lengths follow from the clip's 2 s: pitch 2 halves them, and a delay of 0.5 s counts as
  // playing. The paused game stands last because it sets the time scale to 0 and nothing in this
  // test sets it back.
  const struct {
    const char* what;
    void (*start)(AudioSource&);
    float seconds;
  } cases[] = {
      {"plain", [](AudioSource& s) { s.Play(); }, 2},
      {"faster", [](AudioSource& s) { s.SetPitch(2), s.Play(); }, 1},
      {"delayed", [](AudioSource& s) { s.PlayDelayed(0.5f); }, 2.5f},
      {"moved on", [](AudioSource& s) { s.Play(), s.SetPlaybackTime(1.5f); }, 0.5f},
      {"moved on before", [](AudioSource& s) { s.SetPlaybackTime(1.5f), s.Play(); }, 0.5f},
      {"a loop cut short",
       [](AudioSource& s) {
         // Starts after 1 s and is cut at 4 s; the wait before the start counts, so the total is 4
         // s.
         s.SetLooping(true);
         s.PlayScheduled(AudioSystem::Clock() + 1);
         s.SetScheduledEndTime(AudioSystem::Clock() + 4);
       },
       4},
      {"a one-shot never loops", [](AudioSource& s) { s.SetLooping(true), s.PlayOneShot(s.Clip()); }, 2},
      {"a one-shot follows the pitch", [](AudioSource& s) { s.PlayOneShot(s.Clip()), s.SetPitch(4); }, 0.5f},
      {"another clip", [](AudioSource& s) { s.Play(), s.SetClip(Resources::Load<AudioClip>(TUNE)); }, 0},
      {"switched off", [](AudioSource& s) { s.Play(), s.Object().SetActive(false), s.Play(); }, 0},
      {"game paused", [](AudioSource& s) { Time::SetScale(0), s.Play(); }, 2},
  };
  for (const auto& test : cases) {
    const Ref<AudioSource> source = Source(HUM);
    test.start(*source);
    EXPECT_NEAR(SecondsUntilSilent(source), test.seconds, 1.5f * FRAME) << test.what;
  }
}

TEST_P(AudioStateTest, ALoopEndsWithItsRoundOnceItIsReleased) {
  const Ref<AudioSource> source = Source(HUM, "loop: true, playOnEnable: true");
  // 4.5 s is two rounds of 2 s and 0.5 s of the third. Once released, the loop still plays the 1.5
  // s left of that round.
  Listen(4.5f);
  EXPECT_NEAR(source->PlaybackTime(), 0.5f, FRAME);
  source->SetLooping(false);
  EXPECT_NEAR(SecondsUntilSilent(source), 1.5f, 1.5f * FRAME);
}

// Volume falls in a straight line from 1 at distance 5 to 0 at 15, and y and z don't matter. The
// source at x = 10 is 10 from the origin (0.5), 3 from the listener at 13 (1) and 15 from the one
// at -5 (0). Destroying the latest listener hands hearing back to the one before.
TEST_F(AudioTest, DistanceIsFromTheLatestListenerAlongX) {
  const Ref<AudioSource> source = Source(HUM, "spatial: true, minDistance: 5, maxDistance: 15");
  source->Object().SetPosition({10, 40, -5});
  EXPECT_FLOAT_EQ(source->HeardVolume(), 0.5f);
  Spawn("{position: [13, 0, -30], AudioListener: {}}");
  EXPECT_FLOAT_EQ(source->HeardVolume(), 1);
  const Ref<GameObject> latest = Spawn("{position: [-5, 0], AudioListener: {}}");
  EXPECT_FLOAT_EQ(source->HeardVolume(), 0);
  latest->DestroyNow();
  EXPECT_FLOAT_EQ(source->HeardVolume(), 1);
}

TEST_F(AudioTest, AnUnknownMixerGroupIsBadContent) {
  EXPECT_THROW(Source(HUM, "mixer: audio/mixer, group: Voices"), BadContent);
}

TEST_F(AudioTest, EveryVolumeReachesTheOutput) {
  PlugIn();
  const Ref<AudioSource> source = Source(HUM, "loop: true, playOnEnable: true, mixer: audio/mixer, group: SFXVolume");
  // The first 0.1 s is thrown away so that a change of volume can settle. The next 2 s are one
  // full round of the hum, so it doesn't matter where in the loop the measurement begins.
  const auto level = [&] { return Listen(0.1f), Rms(Listen(2)); };
  const float full = level();
  ASSERT_GT(full, 0.01f);

  source->SetVolume(2);
  // The settings stay and multiply: 2, then 2 * 0.25 = 0.5, then about half of that, as -6 dB is a
  // factor of 0.501. At -80 dB the output must be exactly 0.
  EXPECT_NEAR(level() / full, 2, 0.02f);
  AudioListener::SetVolume(0.25f);
  EXPECT_NEAR(level() / full, 0.5f, 0.02f);
  Resources::Load<AudioMixer>("audio/mixer")->SetDecibels("SFXVolume", -6);
  EXPECT_NEAR(level() / full, 0.25f, 0.02f);
  Resources::Load<AudioMixer>("audio/mixer")->SetDecibels("SFXVolume", -80);
  EXPECT_EQ(level(), 0);
}

TEST_F(AudioTest, ASoundOnTheLeftIsLouderOnTheLeft) {
  PlugIn();
  Source(HUM, "spatial: true, playOnEnable: true")->Object().SetPosition({-8, 0, 0});
  const std::vector<float> heard = Listen(1);
  EXPECT_GT(Rms(heard, 0), 1.3f * Rms(heard, 1));
  // The far ear still hears a part; the sound is not panned wholly to one side.
  EXPECT_GT(Rms(heard, 1), 0.2f * Rms(heard, 0));
}

TEST_F(AudioTest, OneShotsOverlapAndChannelsAreGivenBack) {
  PlugIn();
  const Ref<AudioSource> source = Source(HUM);
  source->PlayOneShot(source->Clip());
  // 2.2 s outlasts the 2 s clip, so its channel must have been given back by then.
  const float one = Rms(Listen(2.2f));
  EXPECT_EQ(Device()->ChannelCount(), 0u);

  source->PlayOneShot(source->Clip());
  source->PlayOneShot(source->Clip());
  // Two equal sounds started together add up sample by sample, which doubles the level.
  EXPECT_NEAR(Rms(Listen(2.2f)) / one, 2, 0.02f);

  source->PlayDelayed(0.5f);
  EXPECT_EQ(Rms(Listen(0.45f)), 0);
  EXPECT_GT(Rms(Listen(0.2f)), 0.01f);
  // Unloading the clip must not cut off a sound that is still using it.
  Resources::Unload(source->Clip());
  EXPECT_GT(Rms(Listen(0.2f)), 0.01f);
  source->Object().DestroyNow();
  // Leaves a moment for the sound to die away before silence is demanded.
  Listen(0.05f);
  EXPECT_EQ(Rms(Listen(0.2f)), 0);
  EXPECT_EQ(Device()->ChannelCount(), 0u);
}

TEST_F(AudioTest, AStreamPlaysItsFileRoundTheLoopWithoutAGap) {
  PlugIn();
  const Ref<AudioSource> source = Source(TUNE, "loop: true");
  source->Play();
  // After exactly one round the stream should be back at the file's start, so what follows is
  // compared with the beginning of the file. A gap or shift at the seam would put the samples out
  // of step and make the difference large.
  Listen(source->Clip()->Length());  // A whole number of frames.
  const std::vector<float> heard = Listen(3);

  SoundFile file(source->Clip()->File());
  std::vector<float> error = file.Read(static_cast<int64_t>(heard.size() / 2));
  for (size_t i = 0; i < error.size(); ++i) error[i] -= heard[i];
  EXPECT_GT(Rms(heard), 0.02f);
  EXPECT_LT(Rms(error), 0.01f * Rms(heard));
}

TEST_F(AudioTest, StreamsComeBackTogetherAfterAStall) {
  PlugIn();
  const Ref<AudioSource> first = Source(TUNE, "loop: true, playOnEnable: true");
  const Ref<AudioSource> second = Source(TUNE, "loop: true, playOnEnable: true, volume: 0");
  Listen(0.5f);
  // Draws 3 s of sound at once with no game frame in between, as when the game hangs while the
  // device plays on.
  Device()->RenderLoopback(3 * AudioDevice::LOOPBACK_SAMPLE_RATE);
  second->SetVolume(1);
  // The second stream was silent until now. If the two have drifted apart, their samples no longer
  // add up to double the level.
  const float together = Rms(Listen(1));

  second->Stop();
  // Measures one stream alone over the passage that both have just played, from 0.5 s on, where
  // the game's clock had left them. The short listen lets the stopped stream fade out before the
  // passage is started afresh.
  first->SetPlaybackTime(0.5f);
  Listen(0.1f);
  first->SetPlaybackTime(0.5f);
  EXPECT_NEAR(together / Rms(Listen(1)), 2, 0.1f);
}

}  // namespace
