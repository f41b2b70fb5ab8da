#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Rigidbody.h"
#include "game/core/audio/PlacedSound.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBoxAsset.h"
#include "game/toys/ball/ToyBall.h"

// A ball bounces out. It has no weight until the show is over, and is a toy like any other from then on.
class ChristmasConsumableGiftBoxBall : public ChristmasConsumableGiftBoxAsset {
  void Init() override {
    ball->Init();
    ball->Disable();
  }

  void OnGiftBoxOpened() override {
    ball->Object().SetActive(true);
    ball->Object().SetLocalScale(0);
    Tween::Scale(ball, 1, 1).Ease(EaseType::easeOutElastic);
    StartRoutine(BounceOut(ball->Object(), movePoint1, movePoint2));
    PlaySoundAt(*this, MainRoomToysSounds::BallHit, {.delay = 1.2f});
  }

  void Unload() override {
    Rigidbody& body = *ball->GetComponent<Rigidbody>();
    body.SetKinematic(false);
    ball->GetComponent<SphereCollider>()->SetEnabled(true);
  }

  Ref<ToyBall> ball;
  Ref<GameObject> movePoint1;
  Ref<GameObject> movePoint2;
  DESIGNER_FIELDS(ChristmasConsumableGiftBoxBall, ChristmasConsumableGiftBoxAsset, ball, movePoint1, movePoint2)
};

REGISTER(ChristmasConsumableGiftBoxBall)
