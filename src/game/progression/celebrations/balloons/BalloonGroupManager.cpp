/*
 * Each spawn keeps a copy of its holder, dresses the chosen groups, switches them on and tweens
 * their anchors upwards. The copy lists all the groups of the event, whichever half was spawned,
 * so one reset after both halves pops and switches off the whole set.
 */
#include "game/progression/celebrations/balloons/BalloonGroupManager.h"

#include "engine/animation/Tween.h"

REGISTER(BalloonGroupManagerBase)

namespace {

constexpr float START_SPREAD = 1.5f;
constexpr float START_HEIGHT = 1.5f;
constexpr float RISE_TIME = 1.4f;

}  // namespace

void BalloonGroupManagerBase::Spawn(std::optional<BalloonGroupsHolder> holder, float xPosition, float balloonOffsetY,
                                    std::optional<bool> firstHalf) {
  currentBalloonsHolder = std::move(holder);
  if (!currentBalloonsHolder) return;
  const std::vector<BalloonGroup>& groups = currentBalloonsHolder->balloonGroups;
  for (size_t i = 0; i < groups.size(); ++i) {
    // With true, groups 0, 2 and 4 go up; with false, 1, 3 and 5; without a value, all.
    if (firstHalf && *firstHalf != (i % 2 == 0)) continue;
    SetUpBalloonGroup(groups[i], balloonOffsetY);
    MoveBalloonGroup(groups[i], static_cast<int>(i), xPosition);
  }
}

void BalloonGroupManagerBase::SetUpBalloonGroup(const BalloonGroup& balloonGroup, float balloonOffsetY) const {
  balloonGroup.SetSprites(currentBalloonsHolder->sprites);
  balloonGroup.SetBalloonsOffsetY(balloonOffsetY);
  balloonGroup.groupAnchor->SetActive(true);
}

void BalloonGroupManagerBase::MoveBalloonGroup(const BalloonGroup& balloonGroup, int index, float xPosition) {
  // Around x 10, groups 0, 1 and 2 start at 8.5, 10 and 11.5, then spread by their own offsets.
  const auto steps = static_cast<float>(index - 1);
  const Vec2 offset = balloonGroup.positionOffset;
  balloonGroup.SetAnchorPosition({xPosition + steps * START_SPREAD, START_HEIGHT, 0});
  Tween::Move(balloonGroup.groupAnchor, {xPosition + steps * offset.x, offset.y, 0}, RISE_TIME)
      .Ease(EaseType::easeInOutSine);
}

void BalloonGroupManagerBase::ResetBalloons() {
  if (!currentBalloonsHolder) return;
  for (const BalloonGroup& group : currentBalloonsHolder->balloonGroups) {
    group.PopBalloons();
    group.groupAnchor->SetActive(false);
  }
  // With the holder gone, a second reset does nothing.
  currentBalloonsHolder.reset();
}
