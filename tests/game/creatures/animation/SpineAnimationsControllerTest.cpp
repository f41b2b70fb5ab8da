/*
 * Plays short made-up clips on a doll through the controller, then reads the track entries and the
 * root bone to see what happened. The clips have simple numbers, so a position or a track time
 * tells how long a clip has run. Later tests cover a skeleton out of the camera's reach and the
 * lists a creature builds from its tables.
 */
#include "game/creatures/animation/SpineAnimationsController.h"

#include <set>

#include "engine/skeleton/SkeletonTest.h"
#include "game/creatures/animation/AnimalAnimationsList.h"

using testing::ElementsAre;

namespace {

class SpineAnimationsControllerTest : public SkeletonTest {
 protected:
  // rise climbs 100 units a second and hop holds x at 5, so each leaves its own mark on the root.
  // nodLeft and idleLeft move nothing and matter only by name.
  SpineAnimationsControllerTest()
      : actions(SpawnDoll(R"(
animations:
  rise: {length: 2, root.y: end 200 linear}
  hop: {length: .5, root.x: 5}
  nodLeft: {length: 1}
  idleLeft: {length: 1}
)")) {}

  SpineAni Ani(const char* name, AnimationTrack track = AnimationTrack::Movement) {
    return {{doll->Data(), name}, track};
  }

  SpineAnimationsController actions;
};

TEST_F(SpineAnimationsControllerTest, AnAnimationPlaysOnItsOwnTrackUpToItsEndTime) {
  const Ref<TrackEntry> entry = actions.PlayAnimation(Ani("rise", AnimationTrack::Eat));
  // Eat is track 2 and Movement, the default of Ani, is track 0, which has to stay empty here.
  EXPECT_EQ(doll->State().Current(2), entry);
  EXPECT_FALSE(doll->State().Current(0));

  // Stopped at 1.5 seconds, rise stands at 150; the three seconds run here would otherwise take it
  // to 200.
  actions.PlayAnimation(Ani("rise").refAni, 2, false, 1.5f);
  RunSeconds(3);
  EXPECT_NEAR(Place("root").y, 150, 0.01);
}

TEST_F(SpineAnimationsControllerTest, StartedAnimationsInheritTheTracksSpeedAndQueuedOnesDoNot) {
  const Ref<SpineTrack> track = actions.GetTrackByIndex(0);
  RunFrames(2);
  track->setTimeScale(0);
  const Ref<TrackEntry> entry = actions.PlayAnimation(Ani("rise"));
  EXPECT_EQ(actions.AddToPlaySequence(Ani("hop"))->TimeScale(), 1);
  RunSeconds(1);
  EXPECT_EQ(entry->TrackTime(), 0);

  // The speed is set before the pause, so continueT has to bring back 2: half a second then adds 1
  // to the track time, and the paused second adds nothing.
  track->setTimeScale(2);
  track->pause();
  RunSeconds(1);
  track->continueT();
  RunSeconds(0.5f);
  EXPECT_NEAR(entry->TrackTime(), 1, 0.001);
}

// The second callback of a pair is heard before the first. The two hops take half a second each,
// so at 0.9 the middle one, which has no callbacks, is still playing; rise then lasts until 3.0,
// just before the last check at 3.1.
TEST_F(SpineAnimationsControllerTest, ASequenceCallsBackInOrderEvenOnAFreshTrack) {
  std::string heard;
  actions.AddToPlaySequence(Ani("hop"), {doll.Get(), [&] { heard += "a"; }, [&] { heard += "A"; }});
  actions.AddToPlaySequence(Ani("hop"), SpineAnimationsController::Callbacks{});
  actions.AddToPlaySequence(Ani("rise"), {doll.Get(), [&] { heard += "b"; }, [&] { heard += "B"; }});
  RunSeconds(0.9f);
  EXPECT_EQ(heard, "Aa");
  RunSeconds(2.2f);
  EXPECT_EQ(heard, "AaBb");
}

TEST_F(SpineAnimationsControllerTest, ClearingKeepsThePoseAndResettingDropsItAtOnce) {
  actions.PlayAnimation(Ani("hop"));
  RunFrames(2);
  actions.ClearTrack(actions.GetTrackByIndex(0));
  RunFrames(30);
  EXPECT_EQ(Place("root").x, 5);
  // No frame runs between the reset and the check, so the reset itself has to put the bone back.
  actions.ResetTrack(actions.GetTrackByIndex(0));
  EXPECT_EQ(Place("root").x, 0);
}

TEST_F(SpineAnimationsControllerTest, ASkeletonFarFromTheCameraStandsStill) {
  const Ref<GameObject> camera = Spawn("{position: [50, 0, -10], Camera: {size: 5}}");
  doll = Spawn<SkeletonAnimation>(
      "{SkeletonAnimation: {skeletonData: doll/Doll, animation: hop}, SpineObjectOptimiser: }");
  // Puts hop's pose on the doll first, so that rise has something to blend from.
  doll->Advance(0);
  const Ref<TrackEntry> entry = doll->Play("rise");
  RunSeconds(1);
  EXPECT_EQ(entry->TrackTime(), 0);

  camera->SetPosition({12, 0, -10});
  RunFrames(2);
  EXPECT_GT(entry->TrackTime(), 0);
  // rise does not move x, so anything left of hop's 5 would mean that the blend is still going on.
  EXPECT_EQ(Place("root").x, 0) << "the blend that waited is over";
}

TEST_F(SpineAnimationsControllerTest, TheCreaturesListsComeFromItsTables) {
  std::string table = "type: AnimalAnimationsData\nskeleton: doll/Doll\n";
  const Node fields = AnimalAnimationsData().DesignerFields().Show();
  // Every field gets a line, whatever the table holds. The order of the cases matters: fawn is a
  // pair as well and would get idle* if the test for left came first.
  for (const Node& field : fields.Entries()) {
    const char* line = field.Key() == "happy"  ? "hop Emotion"
                       : field.Key() == "fawn" ? "nod*"
                       : field.Find("left")    ? "idle*"
                                               : "rise";
    table += field.Key() + ": " + line + "\n";
  }
  AddContent("doll/Animations", table);
  AddContent("doll/DressUp", R"(
    type: DressUpAnimationsData
    typeSpecificAnimations: {Girl: [doll/Doll#hop, doll/Doll#rise], Boy: [doll/Doll#nodLeft]}
    byeAnimation: &hop doll/Doll#hop
    happy01: *hop
    happy02: *hop
    happy03: *hop
    happy04: *hop
  )");
  const auto list = Spawn<AnimalAnimationsList>(
      "AnimalAnimationsList: {animationsData: doll/Animations, dressUpAnimationsData: doll/DressUp}");
  list->Init(doll);

  EXPECT_EQ(list->TrackEat()->Index(), 2);
  EXPECT_THAT(list->ActionClickEmotions(), ElementsAre(Ani("rise"), Ani("hop", AnimationTrack::Emotion), Ani("rise")));
  // nodLeft is listed only under Boy, so finding it first shows which of the two type lists was
  // used.
  EXPECT_THAT(list->DressUpAnimations(), ElementsAre(Ani("nodLeft"), Ani("hop"), Ani("rise")));
  std::set<std::string> said, answered;
  for (int i = 0; i < 50; i++) {
    said.insert(list->GetAnimByRandom(Direction::Left).refAni.Name());
    answered.insert(list->GetResponseAnimByRandom(Direction::Right).refAni.Name());
  }
  // The sets drop repeated picks and sort the names, so the order expected here is alphabetical.
  // The doll has no idleRight clip; only the name is compared.
  EXPECT_THAT(said, ElementsAre("idleLeft", "nodLeft"));
  EXPECT_THAT(answered, ElementsAre("idleRight"));
}

}  // namespace
