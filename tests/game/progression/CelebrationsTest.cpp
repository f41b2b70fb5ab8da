/*
 * Holds celebrations in a simulated room, then tries the dances, confetti and balloons on their
 * own. In the room tests the creatures' x positions decide who is called and to which side. A
 * creature held by the party is disabled, so the star's IsEnabled turning true again is the sign
 * that the party has let it go. The effect tests need no room: they spawn one component or load
 * one table and step time.
 */
#include "engine/effects/ParticleSystem.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/progression/celebrations/balloons/Balloon.h"
#include "game/progression/celebrations/birthday/BirthdayController.h"
#include "game/progression/celebrations/effects/CelebrationAnimationData.h"
#include "game/progression/celebrations/effects/CelebrationHatsManager.h"
#include "game/progression/celebrations/effects/CelebrationParticlesController.h"
#include "game/rooms/core/RoomBase.h"
#include "support/HouseTest.h"

namespace {

using enum AnimalTypes;

class BirthdayTest : public HouseTest {
 protected:
  // The creatures are added before the room opens, so that they belong to it by the time a test
  // stands them somewhere.
  void OpenRoomWith(std::initializer_list<AnimalTypes> kinds) {
    for (const AnimalTypes kind : kinds) AddCreature(kind);
    OpenRoom();
  }
  static BirthdayController& Party() { return RoomBase::Instance().BirthdayController(); }
  static bool Start(const Ref<AnimalBehaviour>& star) {
    return Party().TryStartCelebration(*star, CelebrationTypes::BirthdayParty);
  }
  // The star's own hat is counted too: a party with no guests gives 1.
  static int HatsWorn() { return Party().Object().GetComponentInChildren<CelebrationHatsManager>()->HatsWorn(); }
  static size_t BalloonCount() { return Party().Object().GetComponentsInChildren<Balloon>().size(); }
  static float XOf(const Ref<AnimalBehaviour>& animal) { return animal->Object().Position().x; }
};

// The near guest starts 3 to the right of the star and the far one 7 to the left. The first place
// is on the left, so the two must end up on swapped sides.
TEST_F(BirthdayTest, TheNearestGuestGetsTheFirstPlaceAndASecondCakeIsRefused) {
  OpenRoomWith({ZizuvIdidu, StrawberryFluff, DragonFluff});
  const auto star = Stand(ZizuvIdidu, -2), far = Stand(StrawberryFluff, -9), near = Stand(DragonFluff, 1);
  ASSERT_TRUE(Start(star));
  // Unlocked only after the first start, so a refused second start can be seen to leave the cake
  // unspent and the creature's age at 0.
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  EXPECT_FALSE(Start(near));
  EXPECT_TRUE(PlayerDataManager::Instance().IsBirthdayCakeUnlocked());
  EXPECT_EQ(PlayerDataManager::Instance().GetAnimalAge(DragonFluff), 0);

  RunSeconds(4.2f);
  EXPECT_LT(XOf(near), XOf(star));
  EXPECT_GT(XOf(far), XOf(star));
}

TEST_F(BirthdayTest, ABusyCreatureIsLeftAloneButJoinsWhenItWandersInAndIsFreedEvenIfItComesLate) {
  OpenRoomWith({ZizuvIdidu, StrawberryFluff});
  const auto star = Stand(ZizuvIdidu, 0), busy = Stand(StrawberryFluff, -12);
  // Disabled before the start, which makes the creature look occupied, so the party passes it over
  // and only the star wears a hat.
  busy->SetEnabled(false);
  ASSERT_TRUE(Start(star));
  RunSeconds(15.8f);
  ASSERT_FALSE(star->IsEnabled());
  EXPECT_EQ(HatsWorn(), 1);

  busy->SetEnabled(true);
  // Free again and standing near the star, it is taken in almost at once. It joins so late that
  // the star is let go first, and the checks below make sure it is still released and loses its
  // hat.
  Stand(StrawberryFluff, 5.5f);
  EXPECT_TRUE(Within(0.2f, [] { return HatsWorn() == 2; }));
  ASSERT_TRUE(Within(2, [&] { return star->IsEnabled(); }));
  EXPECT_FALSE(busy->IsEnabled());
  EXPECT_TRUE(Within(8, busy, AnimalState::Walking));
  EXPECT_EQ(HatsWorn(), 0);
}

// On the way to its place, and when the party is over, a guest waits as any creature does: idle, with a face of its
// own choosing, not a smile held on and on.
TEST_F(BirthdayTest, AGuestOnItsWayOrBackToItselfKeepsNoSmileOn) {
  OpenRoomWith({ZizuvIdidu, StrawberryFluff});
  const auto star = Stand(ZizuvIdidu, 0), guest = Stand(StrawberryFluff, 4);
  // Only a looping happy clip counts, so a brief smile is allowed. An empty emotion track has no
  // entry and gives false.
  const auto keepsSmiling = [&] {
    const Ref<TrackEntry> face = guest->animList->TrackEmotion()->Entry();
    return face && face->Loops() && guest->Anims().happy.refAni == face->Clip();
  };
  ASSERT_TRUE(Start(star));
  ASSERT_FALSE(guest->IsEnabled());
  EXPECT_EQ(guest->State(), AnimalState::Waiting);
  EXPECT_FALSE(keepsSmiling());

  ASSERT_TRUE(Within(30, [&] { return guest->IsEnabled(); }));
  EXPECT_EQ(guest->State(), AnimalState::Waiting);
  EXPECT_FALSE(keepsSmiling());
  EXPECT_TRUE(guest->Anims().idle.refAni == guest->animList->TrackMovement()->Entry()->Clip());
}

TEST_F(BirthdayTest, APlaceBeyondTheRoomsEdgeIsNotTakenAndNobodyWaitsForIt) {
  OpenRoomWith({ZizuvIdidu, StrawberryFluff, DragonFluff});
  // So close to the wall the place on the star's left falls outside the room. One guest stays
  // free, the other is called, and the star's release shows that the party did not wait for the
  // empty place.
  const auto star = Stand(ZizuvIdidu, RoomBase::Instance().RoomEdgeLeftWithoutExt() + 1.9f);
  const auto first = Stand(StrawberryFluff, -8), second = Stand(DragonFluff, 0);
  ASSERT_TRUE(Start(star));
  EXPECT_TRUE(first->IsEnabled());
  EXPECT_FALSE(second->IsEnabled());
  EXPECT_TRUE(Within(25, [&] { return star->IsEnabled(); }));
}

// At the pool's edge the places over the water go unused: a guest sent there would swim off, and sink while held.
TEST_F(BirthdayTest, APlaceOverThePoolIsNotTakenAndNobodyWaitsForIt) {
  PlayerDataManager::Instance().SetCompletedTeleportingTutorial(true);
  for (const AnimalTypes kind : {ZizuvIdidu, StrawberryFluff, DragonFluff}) AddCreature(kind);
  OpenRoom("SecondRoom");
  // Has to match the pool of SecondRoom. The two asserts below check it, with x 26.95 dry and
  // 28.55 in the water, so a changed layout fails there and not in the guest checks.
  const float poolEdge = 28.45f;
  const auto star = Stand(ZizuvIdidu, poolEdge - 1.5f);
  const auto beside = Stand(StrawberryFluff, poolEdge - 5), sentAway = Stand(DragonFluff, poolEdge - 9);
  ASSERT_FALSE(RoomBase::Instance().IsInPool(star->Object().Position()));
  ASSERT_TRUE(RoomBase::Instance().IsInPool(RoomBase::FloorPoint(poolEdge + 0.1f, 0)));
  ASSERT_TRUE(Start(star));
  EXPECT_FALSE(beside->IsEnabled());
  EXPECT_TRUE(sentAway->IsEnabled());
  // The star and the one guest that was called, counted before any time has passed.
  EXPECT_EQ(HatsWorn(), 2);
  EXPECT_TRUE(Within(25, [&] { return star->IsEnabled(); }));
  EXPECT_FALSE(RoomBase::Instance().IsInPool(beside->Object().Position()));
}

TEST_F(BirthdayTest, WhileTheGardenIsShutThePicnicIsHeldIndoorsAndItsBalloonsStayUntilClearedNearby) {
  OpenRoomWith({ZizuvIdidu});
  RoomBase::Instance().ExtendRoomWidth(-50);
  const auto star = Stand(ZizuvIdidu, -47);
  ASSERT_TRUE(Start(star));
  EXPECT_FALSE(Party().Object().Find("Rug")->IsActiveSelf());
  ASSERT_TRUE(Within(30, [&] { return star->IsEnabled(); }));
  // The party moved the star from -47 to -40, and the balloons are measured from there: -29.9 is
  // 10.1 away and clears nothing, while -30.1 is 9.9 away and clears them all.
  EXPECT_NEAR(XOf(star), -40, 0.01f);

  Party().TryResetBalloonsInPosition(-29.9f);
  EXPECT_GT(BalloonCount(), 0u);
  Party().TryResetBalloonsInPosition(-30.1f);
  EXPECT_EQ(BalloonCount(), 0u);
}

class PartyEffectsTest : public EngineTest {
 protected:
  // Three clips last a second and "instant" has no length, which gives the refusal cases something
  // to trip over. The dances text is pasted in as the weighted list.
  Asset<CelebrationAnimationData> LoadDances(const std::string& name, const std::string& dances) {
    AddContent("steps", R"({type: SkeletonData, bones: {root: {}}, slots: {},
      animations: {a: {length: 1}, b: {length: 1}, c: {length: 1}, instant: {}}})");
    AddContent(name, "{type: CelebrationAnimationData, birthdayAnimations: [[DanceParty, [" + dances + "]]]}");
    return Resources::Load<CelebrationAnimationData>(name);
  }
};

TEST_F(PartyEffectsTest, DancesAreDrawnByWeight) {
  const auto table = LoadDances("dances", "[steps#a, 2], [steps#b, 0], [steps#c, 1]");
  const CelebrationWeightedAnimations& dances = table->CelebrationAnimations().at(CelebrationTypes::DanceParty);
  // The weights add up as a to 2, b to 2 and c to 3. A draw of exactly 2 therefore goes to c and
  // never to the weightless b, and a draw equal to the total, 3, must still find the last dance.
  for (const auto& [weight, name] : {std::pair{0.f, "a"}, {1.99f, "a"}, {2.f, "c"}, {3.f, "c"}})
    EXPECT_EQ(dances.AnimationAt(weight).animation.Name(), name) << weight;
}

TEST_F(PartyEffectsTest, DancesThatCouldNeverFillAPartyAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "has no dance"},
      {"steps#instant", "has no length"},
      {"{animation: steps#a, startAnimation: steps#b}", "both a start and an end"}};
  int number = 0;
  for (const auto& [dances, fault] : cases) {
    // Wrapped in a lambda so that the load happens inside the matcher, which catches the
    // exception. The counter gives each case its own content name.
    const auto load = [&, &dances = dances] { LoadDances("dances" + std::to_string(number++), dances); };
    EXPECT_THAT(load, testing::ThrowsMessage<BadContent>(testing::HasSubstr(fault)));
  }
}

TEST_F(PartyEffectsTest, ConfettiThickensOnlyWhileItRunsAndStaysWithinItsCap) {
  const auto confetti = Spawn<CelebrationParticlesController>("template: celebrations/party/Confetti");
  const Ref<ParticleSystem> paper = confetti->Object().Find("Paper")->GetComponent<ParticleSystem>();
  const float rate = paper->rate;
  confetti->Initialize();
  confetti->Intensify();
  // Before the confetti plays, Intensify must leave the authored rate alone.
  EXPECT_EQ(paper->rate, rate);

  confetti->PlayConfettiParticles(3);
  EXPECT_EQ(paper->rate, rate / 2);
  confetti->Intensify();
  RunFrames(600);
  // With an authored rate of 10, playing starts at 5 and intensifying ends at 140. The paper in
  // the air must still respect maxParticles.
  EXPECT_NEAR(paper->rate, 2 * rate + 120, 0.5f);
  EXPECT_LE(paper->ParticleCount(), paper->maxParticles);

  confetti->StopConfettiParticles();
  confetti->PlayConfettiParticles(3);
  RunFrames(10);
  // A new run starts again from half the rate: the earlier thickening is neither kept nor still
  // going on.
  EXPECT_EQ(paper->rate, rate / 2);
}

TEST_F(PartyEffectsTest, BalloonsRiseInHalvesAndAllPopInTheEnd) {
  const auto balloons = Spawn<BirthdayBalloonGroupManager>(R"(
    BirthdayBalloonGroupManager:
      balloonGroupHolders:
        DanceParty: {balloonSpriteAtlas: celebrations/balloons/party, balloonGroups: [[A, [1.2, 4]], [B, [1.2, 4]], [C, [1.2, 4]]]}
    children:
      - {template: celebrations/balloons/Bunch, name: A}
      - {template: celebrations/balloons/Bunch, name: B}
      - {template: celebrations/balloons/Bunch, name: C}
  )");
  const GameObject& all = balloons->Object();
  // No group holder is configured for PoolParty, so nothing is spawned and nothing fails.
  balloons->SpawnBalloons(CelebrationTypes::PoolParty, 4, 0);
  EXPECT_FALSE(all.GetComponentInChildren<Balloon>());

  balloons->SpawnBalloons(CelebrationTypes::DanceParty, 4, 0, true);
  RunSeconds(1.5f);
  // B belongs to the half that has not risen yet. A and C stand 1.2 to either side of the
  // requested x of 4, at 2.8 and 5.2.
  EXPECT_FALSE(all.Find("B")->IsActiveSelf());
  EXPECT_NEAR(all.Find("A")->Position().x, 2.8f, 0.001f);
  EXPECT_NEAR(all.Find("C")->Position().x, 5.2f, 0.001f);

  RunSeconds(500);
  EXPECT_FALSE(all.GetComponentInChildren<Balloon>());
}

}  // namespace
