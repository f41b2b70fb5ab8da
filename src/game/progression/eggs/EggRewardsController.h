#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/creatures/AnimalTypes.h"

class EggRewardsAnimalsData;
class EggRewardsCollectablesController;
class EggRewardsData;
class LockedEggController;
class Template;
struct LockedEggRewardAnimal;

// The restaurants' eggs in a room: one that has been won stands there locked until all its stickers are collected, and
// at the next room start after that it is a real egg.
class EggRewardsController : public Component {
 public:
  // Once, after the room's creatures are loaded.
  void Init(Ref<EggRewardsCollectablesController> collectables);

 private:
  void PlaceLockedEgg(const LockedEggRewardAnimal& reward, int stickerCount);
  Routine ShowFirstAppearance(Ref<LockedEggController> egg, AnimalTypes kind);

  Asset<EggRewardsAnimalsData> rewardsAnimalsData;
  Asset<EggRewardsData> rewardsData;
  Asset<Template> lockedEggTemplate;

  Ref<EggRewardsCollectablesController> collectablesController;
  bool isCameraMoving = false;  // Only the first new egg is shown.
  DESIGNER_FIELDS(EggRewardsController, Component, rewardsAnimalsData, rewardsData, lockedEggTemplate)
};
