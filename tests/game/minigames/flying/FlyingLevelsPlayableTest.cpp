#include <algorithm>

#include "game/minigames/flying/FlyingGamePlayer.h"
#include "game/minigames/flying/level/FlyingGameLevelData.h"
#include "game/minigames/flying/level/FlyingGameObjects.h"
#include "support/EngineTest.h"

namespace {

// A child who holds a finger at the height of the next balloon, flown through every level of the game at each
// difficulty that the game reaches. The parrot moves as FlyingGamePlayer moves it, and meets what it overlaps:
// balloons count, clouds slow it and make it sluggish, rain clouds take balloons.
class FlyingLevelsPlayableTest : public EngineTest {
 protected:
  struct Thing {
    Vec2 at;
    ItemsType kind;
    bool met = false;
  };
  struct Outcome {
    int balloons = 0;
    int clouds = 0;
  };

  static constexpr float DT = 1 / 60.f;
  static constexpr float REACH = 0.5f + 0.5f;  // the parrot's circle and a balloon's
  static constexpr float CLOUD_REACH = 0.5f + 0.75f;
  static constexpr float CLOUD_SLOW = 0.55f;
  static constexpr float CLOUD_TIME = 1.6f + 0.75f;
  static constexpr int RAIN_DROP = 2;

  // The engine's smoothing over one frame of DT, as the parrot's height follows its target.
  static float Damp(float current, float target, float& velocity, float smoothTime) {
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * DT);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * DT;
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - omega * drift) * decay;
    if ((target - current) * (next - target) <= 0) return next;
    velocity = 0;
    return target;
  }

  static Outcome Fly(const FlyingGameLevelData& level, float multiplier) {
    std::vector<Thing> things;
    for (ItemsType kind : {ItemsType::Collectable, ItemsType::Obstacle, ItemsType::BalloonDropObstacle}) {
      for (Vec2 at : level.GetItemPositions(kind)) things.push_back({at, kind});
    }
    std::ranges::sort(things, {}, [](const Thing& thing) { return thing.at.x; });
    const float end = things.empty() ? 0 : things.back().at.x;
    Outcome outcome;
    float x = -6;  // the level starts a screen's half ahead of the parrot
    float y = 0, velocity = 0, slowFor = 0, lockFor = 0;
    while (x < end + 2) {
      const float speed = level.Speed() * multiplier * (slowFor > 0 ? CLOUD_SLOW : 1);
      x += speed * DT;
      slowFor -= DT;
      lockFor -= DT;
      const auto next = std::ranges::find_if(things, [x](const Thing& thing) {
        return thing.kind == ItemsType::Collectable && !thing.met && thing.at.x > x - 0.3f;
      });
      const float target = next != things.end() ? std::clamp(next->at.y, -2.5f, 2.5f) : y;
      float smoothTime =
          slowFor > 0 ? FlyingGamePlayer::PLAYER_MOVE_TIME / CLOUD_SLOW * FlyingGamePlayer::ROTATION_SLOWDOWN_MULTIPLIER
                      : FlyingGamePlayer::PLAYER_MOVE_TIME;
      if (lockFor > 0) smoothTime *= 3;
      y = Damp(y, target, velocity, smoothTime);
      for (Thing& thing : things) {
        if (thing.met || std::abs(thing.at.x - x) > 1.5f) continue;
        const float reach = thing.kind == ItemsType::Collectable ? REACH : CLOUD_REACH;
        if (glm::distance(thing.at, Vec2(x, y)) > reach) continue;
        thing.met = true;
        if (thing.kind == ItemsType::Collectable) {
          ++outcome.balloons;
          continue;
        }
        ++outcome.clouds;
        slowFor = CLOUD_TIME;
        lockFor = 1;
        if (thing.kind == ItemsType::BalloonDropObstacle && outcome.balloons < level.RequiredCollectables())
          outcome.balloons = std::max(0, outcome.balloons - RAIN_DROP);
      }
    }
    return outcome;
  }
};

TEST_F(FlyingLevelsPlayableTest, AChildWhoFliesToEachBalloonWinsEveryLevel) {
  const auto list = Resources::Load<FlyingGameLevelsListData>("minigames/flying/levels/levels");
  int flown = 0;
  for (const auto& [area, count] : list->GetTypesAndLevelsCount()) {
    EXPECT_GE(count, area == LevelType::Bonus ? 1 : 2) << EnumName(area);
    for (int index = 0; index < count; ++index) {
      const FlyingGameLevelData& level = *list->GetLevel(area, index);
      for (const float multiplier : {0.75f, 1.f, 1.25f}) {
        const Outcome outcome = Fly(level, multiplier);
        EXPECT_GE(outcome.balloons, level.RequiredCollectables())
            << level.LevelName() << " at " << multiplier << ", " << outcome.clouds << " clouds met";
        ++flown;
      }
      // Forty to sixty seconds at the game's own speed, for a child of four.
      const float length = level.GetItemPositions(ItemsType::Collectable).back().x + 10.5f + 8;
      const float seconds = length / level.Speed();
      if (area != LevelType::Bonus) {
        EXPECT_GE(seconds, 40) << level.LevelName();
        EXPECT_LE(seconds, 62) << level.LevelName();
      }
    }
  }
  EXPECT_EQ(flown, 3 * (4 * 5 + 3));
}

}  // namespace
