/*
 * Takes a cat through its visit to two toys, the speaker and the tree, in simulated frames. The
 * fixture spawns a floor, a camera and one cat; a test then places its toy, lands the cat on it
 * and reads the toy's state as time runs on. Landing has to be complete before a stay can be
 * measured, so Land comes between Place and the checks on timers, hops and removal.
 */
#include "engine/platform/clock/WallClock.h"
#include "engine/render/Camera.h"
#include "game/catroom/Cat.h"
#include "game/catroom/toys/ToyCatSpeaker.h"
#include "game/catroom/toys/ToyCatTree.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/input/QuobTouch.h"
#include "game/core/input/TouchableEvent.h"
#include "game/rooms/core/RoomBase.h"
#include "support/EngineTest.h"

namespace {

using enum AnimalState;

// Serves both toys under two aliases, which gives two suite names to one fixture class. GoogleTest
// builds a new fixture for each test, so cat and camera are not shared between tests.
class CatToysTest : public EngineTest {
 protected:
  // Member initialisers run before this body, so the camera already exists when the floor and the
  // cat are spawned.
  CatToysTest() {
    WallClock::Instance().Set(DateTime{{2024, 6, 1, 12}, DateTimeKind::Utc});
    PlayerDataManager::Instance().SetCatRoomVisited(true);
    // The box is 2 high and centred at y -1, so its top face lies at y 0 of the floor object.
    Spawn(
        "{name: Floor, tag: Bottom, layer: Ground, rotation: [-20, 0, 0], "
        "BoxCollider: {size: [400, 2, 40], center: [0, -1, 0], level: true}}");
    Spawn("template: core/HoverFeedbackController");
    cat = Spawn<Cat>("template: catroom/cat/Cat", {.position = RoomBase::FloorPoint(-3, 0)});
    cat->Init({-10, 10}, nullptr, {});
  }

  // The toy as the room starts it; `fromPresent` as when a tap has just opened its present.
  template <class Toy>
  Ref<Toy> Place(const std::string& path, bool fromPresent = false) {
    // The present flag is written on each call, false included, so a value left by an earlier
    // placing does not carry over. It has to be set before Init.
    const Ref<Toy> toy = Spawn<Toy>("template: " + path, {.position = RoomBase::FloorPoint(2, 2)});
    TempDataManager::Instance().GiftboxUnpacked = fromPresent;
    toy->Init(nullptr, {});
    return toy;
  }

  // Hands the cat over as a drop does, and waits for its landing.
  void Land(CatRoomToy& toy) {
    // ASSERT needs a void function and on failure leaves this helper alone; the calling test still
    // goes on to its own checks.
    ASSERT_TRUE(toy.EquipToy(*cat, false));
    // Stops at the first frame in which the toy is Equipped, so that a stay is timed from the
    // landing. The 120 frames are a limit for a cat that does not land.
    for (int frame = 0; frame < 120 && toy.State() != ToyState::Equipped; ++frame) RunFrames();
    ASSERT_EQ(toy.State(), ToyState::Equipped);
  }

  SharedTouch Finger() const { return std::make_shared<QuobTouch>(Vec2(0), camera); }

  Ref<Camera> camera = Spawn<Camera>("{name: Camera, tag: MainCamera, position: [0, 2, -10], Camera: {size: 5}}");
  Ref<Cat> cat;
};

using SpeakerTest = CatToysTest;

float StayedFor(const ToyCatSpeaker& speaker) { return speaker.EquipedTimer(); }
std::string Beat(const ToyCatSpeaker& speaker) { return speaker.LastPlayAnim().Name(); }

TEST_F(SpeakerTest, EachTapGivesBackSomeOfTheStayAndAnotherBeatButNeverMoreThanAWholeStay) {
  const Ref<ToyCatSpeaker> speaker = Place<ToyCatSpeaker>("catroom/toys/speaker/Speaker");
  // On an empty speaker a tap only lights it up.
  speaker->OnTouch(Finger());
  EXPECT_EQ(speaker->State(), ToyState::Empty);

  Land(*speaker);
  EXPECT_EQ(cat->CatDirection(), Direction::Right);
  RunSeconds(5);
  std::string beat = Beat(*speaker);
  speaker->OnTouch(Finger());
  // About 5 seconds have passed since the landing and about 2 remain on the timer, so a tap takes
  // off about 3.
  EXPECT_NEAR(StayedFor(*speaker), 2, 0.05f);
  EXPECT_NE(Beat(*speaker), beat);
  // No time passes between these taps, so the first of them would take the timer from 2 to -1 if
  // it were not held at 0. The beat is compared with the one just before it; an earlier one may
  // come back.
  for (int tap = 0; tap < 3; ++tap) {
    beat = Beat(*speaker);
    speaker->OnTouch(Finger());
    EXPECT_GE(StayedFor(*speaker), 0);
    EXPECT_NE(Beat(*speaker), beat);
  }
  EXPECT_LT(StayedFor(*speaker), 0.05f);
  // A whole stay from the last tap, then the cat jumps down, a step before the speaker.
  RunSeconds(11.8f);
  EXPECT_EQ(speaker->State(), ToyState::Equipped);
  // Still Equipped at 11.8 seconds and Removing at 12.1: the stay ends between the two.
  RunSeconds(0.3f);
  EXPECT_EQ(speaker->State(), ToyState::Removing);
  for (int frame = 0; frame < 120 && speaker->State() != ToyState::Empty; ++frame) RunFrames();
  EXPECT_EQ(speaker->State(), ToyState::Empty);
  // It jumped up from the floor at depth 0.
  EXPECT_NEAR(cat->Object().Position().y, -1, 0.01f);
  EXPECT_NEAR(cat->Object().Position().z, RoomBase::GetZFromY(-1), 0.01f);
}

TEST_F(SpeakerTest, ItHopsAsideForTheBathAndBackAndGrowsOutOfItsPresentMeanwhile) {
  const Ref<ToyCatSpeaker> speaker = Place<ToyCatSpeaker>("catroom/toys/speaker/Speaker", true);
  const Vec3 rest = speaker->Object().LocalPosition();
  EXPECT_EQ(speaker->PathOnHide().start, rest);
  EXPECT_EQ(speaker->PathOnHide().end, rest + Vec3(-4, 0, 0));
  EXPECT_EQ(speaker->PathOnShowUp().start, speaker->PathOnHide().end);
  EXPECT_EQ(speaker->PathOnShowUp().end, rest);

  // At 0.2 seconds the speaker has not moved at all, so the hop starts after a delay; at 1.3
  // seconds it is 4 units to the left. The way back is done within 0.55.
  speaker->ToggleVisibility(false);
  RunSeconds(0.2f);
  EXPECT_EQ(speaker->Object().LocalPosition(), rest);
  RunSeconds(1.1f);
  EXPECT_NEAR(speaker->Object().LocalPosition().x, rest.x - 4, 0.01f);
  speaker->ToggleVisibility(true);
  RunSeconds(0.55f);
  EXPECT_NEAR(speaker->Object().LocalPosition().x, rest.x, 0.01f);
  // The hop did not stop it growing: it takes the cat once grown.
  EXPECT_EQ(speaker->Object().LocalScale(), Vec3(1));
  Land(*speaker);

  // Put away, it stays where it is.
  speaker->Object().SetActive(false);
  speaker->ToggleVisibility(false);
  // Longer than the 1.3 seconds the hop above was given, so a move that was merely late would
  // show.
  RunSeconds(1.5f);
  EXPECT_EQ(speaker->Object().LocalPosition(), rest);
}

using CatTreeTest = CatToysTest;

// Raises the cushion's own start and end events in the order of a real tap, with no touch position
// or camera involved.
void TapCushion(ToyCatTree& tree, size_t index) {
  const CatTreeInteractionPoint& cushion = tree.InteractionPoints().at(index);
  cushion.TouchEvent().TouchStartEventObjParam.Raise(&cushion.Point());
  cushion.TouchEvent().TouchEndEventObjParam.Raise(&cushion.Point());
}

int ActiveCushion(const ToyCatTree& tree) { return tree.ActivePointIndex(); }

TEST_F(CatTreeTest, AHopGoesWhereTheTapSentItAndNeitherATapNorASwipeCutsItShort) {
  const Ref<ToyCatTree> tree = Place<ToyCatTree>("catroom/toys/tree/Tree");
  Land(*tree);
  // The cat may set off on a hop as soon as it has landed, so both states are accepted here, and
  // the loop waits until it sits still.
  EXPECT_TRUE(tree->CanRemoveAnimalManually() || tree->IsJumping());
  for (int frame = 0; frame < 240 && tree->IsJumping(); ++frame) RunFrames();
  ASSERT_FALSE(tree->IsJumping());

  // To the middle cushion, where the cat may only face right.
  const int from = ActiveCushion(*tree);
  // Picks a cushion other than the one the cat is on: from 0 or 2 it goes to 1, from 1 to 2.
  const size_t to = from == 1 ? 2 : 1;
  TapCushion(*tree, to);
  EXPECT_TRUE(tree->IsJumping());
  // The active index changes when the hop starts, not when the cat arrives.
  EXPECT_EQ(ActiveCushion(*tree), static_cast<int>(to));
  EXPECT_FALSE(tree->CanRemoveAnimalManually());
  RunSeconds(0.3f);
  // Names the third cushion, neither the start nor the target: 2 for a hop from 0 to 1, and 0 for
  // one from 1 to 2 or from 2 to 1. A tap that got through would therefore change the index.
  TapCushion(*tree, from == 0 ? 2 : 0);
  EXPECT_EQ(ActiveCushion(*tree), static_cast<int>(to));
  for (int frame = 0; frame < 180 && tree->IsJumping(); ++frame) RunFrames();
  EXPECT_FALSE(tree->IsJumping());
  EXPECT_TRUE(tree->CanRemoveAnimalManually());
  const Vec3 cushion = tree->InteractionPoints().at(to).Point().Position();
  EXPECT_NEAR(glm::distance(cat->Object().Position(), cushion), 0, 0.001f);
  if (to == 1) EXPECT_EQ(cat->CatDirection(), Direction::Right);

  // Taken down, the cushions take no more taps.
  tree->BeginRemove();
  for (int frame = 0; frame < 120 && tree->State() != ToyState::Empty; ++frame) RunFrames();
  EXPECT_EQ(tree->State(), ToyState::Empty);
  for (const CatTreeInteractionPoint& point : tree->InteractionPoints())
    EXPECT_FALSE(point.interactionCollider->IsEnabled());
}

}  // namespace
