/*
 * Sends one creature into each listed toy twice, once until it rides and once only until it is in
 * the air. Both times it is forced out, and it must come back with its usual parent, layer, size
 * and collider. The same creature and room serve all the rounds, so whatever one toy left behind
 * would show up in the next.
 */
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/ToyBase.h"
#include "support/HouseTest.h"

namespace {

// The templates below toys/ that a creature may wander into.
const char* const TOYS[] = {
    "trampoline/Trampoline",
    "cannon/Cannon",
    "ballpit/BallPit",
    "tunnel/Tunnel",
    "slide/Slide",
    "horse/RockingHorse",
    "skate/Skate",
    "treadmill/Treadmill",
    "microphone/Microphone",
    "plane/Plane",
    "drums/Drums",
    "ferriswheel/FerrisWheel",
    "seesaw/Seesaw",
    "easel/Easel",
    "pool-trampoline/PoolTrampoline",
    "pool-slide/PoolSlide",
    "palm-slide/PalmSlide",
    "ice-cream/IceCreamStand",
    "tea-table/TeaTable",
    "bath/Bath",
    "toilet/Toilet",
    "octopus/Octopus",
    "mushroom/Mushroom",
    "vacuum/Vacuum",
    "smoothie/SmoothieMaker",
};

using ToyWalkInTest = HouseTest;

TEST_F(ToyWalkInTest, ACreatureThatComesByGetsInAndCanBeLetOutBeforeItHasLanded) {
  AddCreature(AnimalTypes::ZizuvIdidu);
  OpenRoom();
  for (const char* path : TOYS) {
    for (const bool letsItLand : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", path, letsItLand ? "riding" : "jumping in"));
      const Ref<AnimalBehaviour> walker = Stand(AnimalTypes::ZizuvIdidu, -14);
      RunSeconds(2.6f);  // It gets over the last toy.
      const auto item = Place<UnlockableItem>(fmt::format("template: toys/{}", path), 0, 1.8f);
      const Ref<ToyBase> toy = item->Object().GetComponentInChildren<ToyBase>();  // Itself, or its first seat.
      // The walk aims at the middle of the toy's first collider, which need not lie at the toy's
      // own position.
      const Vec3 entrance = toy->Object().GetComponentInChildren<Collider>()->WorldBounds().Center();
      // Finds the same creature as walker, since creatures are looked up by kind.
      Stand(AnimalTypes::ZizuvIdidu, entrance.x, -0.5f)->SetWalkstate({entrance.x, entrance.z});
      ASSERT_TRUE(Within(4, walker, AnimalState::InToy));
      // The result is dropped on purpose, because the next line checks both cases. Riding gets up
      // to 2 seconds to land, while jumping in uses up its 0.6 seconds and must still be in the
      // air.
      Within(letsItLand ? 2 : 0.6f, [&] { return toy->IsEquipped(); });
      EXPECT_EQ(toy->IsEquipped(), letsItLand);

      toy->TryForceRemove();
      // No frame runs between the removal and these checks, so the toy has to give everything back
      // within the call. Only the fall to the floor may take time.
      EXPECT_FALSE(walker->toy);
      EXPECT_EQ(walker->Object().GetLayer(), Layer::DEFAULT);
      EXPECT_EQ(walker->Object().Parent(), Ref(&RoomBase::Instance().GameParent()));
      EXPECT_EQ(walker->Object().LocalScale(), Vec3(1));
      EXPECT_EQ(walker->sphereCollider->Radius(), 0.7f);
      item->Object().Destroy();
      EXPECT_TRUE(Within(2, [&] { return std::abs(HeightOf(walker)) < 0.05f; }));
    }
  }
}

}  // namespace
