#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-5f) << "axis " << axis;
}

}  // namespace

class TransformTest : public EngineTest {};

// A parent moved after its children were read: they find out when they are read again, however deep, and only the
// moved branch gets a new version.
TEST_F(TransformTest, ChildrenFollowAParentMovedAfterTheyWereRead) {
  const auto top = GameObject::Create("Top");
  const auto middle = GameObject::Create("Middle", top);
  const auto bottom = GameObject::Create("Bottom", middle);
  const auto aside = GameObject::Create("Aside", top);
  middle->SetLocalPosition({1, 0, 0});
  bottom->SetLocalPosition({0, 2, 0});
  ExpectNear(bottom->Position(), {1, 2, 0});
  const uint32_t bottomVersion = bottom->PoseVersion();
  const uint32_t asideVersion = aside->PoseVersion();

  top->SetPosition({10, 0, 0});
  top->SetAngle(90);
  top->SetLocalScale(2);
  ExpectNear(bottom->Position(), {10 - 4, 2, 0});
  EXPECT_NEAR(bottom->Angle(), 90, 1e-3f);
  ExpectNear(bottom->WorldScale(), Vec3(2));
  EXPECT_NE(bottom->PoseVersion(), bottomVersion);

  const uint32_t moved = bottom->PoseVersion();
  middle->SetLocalPosition(middle->LocalPosition());
  aside->SetLocalPosition({0, 0, 5});
  EXPECT_EQ(bottom->PoseVersion(), moved) << "nothing above it changed";
  EXPECT_NE(aside->PoseVersion(), asideVersion);
  ExpectNear(aside->Position(), {10, 0, 10});

  // Set in world space under a moved parent that nobody has read since.
  top->SetPosition({0, 0, 0});
  bottom->SetPosition({3, 3, 3});
  ExpectNear(bottom->Position(), {3, 3, 3});
  ExpectNear(bottom->LocalPosition(), {0.5f, -1.5f, 1.5f});
}

// Two parents whose poses have been worked out as often as each other: a child moved from one to the other must not
// take the new parent's version for the one it was worked out from.
TEST_F(TransformTest, AChildMovedToAnotherParentTakesItsPose) {
  const auto first = GameObject::Create("First");
  const auto second = GameObject::Create("Second");
  first->SetLocalPosition({1, 0, 0});
  second->SetLocalPosition({0, 5, 0});
  EXPECT_EQ(first->PoseVersion(), second->PoseVersion());
  const auto child = GameObject::Create("Child", first);
  const auto grandchild = GameObject::Create("Grandchild", child);
  grandchild->SetLocalPosition({0, 0, 1});
  ExpectNear(grandchild->Position(), {1, 0, 1});

  child->SetParent(second, Keep::LocalPose);
  ExpectNear(child->Position(), {0, 5, 0});
  ExpectNear(grandchild->Position(), {0, 5, 1});

  child->SetParent(first, Keep::WorldPose);
  ExpectNear(grandchild->Position(), {0, 5, 1});
  ExpectNear(child->LocalPosition(), {-1, 5, 0});

  child->SetParent(nullptr, Keep::LocalPose);
  ExpectNear(grandchild->Position(), {-1, 5, 1});
  first->SetLocalPosition({7, 7, 7});
  ExpectNear(grandchild->Position(), {-1, 5, 1});
}
