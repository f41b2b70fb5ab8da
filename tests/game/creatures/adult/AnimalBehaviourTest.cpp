#include <set>

#include "engine/render/frame/DrawList.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/input/InputManager.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/creatures/adult/AnimalPod.h"
#include "game/creatures/adult/ChasedBall.h"
#include "game/creatures/adult/body/AnimalSwimmer.h"
#include "game/creatures/adult/body/AnimalWalker.h"
#include "game/creatures/adult/meetings/AnimalMeetings.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "support/HouseTest.h"

namespace {

using enum AnimalState;
constexpr AnimalTypes ONE = AnimalTypes::ZizuvIdidu, OTHER = AnimalTypes::StrawberryFluff;

// The smallest ball a creature can chase. A test clears inPlay to end the interest without
// removing the ball.
class Ball : public Component, public ChasedBall {
 public:
  Vec3 BallPosition() const override { return Object().Position(); }
  bool HoldsInterest() const override { return inPlay; }

  bool inPlay = true;
  INLINE_DESIGNER_FIELDS(Ball, Component)
};

// Its seal decides whether an animal may be teleported out, and wasReopened records that the
// creature told its pod on leaving.
class Pod : public Component, public AnimalPod {
 public:
  Vec3 SnapPosition() const override { return {0, 2, 2}; }
  bool IsSealed() const override { return isSealed; }
  bool AnimalCanBeTeleportedOut() const override { return !isSealed; }
  void ForceAnimalOut() override {}
  void Reopen() override { wasReopened = true; }

  bool isSealed = true;
  bool wasReopened = false;
  INLINE_DESIGNER_FIELDS(Pod, Component)
};

class CreatureTest : public HouseTest {
 protected:
  // The creature is added before the room opens, and is then moved to x -2 so that positions in
  // the tests have a known start.
  Ref<AnimalBehaviour> OpenWithOne(AnimalLifeTypes stage = AnimalLifeTypes::Adult) {
    AddCreature(ONE, stage);
    OpenRoom();
    return Stand(ONE, -2);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, which then goes on to
  // its own checks.
  void Feed(const Ref<AnimalBehaviour>& animal) {
    Stand(animal->AnimalType(), -2);
    animal->SetState(Eating);
    ASSERT_TRUE(Within(10, [&] { return animal->State() != Eating; }));
  }
  static size_t PictureCount(const Ref<AnimalBehaviour>& animal) {
    return animal->skeletonAnimation->GetSkeleton().ShownSlots().size();
  }
};

// A step may be at most 2.2 units a second, so a jump or a slide shows up in the very frame in
// which it happens. In 80 seconds it has to cover more than 50 units and change its clip fewer
// than 30 times, which rules out both standing about and turning to and fro.
TEST_F(CreatureTest, ItRoamsOnTheFloorAtAWalkingPaceWithoutDithering) {
  const auto animal = OpenWithOne();
  int changes = 0;
  float travelled = 0;
  for (int frame = 0; frame < 80 * 60; ++frame) {
    const Vec3 before = animal->Object().Position();
    const auto clipBefore = animal->skeletonAnimation->State().Current(0);
    RunFrames();
    const float step = glm::distance(animal->Object().Position(), before);
    ASSERT_LT(step, 2.2f * FRAME) << "frame " << frame;
    ASSERT_NEAR(HeightOf(animal), 0, 0.02f) << "frame " << frame;
    travelled += step;
    // Counted by comparing the entry on track 0 before and after each frame.
    changes += clipBefore != animal->skeletonAnimation->State().Current(0);
  }
  EXPECT_GT(travelled, 50);
  EXPECT_LT(changes, 30);
}

TEST_F(CreatureTest, ItsShadowFollowsWhatHidesItAndOutlastsAResetOfItsSlots) {
  const auto animal = OpenWithOne();
  Skeleton& skeleton = animal->skeletonAnimation->GetSkeleton();
  const auto shadow = [&] { return skeleton.SlotColor("petsShadow").a; };
  RunFrames(2);
  ASSERT_EQ(shadow(), 1);
  animal->SetShadowHidden(true);
  RunFrames(1);
  EXPECT_EQ(shadow(), 0);
  // The reset gives the slot its full colour again, so hiding it once is not enough: it has to be
  // applied anew in a later frame.
  skeleton.SetSlotsToSetupPose();
  ASSERT_EQ(shadow(), 1);
  RunFrames(1);
  EXPECT_EQ(shadow(), 0) << "hidden again after its slots were reset";
  animal->SetShadowHidden(false);
  RunFrames(1);
  EXPECT_EQ(shadow(), 1);
}

// Moving the finger that far within one frame gives a speed above 30, which letting go must cut to
// 12. The first check makes sure there was something to cut.
TEST_F(CreatureTest, AThrowIsCappedAndEndsOnItsFeetWithoutALongSlide) {
  const auto animal = OpenWithOne();
  Press(TummyOf(animal));
  Move({2, 4});
  RunFrames();
  ASSERT_GT(animal->RigidBody().Speed(), 30);
  Lift();
  EXPECT_NEAR(animal->RigidBody().Speed(), 12, 0.01f);

  ASSERT_TRUE(Within(4, animal, Walking));
  EXPECT_NEAR(HeightOf(animal), 0, 0.25f);
  // Just above a walking pace, so the throw's speed must be used up by the time it walks.
  EXPECT_LE(animal->RigidBody().Speed(), 2.01f);
}

// It stands far out on either side while the room is wide. Once the room has narrowed, it has 5
// seconds to get back between the walls.
TEST_F(CreatureTest, ARoomThatNarrowsDoesNotShutItOut) {
  const auto animal = OpenWithOne();
  RoomBase& room = RoomBase::Instance();
  for (const float x : {-30.f, 24.f}) {
    room.ExtendRoomWidth(x);
    Stand(ONE, x);
    RunFrames(2);
    ASSERT_NEAR(animal->Object().Position().x, x, 0.1f);
    room.ExtendRoom(true);
    RunSeconds(5);
    EXPECT_GT(animal->Object().Position().x, room.LeftWall().Position().x);
    EXPECT_LT(animal->Object().Position().x, room.RightWall().Position().x);
  }
}

TEST_F(CreatureTest, OnlyAFreeCreatureCanBePickedUp) {
  const auto animal = OpenWithOne();
  for (const auto& [state, free] : {std::pair{Talking, true},
                                    {Hungry, true},
                                    {WaitingForFood, true},
                                    {Eating, false},
                                    {Pooping, false},
                                    {Dizzy, false},
                                    {ShowAffection, false},
                                    {InBed, false}}) {
    // Put back and given its state anew in each round, because the round before may have left it
    // in the hand.
    Stand(ONE, -2)->SetState(state);
    Press(TummyOf(animal));
    EXPECT_EQ(animal->State() == Dragging, free) << EnumName(state);
    // Also lifted when nothing was picked up, or the next press would begin with a finger still
    // down.
    Lift();
  }
}

TEST_F(CreatureTest, TakenOutOfTheHandItFallsAndIsNoLongerDragged) {
  const auto animal = OpenWithOne();
  Press(TummyOf(animal));
  Move({-2, 4});
  RunSeconds(0.3f);
  ASSERT_GT(HeightOf(animal), 3);
  // The state changes while the finger is still down. The input manager must forget the drag as
  // well, or it would go on pulling a creature that is already falling.
  animal->SetWalkstate();
  EXPECT_FALSE(InputManager::Instance().IsDraggingAnimal());
  EXPECT_TRUE(Within(2, [&] { return HeightOf(animal) < 0.02f; }));
}

// Where a bump or a fault leaves it once it is let go: it must come down on the floor, where the child can see and
// carry it, and not hang in the air out of reach.
TEST_F(CreatureTest, WhereverItIsLetGoItComesDownWithinTheFloorsDepths) {
  const auto animal = OpenWithOne();
  // Typed as a function on purpose: the first entry fixes the type for the whole list, and a bare
  // lambda there would not fit the entries that follow.
  const std::function<void()> nothing = [] {};
  for (const auto& [fault, place, harm] :
       {std::tuple{"past the camera", Vec3(-2, 3, -15), nothing},
        {"in front of the floor", Vec3(-2, 3, -25), nothing},
        {"behind the wall", Vec3(-2, 3, 30), nothing},
        {"held up", Vec3(-2, 3, 0), std::function<void()>([&] { animal->RigidBody().SetKinematic(true); })},
        {"weightless", Vec3(-2, 3, -15), std::function<void()>([&] { animal->RigidBody().SetUseGravity(false); })},
        {"far off the edge", Vec3(-60, 3, -8),
         std::function<void()>([&] { animal->RigidBody().SetKinematic(true); })}}) {
    Press(TummyOf(Stand(ONE, -2)));
    Move({-2, 4});
    RunSeconds(0.3f);
    Lift();
    // The fault is brought in just after the release, while it is getting back up, as that is the
    // state it has to recover from.
    ASSERT_EQ(animal->State(), GetBackUp) << fault;
    animal->Object().SetPosition(place);
    // The test does not undo the harm. Gravity and free movement have to be restored by the
    // creature itself.
    harm();
    ASSERT_TRUE(Within(7, [&] { return animal->IsWalkingOrWaiting(); })) << fault;
    const Vec3 feet = animal->Object().Position();
    EXPECT_NEAR(HeightOf(animal), 0, 0.05f) << fault;
    EXPECT_GE(feet.z, AnimalWalker::NEAREST_Z - 0.1f) << fault;
    EXPECT_LE(feet.z, AnimalWalker::FURTHEST_Z + 0.1f) << fault;
    EXPECT_GT(feet.x, RoomBase::Instance().RoomEdgeLeft()) << fault;
    // Reaching the floor is not enough: a press must also find it and pick it up again.
    Press(TummyOf(animal));
    EXPECT_EQ(animal->State(), Dragging) << fault;
    Lift();
  }
}

// One depth lies too near and the other too far. The hand goes on moving while the creature is
// pulled back, and the correction must not end the drag.
TEST_F(CreatureTest, InTheHandItIsDrawnBackWithinTheFloorsDepths) {
  const auto animal = OpenWithOne();
  Press(TummyOf(animal));
  Move({-2, 4});
  RunSeconds(0.3f);
  for (const float z : {-15.f, 12.f}) {
    animal->Object().SetPosition({-2, 3, z});  // As a bump would.
    Move({-1, 3.5f});
    RunSeconds(0.5f);
    EXPECT_GE(animal->Object().Position().z, AnimalWalker::NEAREST_Z - 0.01f) << z;
    EXPECT_LE(animal->Object().Position().z, AnimalWalker::FURTHEST_Z + 0.01f) << z;
    EXPECT_EQ(animal->State(), Dragging);
  }
  Lift();
}

// A fall leans towards the child, and the hand keeps the depth that it finds: caught each time before it lands, a
// creature used to come nearer with every catch until it had passed the camera.
TEST_F(CreatureTest, CaughtAgainAndAgainInMidAirItStaysWithinTheFloorsDepths) {
  // Each round holds it for 0.3 seconds and lets it fall for 0.4. A small drift in depth per catch
  // would add up over 30 rounds and cross the limit.
  const auto animal = OpenWithOne();
  for (int round = 0; round < 30; ++round) {
    Press(TummyOf(animal));
    ASSERT_EQ(animal->State(), Dragging) << round;
    Move({-2, 5});
    RunSeconds(0.3f);
    Lift();
    RunSeconds(0.4f);
    // Makes sure that it has not landed, since a landing could put the depth right and hide the
    // drift.
    ASSERT_GT(HeightOf(animal), 0.5f) << round;
    ASSERT_GE(animal->Object().Position().z, AnimalWalker::NEAREST_Z - 0.1f) << round;
  }
}

// The bubble must not offer growing up after none, one or two meals. After the third, the tap
// starts the change, which has to be finished 2.1 seconds later, both in its size, from 0.8 to 1,
// and in the saved record.
TEST_F(CreatureTest, ABabyGrowsUpAtATapAfterThreeMeals) {
  const auto baby = OpenWithOne(AnimalLifeTypes::Baby);
  EXPECT_FLOAT_EQ(baby->Object().LocalScale().x, 0.8f);
  for (int meal = 0; meal < 3; ++meal) {
    EXPECT_FALSE(baby->mindBubble->CanGrowUp());
    Feed(baby);
  }
  EXPECT_EQ(baby->State(), Pooping);
  RunSeconds(1);
  Press(TummyOf(baby));
  Lift();
  RunSeconds(2.1f);
  EXPECT_FLOAT_EQ(baby->Object().LocalScale().x, 1);
  EXPECT_EQ(AnimalDataManager::Instance().GetAnimalLifeType(ONE), AnimalLifeTypes::Adult);

  Press(TummyOf(Stand(ONE, -2)));
  EXPECT_EQ(baby->State(), Dragging) << "the hidden bubble must not swallow touches";
}

// The ball starts to the right of the creature. It is then placed 3 units to the left of wherever
// the creature has got to, since that spot is not known beforehand, and the walk must turn within
// two frames.
TEST_F(CreatureTest, ItRunsAfterABallInPlay) {
  const auto animal = OpenWithOne();
  const Ref<Ball> ball = GameObject::Create("Ball")->AddComponent<Ball>();
  ball->Object().SetPosition({1, 0, 0});
  animal->SetBallReference(ball);
  RunSeconds(1);
  EXPECT_EQ(animal->skeletonAnimation->AnimationName(), "walkRight");
  ball->Object().SetPosition(animal->Object().Position() - Math::RIGHT * 3.f);
  RunFrames(2);
  EXPECT_EQ(animal->skeletonAnimation->AnimationName(), "walkLeft");
  ball->inPlay = false;
  RunFrames();
  EXPECT_FALSE(animal->interestedInBall);
}

// While the pod is sealed, a touch changes nothing and both ways of taking the creature out are
// refused. Leaving reopens the pod, and the creature comes down to the floor by itself.
TEST_F(CreatureTest, ASealedPodKeepsItFromFingersAndTeleports) {
  const auto animal = OpenWithOne();
  const Ref<Pod> pod = GameObject::Create("Pod")->AddComponent<Pod>();
  animal->PutInsidePod(pod);
  Press(TummyOf(animal));
  Lift();
  EXPECT_EQ(animal->State(), InPod);
  EXPECT_FALSE(animal->CanBeTeleported());
  EXPECT_FALSE(animal->TryForceRemove());

  animal->RemovedFromPod();
  EXPECT_TRUE(pod->wasReopened);
  EXPECT_TRUE(animal->CanBeTeleported());
  RunSeconds(2);
  EXPECT_NEAR(HeightOf(animal), 0, 0.02f);
}

TEST_F(CreatureTest, ClothesComeOffAndGoBackOn) {
  // Saved before the creature is made, so that it enters the room dressed.
  PlayerDataManager::Instance().SetAnimalClothing(ONE, {{ClothType::Hat, "SunHat"}, {ClothType::Pants, "Jeans"}});
  const auto animal = OpenWithOne();
  animal->ResetTracks();
  const size_t dressed = PictureCount(animal);
  const auto wears = [&](const char* slot) { return animal->skeletonAnimation->GetSkeleton().SlotAttachment(slot); };

  // The result tells whether anything was taken off, so hiding the hat a second time gives false.
  // HideAllClothes still gives true, as the trousers were left.
  EXPECT_TRUE(animal->HideClothType(ClothType::Hat, true));
  EXPECT_FALSE(animal->HideClothType(ClothType::Hat, true));
  EXPECT_TRUE(animal->HideAllClothes(true));
  EXPECT_EQ(animal->HiddenAnimalClothes(), 2);
  animal->ShowHiddenClothType(ClothType::Hat, false);
  EXPECT_TRUE(wears("hat") && !wears("pants"));
  animal->ShowAllHiddenClothes(true);

  // Hiding the headgear is not counted: after two calls a single ShowHeadGear brings the hat back.
  animal->HideHeadGear();
  animal->HideHeadGear();
  EXPECT_FALSE(wears("hat"));
  animal->ShowHeadGear();
  EXPECT_TRUE(wears("hat") && wears("pants"));
  // As many pictures as at the start, so nothing was lost on the way and nothing was put on twice.
  EXPECT_EQ(PictureCount(animal), dressed);
}

// The sinking is done by lowering the skeleton by 0.835 below its object, so the object's own
// height does not tell how deep the creature lies. Entering makes one splash and draws it to its
// lane within half a second.
TEST_F(CreatureTest, InThePoolItSinksAndKeepsToItsLane) {
  const auto animal = OpenWithOne();
  Stand(ONE, -2, -2.3f);
  int splashes = 0;
  animal->OnBeachPoolEnter(true, 0, [&](Vec3) { ++splashes; });
  RunSeconds(0.5f);
  EXPECT_EQ(splashes, 1);
  EXPECT_NEAR(animal->Object().Position().z, AnimalSwimmer::FURTHEST_Z, 0.09f);
  EXPECT_NEAR(animal->skeletonAnimation->Object().Position().y - animal->Object().Position().y, -0.835f, 0.02f);

  animal->OnBeachPoolExit();
  // It stays wet for about 5 seconds after leaving: still at 4.8, no longer at 5.2, and by then
  // the skeleton is level with its object again.
  RunSeconds(4.8f);
  EXPECT_TRUE(animal->IsInBeachPool());  // It drips.
  RunSeconds(0.4f);
  EXPECT_FALSE(animal->IsInBeachPool());
  EXPECT_NEAR(animal->skeletonAnimation->Object().Position().y, animal->Object().Position().y, 0.01f);

  // Dry, it has nothing to do, but a second dip wets it again.
  RunSeconds(1);
  animal->OnBeachPoolEnter(true, 0, [](Vec3) {});
  RunSeconds(0.5f);
  animal->OnBeachPoolExit();
  RunSeconds(1);
  // One second after the second dip the dripping is still going on, so its time starts afresh with
  // each bath.
  EXPECT_TRUE(animal->IsInBeachPool());
}

// Each piece of clothing has a material of its own. In the water they must still draw together, not one batch a piece.
TEST_F(CreatureTest, DressedCreaturesInThePoolDrawWithOneMaterial) {
  const Clothing clothes{{ClothType::Hat, "SunHat"}, {ClothType::Pants, "Jeans"}};
  PlayerDataManager::Instance().SetAnimalClothing(ONE, clothes);
  PlayerDataManager::Instance().SetAnimalClothing(OTHER, clothes);
  AddCreature(ONE);
  AddCreature(OTHER);
  OpenRoom();
  DrawList list;
  list.Reset(View::OfPixels({100, 100}));
  for (const AnimalTypes kind : {ONE, OTHER}) {
    const Ref<AnimalBehaviour> animal = Stand(kind, kind == ONE ? -2 : 2, -2.3f);
    animal->OnBeachPoolEnter(true, 0, [](Vec3) {});
    // A frame has to pass in the water before the creature is put on the list, so that it is
    // collected as it is drawn there.
    RunFrames();
    list.AddRenderer(*animal->skeletonAnimation);
  }
  std::set<const Material*> materials;
  // Gathering the materials in a set counts different ones, however many batches there are.
  for (const DrawList::Batch& batch : list.Batches()) materials.insert(batch.state.surface.material);
  ASSERT_EQ(materials.size(), 1u);
  EXPECT_TRUE((*materials.begin())->depthWrite);
}

// A wish goes after about 5 seconds: it is still shown at 4.9 and gone at 5.1. A baby's hunger and
// growing up stay, because the bubble has to wait there for the child.
TEST_F(CreatureTest, WishesPassButGrowingUpWaits) {
  MindBubble& bubble = *OpenWithOne()->mindBubble;
  for (const auto& [icon, stays] : {std::pair{MindBubbleState::AdultEat, false},
                                    {MindBubbleState::IceCream, false},
                                    {MindBubbleState::BabyEat, true},
                                    {MindBubbleState::Growup, true}}) {
    bubble.Show(icon);
    RunSeconds(4.9f);
    EXPECT_TRUE(bubble.IsShowing());
    EXPECT_GT(bubble.Object().LocalScale().y, 0.5f);
    RunSeconds(0.2f);
    EXPECT_EQ(bubble.IsShowing(), stays) << EnumName(icon);
  }
}

// The result tells whether an effect was added. The first kind has none, and a second request for
// the same kind is refused until the effect has been removed.
TEST_F(CreatureTest, AKindCarriesItsEffectOnce) {
  const auto effects = Spawn<AnimalsFXManager>("template: creatures/effects/KindEffects");
  GameObject& figure = *GameObject::Create("Figure");
  EXPECT_FALSE(effects->AddAnimalFX(ONE, figure));
  EXPECT_TRUE(effects->AddAnimalFX(AnimalTypes::FireFox, figure));
  EXPECT_FALSE(effects->AddAnimalFX(AnimalTypes::FireFox, figure));
  effects->RemoveAnimalFX(AnimalTypes::FireFox);
  EXPECT_TRUE(effects->AddAnimalFX(AnimalTypes::FireFox, figure));
}

// Opens a room with two creatures and lets one walk into the other. Bump sets up everything that a
// meeting depends on, so it can be called again and again within one test.
class MeetingTest : public HouseTest {
 protected:
  MeetingTest() {
    AddCreature(ONE);
    AddCreature(OTHER);
    OpenRoom();
  }
  // The one walks into the other, which stands at x -2 and depth 0.
  void Bump(float fromX, float fromZ, bool otherHasJustTalked = false) {
    one = Stand(ONE, fromX, fromZ);
    other = Stand(OTHER, -2);
    // An open bubble or the silence after an earlier talk could keep them from talking, so both
    // are cleared before each meeting.
    for (const auto& animal : {one, other}) animal->mindBubble->Hide();
    one->SetWalkstate({-2, 0});
    one->GetComponent<AnimalMeetings>()->KeepQuiet(0);
    other->GetComponent<AnimalMeetings>()->KeepQuiet(otherHasJustTalked ? AnimalMeetings::QUIET_AFTER_TALK : 0);
    RunSeconds(0.7f);
  }
  // An empty reference counts as silent, so this can also be asked when one of them is missing.
  bool NobodyTalks() const { return (!one || one->State() != Talking) && (!other || other->State() != Talking); }

  Ref<AnimalBehaviour> one, other;
};

// At the same x, one in front of the other, they do not talk. From 1.6 units to the left or right
// they do, and each talk has to end by itself within 20 seconds.
TEST_F(MeetingTest, TheyTalkOnlySideBySideAndAlwaysPart) {
  Bump(-2, -1.5f);
  EXPECT_TRUE(NobodyTalks());
  for (int round = 0; round < 6; ++round) {
    Bump(round % 2 ? -3.6f : -0.4f, 0);
    ASSERT_EQ(one->State(), Talking);
    ASSERT_EQ(other->State(), Talking);
    EXPECT_TRUE(Within(20, [&] { return NobodyTalks(); }));
  }
}

// Or those in view would go from one talk into the next, and crowd together there.
TEST_F(MeetingTest, OneThatHasJustTalkedIsNotDrawnIntoTheNextTalk) {
  Bump(-3.6f, 0, true);
  EXPECT_TRUE(NobodyTalks());
  // The same meeting without the silence does lead to a talk, which shows that nothing else had
  // prevented it.
  Bump(-3.6f, 0);
  EXPECT_FALSE(NobodyTalks());
}

// In turn one or the other is put to bed in the middle of the talk. Its partner must notice within
// 5 seconds, and the one in bed must not be sent walking by the end of the talk.
TEST_F(MeetingTest, WhoeverIsLeftBehindWalksOn) {
  for (int round = 0; round < 8; ++round) {
    Bump(-3.6f, 0);
    ASSERT_FALSE(NobodyTalks());
    (round % 2 ? one : other)->SetState(InBed);
    EXPECT_TRUE(Within(5, [&] { return NobodyTalks(); }));
    EXPECT_EQ((round % 2 ? one : other)->State(), InBed);
  }
  Bump(-3.6f, 0);
  // Harder than a change of state, since the partner is gone altogether and cannot be asked for
  // its state any more.
  one->Object().DestroyNow();
  EXPECT_TRUE(Within(5, other, Walking));
}

}  // namespace
