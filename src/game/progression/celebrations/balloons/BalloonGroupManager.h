#pragma once

#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/progression/celebrations/balloons/BalloonGroup.h"

// Lets groups of balloons rise over an event, and clears them away. Spawning does not clear those of an earlier spawn.
class BalloonGroupManagerBase : public Component {
 public:
  void ResetBalloons();

 protected:
  // With `firstHalf` only the even groups, or only the odd ones. The second group is centred on x.
  void Spawn(std::optional<BalloonGroupsHolder> holder, float xPosition, float balloonOffsetY,
             std::optional<bool> firstHalf);

 private:
  void SetUpBalloonGroup(const BalloonGroup& balloonGroup, float balloonOffsetY) const;
  static void MoveBalloonGroup(const BalloonGroup& balloonGroup, int index, float xPosition);

  std::optional<BalloonGroupsHolder> currentBalloonsHolder;
  DESIGNER_FIELDS(BalloonGroupManagerBase, Component)
};

// The same, with a holder for each kind of event. A kind that has none gets no balloons.
template <class EventKind>
class BalloonGroupManager : public BalloonGroupManagerBase {
 public:
  void SpawnBalloons(EventKind type, float xPosition, float balloonOffsetY, std::optional<bool> firstHalf = {}) {
    const BalloonGroupsHolder* holder = balloonGroupHolders.Find(type);
    Spawn(holder ? std::optional(*holder) : std::nullopt, xPosition, balloonOffsetY, firstHalf);
  }

  void OnLoaded() override {
    for (auto& [type, holder] : balloonGroupHolders) holder.Initialize();
  }

 private:
  OrderedMap<EventKind, BalloonGroupsHolder> balloonGroupHolders;
  INLINE_DESIGNER_FIELDS(BalloonGroupManager, BalloonGroupManagerBase, balloonGroupHolders)
};
