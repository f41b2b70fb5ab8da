#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/scene/Component.h"

class Sprite;
class SpriteRenderer;

// One ball of a ball pit. Knocked out, it finds its way back after a while. While it lies still in the pit it has
// nothing to watch, and rests until its body stirs. The pit stands where the room put it.
class BallPitBall : public Component, public BodyStirListener {
 public:
  void SetPit(Ref<GameObject> value);
  float DistanceFromPit() const;
  void Kick(Vec3 impulse);

 private:
  void OnLoaded() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnBodyStirs() override { ResumeHook(FrameHook::Update); }

  // What each frame reads comes first, on the ball's first line.
  Ref<GameObject> pit;
  float returnTimer = 0;

  Ref<Rigidbody> rb;
  Ref<SpriteRenderer> mr;
  std::vector<Asset<Sprite>> mats;  // It takes one of these looks by chance.
  DESIGNER_FIELDS(BallPitBall, Component, rb, mr, mats)
};
