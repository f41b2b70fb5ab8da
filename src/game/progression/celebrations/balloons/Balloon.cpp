/*
 * Runs a balloon's life as a chain of states, each driven by a tween whose completion picks the
 * next. Switching the object on makes it rise, and OnRisen then lets it float, sink or fly off
 * through ChangeState. Each path that ends by itself leads to Explode, as do a tap and a
 * creature's touch. The object stays active until the confetti has stopped; OnDisable then puts it
 * back where it was placed, ready to rise again.
 */
#include "game/progression/celebrations/balloons/Balloon.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(Balloon)

using enum Balloon::BalloonState;

namespace {

constexpr float MIN_INITIAL_MOVE_DURATION = 1;
constexpr float INITIAL_MOVE_DURATION = 2.5f;
constexpr float IDLE_MOVE_DURATION = 7;
constexpr float RANDOM_MIN_MOVE_DURATION = 8;
constexpr float RANDOM_MAX_MOVE_DURATION = 27;
constexpr int FLOAT_TWEEN_LOOP_MAX = 10;  // Never reached.
constexpr float RANDOM_ROTATION_Z = 6;
constexpr float SINKING_ROTATION_Z = 48;
constexpr float RANDOM_X_POSITION = 3;
constexpr float MAX_Y_POSITION = 10;
constexpr float NEAREST_GROUND_Z = -1.2f;
constexpr float FURTHEST_GROUND_Z = -0.55f;

constexpr float MIN_STRING_SCALE = 0.7f;
// A string hangs from its middle, so a shorter one is raised to meet the knot.
constexpr float UNRAISED_STRING_SCALE = 0.95f;
constexpr float POP_VOLUME = 0.7f;

// The boxes in which the two points lie that bend a round through the air, and a hop along the floor.
struct Box {
  Vec2 low, high;
  Vec3 AnyPointFrom(Vec3 origin) const {
    // Drawn in its own statement because C++ does not fix the order in which arguments are
    // evaluated; this way x always takes the first random number.
    const float x = Random::Range(low.x, high.x);
    return origin + Vec3(x, Random::Range(low.y, high.y), 0);
  }
};
constexpr Box FLOAT_OUT{{0, -0.95f}, {0.6f, 0.45f}};
constexpr Box FLOAT_BACK{{-0.15f, -1}, {0.23f, 0}};
constexpr Box HOP_OUT{{0, 0.09f}, {0.8f, 0.84f}};
constexpr Box HOP_BACK{{-0.9f, 0.16f}, {1.4f, 1.3f}};

float EitherWay(float most) { return Random::Range(-most, most); }
float AnyRoundTime() { return Random::Range(RANDOM_MIN_MOVE_DURATION, RANDOM_MAX_MOVE_DURATION); }
// Gives 1 to 9.
int AnyRoundCount() { return Random::Range(1, FLOAT_TWEEN_LOOP_MAX); }

}  // namespace

void Balloon::OnCreate() {
  // Kept as the fixed base for ShowString, whose offsets would otherwise add up from one showing
  // to the next.
  stringPosition = stringRenderer->Object().LocalPosition();
  confettiEffect->stopped.Add(this, [this] { Object().SetActive(false); });
}

void Balloon::OnEnable() {
  state = Idle;
  // Read before the position is zeroed, since this is the target of the rise. It relies on
  // OnDisable having restored the placed position.
  initialPosition = Object().LocalPosition();
  Object().SetLocalPosition(Vec3(0));
  Object().SetLocalAngle(0);
  balloonRenderer->SetEnabled(true);
  // Neither a tap nor a passing creature can pop it until OnRisen turns this on again.
  ToggleInteraction(false);
  moveTween = Tween::MoveLocal(this, initialPosition, Random::Range(MIN_INITIAL_MOVE_DURATION, INITIAL_MOVE_DURATION))
                  .Ease(EaseType::easeOutSine)
                  .OnComplete(this, &Balloon::OnRisen);
  ShowString(Random::Chance(0.5f));
}

void Balloon::OnDisable() {
  groundOffsetY = 0;
  // The tweens are stopped before the position is restored, so that none can move it afterwards.
  StopMoving();
  Object().SetLocalPosition(initialPosition);
}

void Balloon::OnRisen() {
  autoStateChangeEnabled ? PickRandomState({FloatingInAir, FlyingOut, Dropping}) : ChangeState(FloatingInAir);
  ToggleInteraction(true);
}

void Balloon::OnTriggerEnter(Collider& other) {
  if (other.Object().HasTag(AnimalBehaviour::TAG_FILTER) || other.Object().HasTag(FLYING_ANIMAL_TAG)) Explode();
}

void Balloon::SetSprite(const Asset<Sprite>& sprite) const { balloonRenderer->SetSprite(sprite); }

void Balloon::ToggleInteraction(bool isEnabled) const {
  touchableCollider->SetEnabled(isEnabled);
  sphereCollider->SetEnabled(isEnabled);
}

// The flag works against the name: true hides the string.
void Balloon::ShowString(bool isHidden) const {
  stringRenderer->SetEnabled(!isHidden);
  if (isHidden) return;
  const float scale = Random::Range(MIN_STRING_SCALE, 1.f);
  stringRenderer->Object().SetLocalScale({Random::Chance(0.5f) ? -scale : scale, scale, 1});
  // A scale of 0.7 raises the string by 0.25, while a full-sized one is lowered by 0.05.
  stringRenderer->Object().SetLocalPosition(stringPosition + Math::UP * (UNRAISED_STRING_SCALE - scale));
}

void Balloon::StopMoving() const {
  moveTween.Cancel();
  rotateTween.Cancel();
}

void Balloon::PickRandomState(const std::vector<BalloonState>& states) { ChangeState(Random::Pick(states)); }

void Balloon::ChangeState(BalloonState newState) {
  // Handed over before the state is stored, because Explode does nothing when it finds the state
  // already set to Exploding.
  if (newState == Exploding) return Explode();
  StopMoving();
  state = newState;
  if (state == FloatingInAir) FloatInAir();
  if (state == Dropping) Sink();
  if (state == FlyingOut) FlyOut();
}

void Balloon::FloatInAir() {
  const Vec3 origin{0, groundOffsetY, Object().LocalPosition().z};
  // The curve begins and ends at the placed position, so the rounds join without a jump. The
  // offset shifts only the two points that bend it: with an offset of 2, the first lies at a
  // height of 1.05 to 2.45.
  const Bezier round{initialPosition, FLOAT_OUT.AnyPointFrom(origin), FLOAT_BACK.AnyPointFrom(origin), initialPosition};
  const float time = AnyRoundTime();
  rotateTween = Tween::RotateBy(this, EitherWay(RANDOM_ROTATION_Z), time).PingPong();
  moveTween = Tween::MoveLocalAlong(this, round, time)
                  .Ease(EaseType::easeInOutSine)
                  .Repeat(autoStateChangeEnabled ? AnyRoundCount() : Tween::FOREVER)
                  .OnComplete(this, [this] {
                    PickRandomState({Dropping, FlyingOut});
                  });
}

void Balloon::Sink() {
  stringRenderer->SetEnabled(false);
  const float z = Random::Range(NEAREST_GROUND_Z, FURTHEST_GROUND_Z) + RoomBase::GetYFromZ(groundOffsetY);
  // FloorPoint gives a point in the room, so this move uses world positions, unlike the rise and
  // the floating, which are relative to the parent.
  const Vec3 ground = RoomBase::FloorPoint(Object().Position().x + EitherWay(RANDOM_X_POSITION), z);
  moveTween = Tween::Move(this, ground, IDLE_MOVE_DURATION).OnComplete(this, &Balloon::DropOnGround);
  rotateTween = Tween::RotateBy(this, EitherWay(SINKING_ROTATION_Z), IDLE_MOVE_DURATION);
}

void Balloon::DropOnGround() {
  const Vec3 ground = Object().Position();
  // Starts and ends on the same spot, so it can repeat in place until the last hop pops the
  // balloon.
  const Bezier hop{ground, HOP_OUT.AnyPointFrom(ground), HOP_BACK.AnyPointFrom(ground), ground};
  moveTween = Tween::MoveAlong(this, hop, AnyRoundTime()).Repeat(AnyRoundCount()).OnComplete(this, &Balloon::Explode);
}

void Balloon::FlyOut() {
  const Vec3 position = Object().Position();
  const Vec3 away{position.x + EitherWay(RANDOM_X_POSITION), MAX_Y_POSITION, position.z};
  moveTween = Tween::Move(this, away, IDLE_MOVE_DURATION).OnComplete(this, &Balloon::Explode);
}

void Balloon::Explode() {
  // A tap and a touch may come together, and PopBalloons may reach a balloon that is popped or
  // switched off; only the first call on an active one has any effect.
  if (state == Exploding || !Object().IsActiveInHierarchy()) return;
  state = Exploding;
  confettiEffect->Play();
  Tween::CancelAll(this);
  // Only the picture is hidden here. Switching the object off now would cut the confetti short;
  // its stopped event does that later.
  balloonRenderer->SetEnabled(false);
  stringRenderer->SetEnabled(false);
  ToggleInteraction(false);
  if (SoundController::Current()) PlaySoundAt(*this, InteractionSounds::BalloonPop, {.volume = POP_VOLUME});
}
