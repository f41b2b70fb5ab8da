#pragma once

#include "engine/base/maths/Math.h"
#include "engine/scene/Component.h"

class Rigidbody;

namespace Quobblix::Utils::Debug {

// The touch_test scene's body: a finger drags this body about over a level plane above it, pulling it along with its
// own speed so that it still knocks into things.
class TouchTest : public Component {
 public:
  struct Plane {
    Vec3 normal{0, 1, 0};
    Vec3 point{0};
    RECORD_FIELDS(normal, point)
  };

  void OnCreate() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  bool HitsThis(Vec2 pixel) const;

  Ref<Rigidbody> body;
  float dragDamper = 5;
  float addToY = 5;
  bool isDragging = false;
  Plane dragPlane;
  Vec3 moveTo{0};
  DESIGNER_FIELDS(TouchTest, Component, dragDamper, addToY)
  SHOWN_STATE(isDragging, moveTo)
};

}  // namespace Quobblix::Utils::Debug
