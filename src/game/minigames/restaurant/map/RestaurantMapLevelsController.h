#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/scenes/Scenes.h"
#include "game/minigames/restaurant/RestaurantData.h"

class EggGiftBox;
class EggRewardsData;
struct RestaurantLevelPlayerData;

namespace MiniGames::Food {

class FoodMapLevelsController;
class PosterStandButton;

// One restaurant's strip of the food map: its recipes, the cake's poster stand and the gift box with its reward's
// egg. It keeps the saved record in step with the recipes' counts.
class RestaurantMapLevelsController : public Component {
 public:
  void Init(const EggRewardsData& eggRewards, Vec3 homeButtonPosition);

  const RestaurantData& Data() const { return *data; }
  EggGiftBox& GiftBox() const { return *giftBox; }
  const RestaurantClothesData& Clothes() const { return data->Clothes(); }
  float Width() const;
  bool IsAllLevelsUnlocked() const;
  const std::vector<Ref<FoodMapLevelsController>>& Sections() const { return foodLevelSections; }

  bool HasFoodType(FoodType type) const;
  // The first place of that dish, or 0.
  int GetCurrentLevel(FoodType type) const;
  // The first recipe of that dish, or -1.
  int GetFoodTypeIndex(FoodType type) const;
  bool CanUnlockLevel(FoodType type) const;
  // A won level of that dish. True when it lit a new point.
  bool TryUnlockNextLevel(FoodType type);
  // Where the chef stands for this restaurant: by its first recipe still to finish. False when every one is finished.
  bool GetActivePointPosition(Vec3& position) const;
  void ShowCakePosterStand(bool isActivated);

  void DebugUnlockAll();
  void DebugCompleteRecipe();

  Event<bool, const FoodLevelsAndPrice&, RestaurantMapLevelsController&> OnBuyRecipe;
  Event<Scenes> OnPlay;

 protected:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateRecipeStates(int startIndex);
  void UnlockLevels(int index, int unlockedLevels);
  void OnPlayRecipeClick() { OnPlay.Raise(scene); }
  void OnFoodLevelsBought(FoodType type, int unlockedLevels, bool isSuccess);
  // The changes to the saved record: a recipe's count after a win, or after all its levels came at once.
  static void UpdateRestaurantPlayerData(int levelIndex, RestaurantLevelPlayerData& record,
                                         const FoodMapLevelsController& section);
  static void SaveUnlockedLevels(RestaurantLevelPlayerData& record, int index, int unlockedLevels);

  std::vector<Ref<FoodMapLevelsController>> foodLevelSections;
  Asset<RestaurantData> data;
  Scenes scene = Scenes::FastFood;
  OptionalRef<PosterStandButton> poster;
  Ref<EggGiftBox> giftBox;
  const RestaurantLevelPlayerData* playerData = nullptr;
  DESIGNER_FIELDS(RestaurantMapLevelsController, Component, foodLevelSections, data, scene, poster, giftBox)
};

}  // namespace MiniGames::Food
