/*
 * Listens to which tunes the music controller makes audible as tracks, parties, dates, listener
 * positions and the music switch change. A test starts the players on a chosen date, asks for
 * tracks, and compares the clip names and volumes of the sources under the controller. A source
 * can be playing at volume 0, so what plays and what is heard are checked separately. Nearly all
 * checks let more than a second pass first, so that fades have ended.
 */
#include "game/core/audio/music/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/clock/WallClock.h"
#include "engine/platform/files/Preferences.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "support/EngineTest.h"

namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class MusicControllerTest : public EngineTest {
 protected:
  // The date is set before the players are spawned, because the room's Christmas variant goes by
  // the date at that time.
  void Start(const DateParts& date = {2024, 6, 1}) {
    SetDate(date);
    Spawn("template: audio/players");
    RunFrames();
  }

  static void SetDate(const DateParts& date) { WallClock::Instance().Set(DateTime(date).ToUtc()); }
  static MusicController& Music() { return MusicController::Instance(); }

  // Includes sources that play silently, which Heard leaves out.
  static std::vector<Ref<AudioSource>> Playing() {
    auto sources = Music().Object().GetComponentsInChildren<AudioSource>();
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
    return sources;
  }

  // How loud each tune is that can be heard a moment later.
  std::map<std::string, float> Heard() {
    // Moves time on with each call, long enough for a fade to finish; a test that must act during
    // a fade cannot call Heard first.
    RunSeconds(1.2f);
    std::map<std::string, float> heard;
    for (const Ref<AudioSource>& source : Playing()) {
      // Cuts the common folder off the path: "audio/music/christmas/party" becomes
      // "christmas/party".
      const std::string tune = source->Clip()->ResourcePath().substr(std::string("audio/music/").size());
      if (source->HeardVolume() > 0) heard[tune] = source->HeardVolume();
    }
    return heard;
  }

  static auto Tune(const std::string& name, float volume = 1) { return Pair(name, FloatNear(volume, 0.01f)); }
};

TEST_F(MusicControllerTest, FollowsTheScenes) {
  Start();
  Music().PlayMusic(Track::Intro);
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("intro")));
  Music().PlayMusic(Track::Intro);
  // Playback has passed 1 second, so asking for the same track again did not restart it.
  EXPECT_GT(Playing().front()->PlaybackTime(), 1);

  Music().StopCurrentTrack();
  Music().PlayMusic(Track::Main);
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("room")));
  // The main track runs three sources at once, of which one is heard here.
  EXPECT_EQ(Playing().size(), 3u);

  Music().StopCurrentTrack();
  Music().PlayMusic(Track::Drawing);
  RunSeconds(1.2f);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(MusicControllerTest, ATuneStartedDuringAFadeOutIsNotStopped) {
  // Jumper gets the beach clip, and nothing is heard for Merge.
  AddContent("few", R"(
    type: AudioLoadData
    minigamesAudio: [{track: Jumper, audioPath: beach}, {track: Merge, audioPath: nowhere}]
    roomAudio: [[Garden, garden], [Room, room], [Beach, beach]])");
  Spawn("{template: audio/players, override: {MusicController: {MusicController: {audioLoadData: few}}}}");
  Music().PlayMusic(Track::Merge);
  EXPECT_THAT(Heard(), IsEmpty());
  Music().StopCurrentTrack();
  // Jumper starts 0.3 seconds into the fade-out. The 1.2 seconds inside Heard then run past the
  // fade's end, where a stop meant for the old track would silence the new one.
  RunSeconds(0.3f);
  Music().PlayMusic(Track::Jumper);
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("beach")));
}

TEST_F(MusicControllerTest, WhereTheListenerIsDecidesTheLayer) {
  Start();
  Music().PlayMusic(Track::Main);
  const Ref<GameObject> camera = Spawn("{position: [-62, 0], AudioListener: {}}");
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("garden")));
  camera->SetPosition({190, 0, 0});
  // Lowers the layer without silencing it: beach is heard at 0.3.
  Music().MainMusic().DecreaseBeachMusicVolume();
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("beach", 0.3f)));

  camera->SetPosition({15, 0, 0});
  // Now the sources move and the listener stays at 15: garden at 0 is 15 away and room at 100 is
  // 85 away, so garden wins until the positions are reset.
  Music().MainMusic().SetMusicSourcePosition(WorldTypeMusic::Room, {100, 0});
  Music().MainMusic().SetMusicSourcePosition(WorldTypeMusic::Garden, {0, 0});
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("garden")));
  Music().MainMusic().ResetAllSourcePositions();
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("room")));
}

TEST_F(MusicControllerTest, PartiesComeInOverTheRoomAndInStep) {
  Start({2022, 12, 5});
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  Music().PlayMusic(Track::Main);
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("christmas/room-xmas")));
  Music().PlayCelebrationMusic(CelebrationTypes::GiftUnwrapParty);
  // The party does not replace the room's tune but lowers it to 0.43, and fading the party out
  // brings it back to 1.
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("christmas/room-xmas", 0.43f), Tune("christmas/party", 0.6f)));
  Music().FadeOutCelebrationMusic(CelebrationTypes::GiftUnwrapParty);
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("christmas/room-xmas")));

  // Into the next room before the fade has ended.
  Music().StopCurrentTrack();
  RunSeconds(0.3f);
  Music().PlayMusic(Track::Main);
  RunSeconds(1.2f);
  Music().PlayCelebrationMusic(CelebrationTypes::PicnicParty);
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("christmas/room-xmas", 0.43f), Tune("birthday/party", 0.6f)));
  // Five sources play though two are heard. Their equal playback times are what lets a layer come
  // in mid-tune and still be in step.
  ASSERT_EQ(Playing().size(), 5u);
  for (const Ref<AudioSource>& layer : Playing()) EXPECT_EQ(layer->PlaybackTime(), Playing().front()->PlaybackTime());

  // A party needs the main track under it: asked for after the stop, it starts nothing.
  Music().StopCurrentTrack();
  Music().PlayCelebrationMusic(CelebrationTypes::PicnicParty);
  RunSeconds(1.2f);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(MusicControllerTest, OnlyTheIntroNoticesChristmasBeginning) {
  Start({2022, 11, 30, 23});
  // Midnight passes after the players were spawned. The intro looks at the date when it is played,
  // while the main track keeps the variant it had at the start.
  SetDate({2022, 12, 1});
  Music().PlayMusic(Track::Intro);
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("christmas/intro-xmas")));
  Music().StopCurrentTrack();
  Music().PlayMusic(Track::Main);
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("room")));
}

TEST_F(MusicControllerTest, SwitchedOffItPlaysOnUnheard) {
  Start();
  Music().SetMusicEnabled(false);
  Music().PlayMusic(Track::Intro);
  EXPECT_THAT(Heard(), IsEmpty());
  // The default of -1 tells a stored 0 from a setting that was not written at all.
  EXPECT_EQ(Preferences::Instance().GetInt("Music", -1), 0);
  // The music switch leaves sound effects at full volume.
  EXPECT_EQ(SoundController::Instance().PlayUISound(UISounds::Pop)->HeardVolume(), 1);
  Music().SetMusicEnabled(true);
  // Heard again without another PlayMusic, so the tune had been running silently.
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("intro")));
}

TEST_F(MusicControllerTest, ThePlayersOutliveTheirSceneAndTheirCopies) {
  Start();
  Music().PlayMusic(Track::Intro);
  // The new scene brings players of its own. The first ones survive the load with their tune still
  // playing, and one controller of each kind is left.
  AddContent("Menu", "{type: SceneTemplate, name: Menu, children: [{template: audio/players}]}");
  SceneManager::Instance().Load("Menu");
  EXPECT_THAT(Heard(), UnorderedElementsAre(Tune("intro")));
  EXPECT_EQ(FindComponents<MusicController>().size(), 1u);
  EXPECT_EQ(FindComponents<SoundController>().size(), 1u);
}

}  // namespace
