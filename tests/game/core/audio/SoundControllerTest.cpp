/*
 * Checks which AudioSource a sound is played on, how loud it is over time and when a request is
 * refused. Plain sounds go through one source shared by the controller, while spatial and looping
 * ones take a source from a pool that grows on demand and is trimmed at a scene switch. Since
 * pooled sources are used again, several tests check that a stop, cut or fade of one sound does
 * not reach the next. Sounds are mostly observed through the sources' state; one test compares
 * rendered samples.
 */
#include "game/core/audio/SoundController.h"

#include <cmath>
#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/device/AudioDevice.h"
#include "engine/platform/files/Preferences.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/core/audio/lists/SoundLists.h"
#include "support/EngineTest.h"

namespace {

using namespace SoundListDataExtensions;

constexpr auto SNORE = AnimalSounds::AnimalSleeping;             // A clip of 3.2 seconds.
constexpr auto HUM = SecondRoomToysSounds::VacuumCleanerActive;  // Steady, and two seconds long.
// One simulated frame's worth at 60 frames a second, so that rendering once per frame keeps the
// device in step with game time.
constexpr int SAMPLES_PER_FRAME = AudioDevice::LOOPBACK_SAMPLE_RATE / 60;

// Root mean square, summed in double so that many small squares are not lost. The vector must not
// be empty: 0 / 0 would give NaN.
float Rms(const std::vector<float>& samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

class SoundControllerTest : public EngineTest {
 protected:
  SoundControllerTest() { Spawn("template: audio/players"); }

  static SoundController& Sounds() { return SoundController::Instance(); }
  static Ref<AudioSource> Shared() { return Sounds().GetComponent<AudioSource>(); }
  static int PoolSize() { return Sounds().Object().Find("Pool")->ChildCount(); }
  // Free sources rest on inactive objects, which this search passes over; PoolSize counts them as
  // well.
  static size_t BusyCount() { return Sounds().Object().Find("Pool")->GetComponentsInChildren<AudioSource>().size(); }
  static Ref<AudioSource> Loop(float volume = 1) {
    return Sounds().PlayAnimalSound(SNORE, {.volume = volume, .isLooping = true});
  }

  // Goes through the values of one sound enum with the matching play method. Playing spatially
  // gives each kind a source whose clip can be read. The clip's whole name must be the kind and
  // one digit, as in "Pop1", so a clip of another kind is caught. Stopping the source at once
  // returns it before the next kind is played.
  template <class Kind>
  void ExpectClipsOfItsOwn(Ref<AudioSource> (SoundController::*play)(Kind, const SoundSettings&)) {
    for (const Kind kind : EnumValues<Kind>()) {
      const Ref<AudioSource> source = (Sounds().*play)(kind, {.isSpatial = true});
      ASSERT_TRUE(source && source->Clip()) << EnumName(kind);
      EXPECT_THAT(source->Clip()->Name(), testing::MatchesRegex(EnumName(kind) + "[0-9]"));
      Sounds().StopAudioSource(source);
    }
  }
};

TEST_F(SoundControllerTest, EveryKindHasClipsOfItsOwn) {
  ExpectClipsOfItsOwn(&SoundController::PlayAnimalSound);
  ExpectClipsOfItsOwn(&SoundController::PlayInteractionSound);
  ExpectClipsOfItsOwn(&SoundController::PlayMainRoomToySound);
  ExpectClipsOfItsOwn(&SoundController::PlaySecondRoomToySound);
  ExpectClipsOfItsOwn(&SoundController::PlayMinigameSound);
  ExpectClipsOfItsOwn(&SoundController::PlayUISound);
}

TEST_F(SoundControllerTest, PlainSoundsShareOneSourceAndVary) {
  std::set<std::string> heard;
  AudioSystem::Instance().OnSoundPlayed.Add(&Sounds(), [&](std::string_view name) { heard.emplace(name); });
  // Thirty plays give each of the three clips ample chance to come up. The 0.1 seconds between
  // them are needed because a kind is refused when it follows itself too closely.
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(Sounds().PlayUISound(UISounds::Pop, {.volume = 0.5f}), Shared());
    RunSeconds(0.1f);
  }
  // The event reports both the kind and the clip. The set is sorted, and the capital P puts the
  // kind before the lower-case clip paths.
  EXPECT_THAT(heard, testing::ElementsAre("Pop", testing::EndsWith("#Pop1"), testing::EndsWith("#Pop2"),
                                          testing::EndsWith("#Pop3")));
  EXPECT_EQ(BusyCount(), 0u);
  Sounds().PlayUISound(UISounds::ButtonClick);
  Sounds().StopAudioSource(Shared());
  // Other sounds may be on the shared source, so a request to stop it is ignored.
  EXPECT_TRUE(Shared()->IsPlaying());
}

// Heard through a device in memory: a soft sound that starts over a loud one leaves it as it was.
TEST_F(SoundControllerTest, EachPlainSoundKeepsItsOwnVolumeAndPitch) {
  AudioSystem::Instance().SetDevice(AudioDevice::OpenLoopback());
  // Runs frame by frame and returns what the device rendered; callers also use it just to let time
  // pass.
  const auto listen = [this](float seconds) {
    std::vector<float> heard;
    for (int frame = 0; frame < std::lround(seconds / FRAME); ++frame) {
      RunFrames();
      const std::vector<float> samples = AudioSystem::Instance().Device()->RenderLoopback(SAMPLES_PER_FRAME);
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    return heard;
  };
  const auto hum = [&](bool withAPop) {
    // A fixed pitch makes the two recordings comparable sample by sample.
    Sounds().PlaySecondRoomToySound(HUM, {.customPitch = 1});
    // This lead-in is thrown away in both runs, so both recordings cover the hum from 0.3 to 0.7
    // seconds.
    listen(0.3f);
    if (withAPop) Sounds().PlayUISound(UISounds::Pop, {.volume = 0.05f, .customPitch = 2});
    return listen(0.4f);
  };
  const std::vector<float> alone = hum(false);
  // The hum lasts two seconds, so this lets the first one end before the second starts.
  listen(2);
  const std::vector<float> underAPop = hum(true);
  // Rules out silence, which would leave the ratio below without meaning.
  ASSERT_GT(Rms(alone), 0.01f);
  EXPECT_NEAR(Rms(underAPop) / Rms(alone), 1, 0.05f);
  // At the same pitch the hum comes out sample for sample as it did alone, but for the soft pop over it.
  std::vector<float> difference(alone.size());
  // Subtracting the lone hum leaves the pop and whatever the pop changed in the hum; a shift in
  // pitch would leave a large rest.
  for (size_t i = 0; i < alone.size(); ++i) difference[i] = underAPop[i] - alone[i];
  EXPECT_LT(Rms(difference), 0.2f * Rms(alone));
}

TEST_F(SoundControllerTest, OfOneKindAFewSoundAtOnceAndNeverTwoTogether) {
  int clicks = 0;
  AudioSystem::Instance().OnSoundPlayed.Add(&Sounds(), [&](std::string_view name) { clicks += name == "ButtonClick"; });
  EXPECT_TRUE(Sounds().PlayUISound(UISounds::ButtonClick));
  // Refused because it comes in the same frame as the first. The spatial one is refused too, so
  // shared and pooled sources count together, while Pop is another kind and plays.
  EXPECT_FALSE(Sounds().PlayUISound(UISounds::ButtonClick));
  EXPECT_FALSE(Sounds().PlayUISound(UISounds::ButtonClick, {.isSpatial = true}));
  EXPECT_TRUE(Sounds().PlayUISound(UISounds::Pop));
  for (int i = 0; i < 3; ++i) {
    RunSeconds(0.1f);
    // The first two rounds bring the kind to three sounds at once, two pooled and one shared. The
    // third is refused although it keeps its distance in time.
    EXPECT_EQ(bool(Sounds().PlayUISound(UISounds::ButtonClick, {.isSpatial = i != 1})), i < 2) << i;
  }
  EXPECT_EQ(clicks, 3);

  // A pooled one that is stopped gives its place up; once they have rung out, all are free again.
  Sounds().StopAudioSource(Sounds().Object().Find("Pool")->GetComponentInChildren<AudioSource>());
  RunSeconds(0.1f);
  EXPECT_TRUE(Sounds().PlayUISound(UISounds::ButtonClick));
  EXPECT_FALSE(Sounds().PlayUISound(UISounds::ButtonClick, {.delay = 0.2f}));
  // Long enough for the clicks to end, after which three spaced plays are accepted again.
  RunSeconds(0.6f);
  for (int i = 0; i < 3; ++i, RunSeconds(0.1f)) EXPECT_TRUE(Sounds().PlayUISound(UISounds::ButtonClick)) << i;

  // Loops are their holders' to stop, and never refused.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Loop()) << i;

  // A faint play, as of a ball that is nudged, neither waits for its kind nor keeps it waiting.
  RunSeconds(1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(Sounds().PlayUISound(UISounds::ButtonClick, {.volume = 0.05f, .isSpatial = i % 2 == 0})) << i;
  }
  EXPECT_TRUE(Sounds().PlayUISound(UISounds::ButtonClick));
}

TEST_F(SoundControllerTest, ADelayedCutSoundKeepsItsPooledSourceUntilItEnds) {
  const Ref<AudioSource> source =
      Sounds().PlayAnimalSound(SNORE, {.isSpatial = true, .positionX = 25, .delay = 1, .customClipDuration = 0.5f});
  EXPECT_EQ(source->HeardVolume(), 0);
  RunSeconds(1.4f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(Shared()->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_EQ(BusyCount(), 0u);
  // The freed source is the next one handed out, so nothing of the cut may cling to it.
  EXPECT_EQ(Loop(), source);
}

TEST_F(SoundControllerTest, OnceMeansNotWhileThatKindPlays) {
  // Ten requests for one kind take one source, and two for one clip take another, hence two busy.
  for (int i = 0; i < 10; ++i) Sounds().PlayAnimalSpatialSoundOnce(AnimalSounds::AnimalHappy);
  for (int i = 0; i < 2; ++i) Sounds().PlaySpatialAudioClipOnce(Sounds().AnimalSounds().at(SNORE).front());
  EXPECT_EQ(BusyCount(), 2u);
  RunSeconds(1.5f);
  // The happy sound has ended and the longer snore has not, so the kind may be played again.
  EXPECT_EQ(BusyCount(), 1u);
  Sounds().PlayAnimalSpatialSoundOnce(AnimalSounds::AnimalHappy);
  EXPECT_EQ(BusyCount(), 2u);
}

TEST_F(SoundControllerTest, FadesInAfterItsDelayAndOutBeforeItStops) {
  const Ref<AudioSource> source =
      Sounds().PlayAnimalSound(SNORE, {.volume = 0.5f, .delay = 0.5f, .fadeDuration = 1, .isLooping = true});
  RunSeconds(0.45f);
  // Just before the delay of 0.5 ends the fade-in has not begun.
  EXPECT_EQ(source->Volume(), 0);
  RunSeconds(5);
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  Sounds().StopAudioSourceWithFade(source, 1);
  RunSeconds(0.5f);
  // The fade-out starts from the sound's own volume: halfway down from 0.5 is 0.25.
  EXPECT_NEAR(source->Volume(), 0.25f, 0.02f);
  RunSeconds(0.6f);
  EXPECT_EQ(BusyCount(), 0u);
}

TEST_F(SoundControllerTest, AFadeNeverReachesTheSourcesNextSound) {
  const Ref<AudioSource> source = Loop();
  // Starts a fade, stops the source under it, and then asks for a fade on the stopped source.
  // Neither may act on the loop that takes the same source next, which is watched for twice the
  // fade's length.
  Sounds().StopAudioSourceWithFade(source, 1);
  Sounds().StopAudioSource(source);
  Sounds().StopAudioSourceWithFade(source, 1);
  ASSERT_EQ(Loop(), source);
  RunSeconds(2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Volume(), 1);
}

TEST_F(SoundControllerTest, ASceneSwitchFadesRefusesAndTrimsThePool) {
  const Ref<AudioSource> first = Loop(0.8f);
  // With the first that makes ten loops, none of which gives up its source, so the pool has to
  // grow to ten.
  for (int i = 0; i < 9; ++i) Loop();
  EXPECT_EQ(PoolSize(), 10);

  const SoundSettings insisting = {.ignoreSceneTransitionMuting = true};
  Sounds().SetLoadingScreenUp(true);
  Sounds().FadeOutSFX();
  // During the fade-out even a sound that asks to ignore the muting is refused.
  EXPECT_FALSE(Sounds().PlayUISound(UISounds::ButtonClick, insisting));
  RunSeconds(0.25f);
  // Half of 0.8 after 0.25 seconds, so the fade takes about half a second. By 0.6 the sources are
  // back and the pool is cut from ten to eight.
  EXPECT_NEAR(first->Volume(), 0.4f, 0.06f);
  RunSeconds(0.35f);
  EXPECT_EQ(BusyCount(), 0u);
  EXPECT_EQ(PoolSize(), 8);

  Sounds().FadeInSFX();
  // The loading screen is still up, so an ordinary sound is refused; one that ignores the muting
  // plays, but rises from 0 with the fade-in.
  EXPECT_FALSE(Sounds().PlayUISound(UISounds::ButtonClick));
  const Ref<AudioSource> next =
      Sounds().PlayAnimalSound(SNORE, {.isSpatial = true, .ignoreSceneTransitionMuting = true});
  EXPECT_EQ(next->HeardVolume(), 0);
  RunSeconds(0.6f);
  EXPECT_NEAR(next->HeardVolume(), 1, 0.05f);
  Sounds().SetLoadingScreenUp(false);
  EXPECT_EQ(Sounds().PlayUISound(UISounds::ButtonClick)->HeardVolume(), 1);
}

TEST_F(SoundControllerTest, SwitchedOffItStaysSilentThroughASceneSwitch) {
  Sounds().SetSFXEnabled(false);
  EXPECT_EQ(Preferences::Instance().GetInt("SFX", -1), 0);
  Loop();
  Sounds().FadeOutSFX();
  // No frame has run since FadeOutSFX: with sounds switched off the loop is stopped at once, not
  // faded.
  EXPECT_EQ(BusyCount(), 0u);
  Sounds().FadeInSFX();
  const Ref<AudioSource> source = Sounds().PlayAnimalSound(SNORE, {.fadeDuration = 0.1f, .isLooping = true});
  RunSeconds(1);
  // Neither the scene's fade-in nor the sound's own may turn up what is switched off. The source
  // plays on regardless, so switching on makes it heard at once.
  EXPECT_EQ(source->HeardVolume(), 0);
  Sounds().SetSFXEnabled(true);
  EXPECT_EQ(source->HeardVolume(), 1);
}

TEST_F(SoundControllerTest, PlaysFromOtherTablesAndReportsWhatTheyLack) {
  // Pop has one clip here, and Buy is listed with none, which is not the same as being absent.
  AddContent("few", "{type: UISoundListData, soundList: [[Pop, [audio/sounds/interface#Pop1]], [Buy, []]]}");
  const auto list = Resources::Load<UISoundListData>("few");
  Ref<AudioSource> source;
  EXPECT_TRUE(TryPlaySpatialSound(list, UISounds::Pop, source, 3));
  EXPECT_EQ(source->Object().Position().x, 3);
  EXPECT_FALSE(TryPlaySound(list, UISounds::EarnCoin, source));
  // A failed lookup also clears the source that the earlier call had filled in.
  EXPECT_FALSE(source);
  EXPECT_FALSE(Sounds().PlayUISound(static_cast<UISounds>(99)));
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("No sound EarnCoin found in data list", "99 sound was not found in dictionary!"));

  // Buy is in the table, so the call succeeds; with no clip to play, even a looping source is
  // given back within a frame.
  EXPECT_TRUE(TryPlaySound(list, UISounds::Buy, source, {.isLooping = true}));
  RunFrames();
  EXPECT_FALSE(source->Object().IsActiveSelf());
  Sounds().SetLoadingScreenUp(true);
  // The result says that the table has the kind, not that it sounds: the loading screen refuses
  // the play and the source comes back empty.
  EXPECT_TRUE(TryPlaySound(list, UISounds::Pop, source));
  EXPECT_FALSE(source);

  AddContent("twice", "{type: UISoundListData, soundList: [[Pop, []], [Pop, []]]}");
  // A kind listed twice makes the whole table fail to load.
  EXPECT_THROW(Resources::Load<UISoundListData>("twice"), BadContent);
}

}  // namespace
