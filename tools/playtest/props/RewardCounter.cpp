/*
 * Links a gift box to the stickers that it gives out. OnStart sets the box up and listens to both
 * sides. A click leads to Open, which marks the animal as unlocked and spawns the stickers;
 * updates of the bar lead to Count, which decides whether the round is over.
 */
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/eggs/EggGiftBox.h"
#include "game/progression/eggs/EggRewardsCollectablesController.h"

// Wires one reward's gift box to its stickers, as a map of restaurants does.
class RewardCounter : public Component {
  static constexpr AnimalTypes KIND = AnimalTypes::Lemonade;
  static constexpr int STICKERS = 2;

  const LockedEggRewardAnimal& Reward() const { return rewards->LockedAnimals().at(KIND); }

  void OnStart() override {
    box->Init(Reward(), true, home->Position());
    box->OnGiftBoxClick.Add(this, [this](AnimalTypes, EggGiftBox&) { Open(); });
    stickers->OnBarUpdate.Add(this, &RewardCounter::Count);
  }

  void Open() {
    CollectablesDataManager::Instance().SetEggRewardAnimalUnlocked(KIND);
    stickers->SetLockedRewardAnimal(Reward());
    stickers->SpawnClickableStickers(STICKERS, Reward(), box->Object().Position(), home->Position(), true);
    box->PlayUnlockAnimation();
  }

  void Count() {
    // With two stickers, a count of 0 or 1 only refreshes the bar; from 2 on the hint appears and
    // the bar goes.
    if (CollectablesDataManager::Instance().GetUnlockedStickersCount(KIND) < STICKERS)
      return stickers->UpdateBarCount();
    stickers->ShowUnlockedEggHint(stickers->ClickedStickerAnimal().animalEgg);
    stickers->HideCollectablesBar();
  }

  Asset<EggRewardsData> rewards;
  Ref<EggGiftBox> box;
  Ref<EggRewardsCollectablesController> stickers;
  Ref<GameObject> home;
  DESIGNER_FIELDS(RewardCounter, Component, rewards, box, stickers, home)
};

REGISTER(RewardCounter)
