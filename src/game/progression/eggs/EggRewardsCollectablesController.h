#pragma once

#include <functional>

#include "game/progression/collectables/CollectablesControllerBase.h"
#include "game/progression/eggs/EggRewardsData.h"

class CollectableEggRewardsSticker;
class EggRewardsHintsController;

// Counts the stickers of one reward egg on the bar. In a room it opens the hints popup; on the food map it also lays
// the stickers out, and shows the egg once it is complete.
class EggRewardsCollectablesController : public CollectablesControllerBase {
 public:
  static constexpr const char* TRACKING_CATEGORY = "Food-Game";
  // Each reward's, by their index.
  using Stickers = OrderedMap<AnimalTypes, std::vector<Ref<CollectableEggRewardsSticker>>>;

  // None until one is set.
  AnimalTypes LockedAnimal() const { return lockedAnimal; }
  void SetLockedRewardAnimal(const LockedEggRewardAnimal& reward);
  void OnEggTouch(const LockedEggRewardAnimal& reward);
  void UpdateBar() override;

  const Stickers& EggRewardsClickableStickers() const { return clickableStickers; }
  // Those not yet collected. They fly out of `startPos` if asked to, and to `flyOutPos` when tapped.
  void SpawnClickableStickers(int stickerCount, const LockedEggRewardAnimal& reward, Vec2 startPos, Vec2 flyOutPos,
                              bool applyMoveAnimation);
  // The reward of the sticker that was collected last.
  const LockedEggRewardAnimal& ClickedStickerAnimal() const { return clickedStickerAnimal; }
  // While the count is unchanged nothing happens, and nothing is called.
  void UpdateBarCount(std::function<void()> onComplete = {});
  void HideCollectablesBar();
  // It stays up.
  void ShowUnlockedEggHint(const Asset<Sprite>& unlockedAnimalEgg);
  void HideLockedEggHint();

  // With a listener, a click on the bar raises this and opens no popup.
  Event<AnimalTypes, bool> OnBarClickInFoodGame;
  // A sticker has been collected.
  Event<> OnBarUpdate;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCollectablesBarClick() override;

  void ShowHints(const LockedEggRewardAnimal& reward);
  void ShowFoodGameHint();
  void OnStickerClick(const LockedEggRewardAnimal& reward, int index, int count);

  Stickers clickableStickers;
  OptionalRef<Image> unlockedEggHint;
  OptionalRef<Image> unlockedEggHintIcon;

  Ref<EggRewardsHintsController> hintsPopup;
  LockedEggRewardAnimal barReward;
  LockedEggRewardAnimal clickedStickerAnimal;
  AnimalTypes selectedEggRewardAnimal = AnimalTypes::None;
  bool isUnlockedEggHintShown = false;
  SHOWN_STATE(selectedEggRewardAnimal)
  DESIGNER_FIELDS(EggRewardsCollectablesController, CollectablesControllerBase, clickableStickers, unlockedEggHint,
                  unlockedEggHintIcon)
};
