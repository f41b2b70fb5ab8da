#pragma once

#include "engine/physics/3d/Rigidbody.h"

// A spring from this object to the origin of another body. It pulls at both ends, as far as they are free bodies.
// With no other body it ties this object's own body to the place where the joint started.
class SpringJoint : public Component {
 public:
  Ref<Rigidbody> ConnectedBody() const { return connectedBody; }
  void SetConnectedBody(Ref<Rigidbody> body) { connectedBody = body; }

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  Vec3 FarEnd() const;

  OptionalRef<Rigidbody> connectedBody;
  float spring = 10;  // Force for each unit that it is stretched.
  float damper = 0.2f;
  float slack = 0;  // How far the ends may part before it pulls.
  Vec3 home{0};     // In the parent's space, so that the whole can be moved.
  DESIGNER_FIELDS(SpringJoint, Component, connectedBody, spring, damper, slack)
};
