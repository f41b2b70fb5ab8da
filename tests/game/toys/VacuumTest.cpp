/*
 * Covers the vacuum from its parts to a full run: how much dirt gathers over time, how a blocked
 * route picks new targets, and what gets cleaned along the way. The first two need no room, while
 * the last drives a real vacuum across one.
 */
#include <set>

#include "engine/render/sprites/SpriteRenderer.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/vacuum/ToyVacuum.h"
#include "game/toys/vacuum/VacuumingZoneManager.h"
#include "support/HouseTest.h"

namespace {

class VacuumTest : public HouseTest {
 protected:
  Ref<GameObject> Put(const std::string& yaml, float x) {
    const Ref<GameObject> object = Spawn(yaml);
    object->SetPosition(RoomBase::FloorPoint(x, 0));
    return object;
  }
};

TEST_F(VacuumTest, DirtGathersForHalfAMinute) {
  // One piece gathers every two full seconds, up to 15: 29 seconds give 14 and 30 give 15.
  // Negative time gives none.
  const std::pair<float, int> cases[] = {{-5, 0}, {1.9f, 0}, {10, 5}, {29, 14}, {30, 15}, {1e9f, 15}};
  for (const auto& [seconds, count] : cases) EXPECT_EQ(VacuumingZoneManager::DirtCountAfter(seconds), count) << seconds;
}

TEST_F(VacuumTest, ABlockedRouteGivesUpItsPointAndTriesEveryOther) {
  VacuumRoute route;
  route.Start({Put("name: A", 5), Put("name: B", 10), Put("name: C", 15)}, 0.5f, Vec3(0));
  std::set<float> tried;
  for (int leg = 0; leg < 3; ++leg) {
    const Vec3 target = route.CurrentTarget();
    tried.insert(target.x);
    // The position passed in stays at the origin, so no headway is made. The target holds for 23
    // steps and must change with the next. The points differ in x, so x alone tells them apart in
    // the set.
    for (int step = 0; step < 23; ++step) route.Advance(Vec3(0), Time::FIXED_DELTA);
    EXPECT_EQ(route.CurrentTarget(), target);
    route.Advance(Vec3(0), Time::FIXED_DELTA);
  }
  EXPECT_EQ(tried.size(), 3u);
}

TEST_F(VacuumTest, ItTakesDirtAnywhereAndTrashOnlyInSight) {
  OpenRoom();
  RoomBase::Instance().SetCameraX(4, false);
  const Ref<GameObject> farDirt = Put("template: toys/vacuum/PawPrint", -12);
  const Ref<GameObject> farTrash = Put("template: rooms/trash/Can", -12);
  const Ref<GameObject> nearTrash = Put("template: rooms/trash/Can", 2);
  const auto vacuum = Place<ToyVacuum>("template: toys/vacuum/Vacuum", -15);
  // The way from -15 to 6 crosses -12 before 2, so once the near can is gone, the far dirt and can
  // have already been passed.
  vacuum->InitPath({Put("name: Goal", 6)});
  vacuum->Init();

  EXPECT_TRUE(Within(10, [&] { return !nearTrash; }));
  EXPECT_TRUE(farTrash);
  // Dirt that was taken stays in the scene, faded out, whereas trash that was taken is destroyed.
  EXPECT_EQ(farDirt->GetComponent<SpriteRenderer>()->GetColor().a, 0);
}

}  // namespace
