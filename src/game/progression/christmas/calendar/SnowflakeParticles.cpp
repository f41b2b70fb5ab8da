/*
 * Makes each child fall on its own repeating tween from a height of 120 to -85, with a random
 * delay so that they do not come down as one row. Play goes through Stop first, which cancels
 * running tweens, lifts the flakes back to the top and hides them; BeginFall shows each again when
 * its fall starts.
 */
#include "game/progression/christmas/calendar/SnowflakeParticles.h"

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/ui/RectTransform.h"

REGISTER(SnowflakeParticles)

namespace {

constexpr float INITIAL_POSITION_Y = 120;
constexpr float MOVE_POSITION_Y = -85;
constexpr float RANDOM_SIZE_DELTA_RANGE = 10;
constexpr float MIN_SIZE_DELTA = 10;
constexpr float MAX_SIZE_DELTA = 60;
constexpr float FALL_TIME = 10;
constexpr float LONGEST_DELAY = 18;
constexpr float TURN_TIME = 20;
constexpr float SWAY = 8;
constexpr float SWAY_TIME = 2;

void BeginFall(GameObject& flake) {
  RectTransform& rectangle = *flake.GetComponent<RectTransform>();
  const float size = rectangle.Size().x + Random::Range(-RANDOM_SIZE_DELTA_RANGE, RANDOM_SIZE_DELTA_RANGE);
  // Width and height both come from the clamped width: 55 with 8 added gives 63 and ends as 60.
  rectangle.SetSize(Vec2(Math::Clamp(size, MIN_SIZE_DELTA, MAX_SIZE_DELTA)));
  flake.SetActive(true);
  Tween::RotateBy(flake, -360, TURN_TIME).Repeat();
  Tween::MoveLocalX(flake, flake.LocalPosition().x + SWAY, SWAY_TIME).PingPong();
}

}  // namespace

void SnowflakeParticles::Play() {
  Stop();
  for (const Ref<GameObject>& flake : Object().Children()) {
    Tween::MoveLocalY(flake, MOVE_POSITION_Y, FALL_TIME)
        .Delay(Random::Range(0.f, LONGEST_DELAY))
        .Repeat()
        .OnStart(this, [flake] { BeginFall(*flake); });
  }
}

void SnowflakeParticles::Stop() const {
  for (const Ref<GameObject>& flake : Object().Children()) {
    Tween::CancelAll(flake);
    flake->SetLocalPosition({flake->LocalPosition().x, INITIAL_POSITION_Y, 0});
    flake->SetActive(false);
  }
}
