#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class Rigidbody;
class Sprite;
class SpriteRenderer;

// One ball of a ball pit. Knocked out, it finds its way back after a while.
class BallPitBall : public Component {
 public:
  void SetPit(Ref<GameObject> value) { pit = value; }
  float DistanceFromPit() const;
  void Kick(Vec3 impulse);

 private:
  void OnStart() override;
  void OnUpdate() override;

  // What each frame reads comes first, on the ball's first line.
  Ref<GameObject> pit;
  float returnTimer = 0;

  Ref<Rigidbody> rb;
  Ref<SpriteRenderer> mr;
  std::vector<Asset<Sprite>> mats;  // It takes one of these looks by chance.
  DESIGNER_FIELDS(BallPitBall, Component, rb, mr, mats)
};
