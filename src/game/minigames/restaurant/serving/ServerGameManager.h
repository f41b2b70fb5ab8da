#pragma once

#include <deque>
#include <vector>

#include "engine/animation/Tween.h"
#include "game/core/scenes/Scenes.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/MinigameControllerBase.h"
#include "game/minigames/restaurant/RestaurantData.h"
#include "game/minigames/restaurant/RestaurantType.h"
#include "game/minigames/restaurant/serving/FoodFailPanel.h"
#include "game/minigames/restaurant/serving/Order.h"
#include "game/skins/data/ClothesTables.h"

class CustomizationSkinsManagerBase;
class Image;
class Template;
class SpriteRenderer;
class Text;

namespace MiniGames::Food {

class FoodGameSoundController;
class FoodMenuController;
class HungerTimer;
class OrderBubble;
class OrderingAnimal;
class OrdersListController;
class TableController;

// What the serving game adds to the kit: the fail panel, the play's coin counter, and a shade behind the end popups.
class FoodUIController : public MinigameUIManagerBase {
 public:
  void ShowWinPopup(const std::optional<RewardData>& result, bool updateSkin = false) override;
  void ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin = false) override;
  void ShowPopupFade();
  FoodFailPanel& FailPanel() const { return *failPanel; }
  Text& CoinsLabel() const;
  int PopupCoins = 0;

 private:
  Ref<FoodFailPanel> failPanel;
  Ref<Image> fader;
  Ref<Text> coinsLabel;
  DESIGNER_FIELDS(FoodUIController, MinigameUIManagerBase, failPanel, fader, coinsLabel)
};

// One play in a restaurant: customers queue, order at the counter, are served from the menu, tip and leave.
class ServerGameManager : public MinigameController<FoodUIController> {
 public:
  static constexpr float INITIAL_WALK_WAIT_TIME = 1.5f;

  // A kind that no customer shows now, while there is one; else any.
  static AnimalTypes DrawCustomerKind(const std::vector<AnimalTypes>& kinds, const std::deque<AnimalTypes>& inUse);

  // Refuses a level whose orders or menu would not fit this scene.
  void CheckFits(const FoodLevelData& candidate) const;
  void TryShowOrderHint();
  bool IsWaitingForOrder() const { return isWaitingForOrder; }
  const Order* CurrentOrder() const { return currentOrder ? &*currentOrder : nullptr; }
  const FoodLevelData& Level() const { return *level; }
  // The level's number of the order at the counter; 0 while there is none.
  int OrderNumber() const { return currentOrder ? currentOrder->LevelOrderNumber() : 0; }
  int TotalCoins() const { return totalCoins; }
  // What the open order would tip now, before its lateness is counted.
  int OrderReward() const { return currentOrder ? currentOrder->Reward() : 0; }
  // For testers: the open order's next missing item, and one that is wrong for it.
  Asset<IngredientData> NextRightIngredient() const;
  Asset<IngredientData> SomeWrongIngredient() const;
  // The developer's win.
  void CompleteLevel();
  void TryAddIngredient(const Asset<IngredientData>& ingredient);

 private:
  std::string InterstitialEventName() const override { return "RestaurantEnd"; }
  bool ShouldReturnToDefaultRoom() const override { return true; }
  void OnHomeButtonClick() override;
  void OnInterstitialEnd(bool wasShown) override;
  void OnFinishRewindAd(bool isSuccess) override;
  void Retry() override;

  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void UpdateAssets() override;

  void UpdateAnimalPositionsBasedOnScreenSize();
  void UpdateOfferVisibility();
  std::vector<AnimalTypes> GenerateOrderingAnimalSkins(std::vector<AnimalTypes> adults) const;
  void SetNewAnimalSkin(OrderingAnimal& animal, bool dequeue);
  void WalkAnimalToPosition(OrderingAnimal& animal, Vec3 target, std::function<void()> onComplete, bool isSad);
  void SwitchAnimal();
  Routine InitialWalk(bool firstTime);
  Routine WalkAnimalsToPositions(int first);
  void WalkCurrentOffAnimal();
  Routine WalkAwayAndSwitchAnimal();
  void StartOrder();
  void OnListingComplete();
  void CheckTimerEmotions();
  void OnHalfTimeLeft();
  void OnQuarterTimeLeft();
  void PlayAnimalTalkLoop();
  void OnFoodTap(Ref<Image> image, const Asset<IngredientData>& ingredient);
  void OnFoodRelease(const Asset<IngredientData>& ingredient);
  Routine AfterNod();
  Routine AfterHeadShake();
  void OnComplete();
  void ResetPlatePlaceholder();
  void GiveTipsAndWalkOff();
  void FinishGame();
  void RewindLevel(bool saveFailedOrders);
  void ShowLoadingScreenAndReload();
  void ReloadScene();

  Asset<FoodLevelData> level;
  Ref<OrderBubble> bubble;
  Ref<FoodMenuController> foodMenu;
  Ref<TableController> table;
  Ref<GameObject> tablePlaceHolder;
  Ref<HungerTimer> timer;
  Ref<OrdersListController> ordersList;
  Ref<FoodGameSoundController> soundsController;
  std::vector<Ref<GameObject>> winParticles;
  RestaurantType restaurant = RestaurantType::FastFood;
  // The restaurant's recipes as the food map offers them: the scene must have room for every one of their levels.
  OptionalAsset<RestaurantData> recipes;
  int maxSameFillsInRow = 2;
  std::vector<Ref<SpriteRenderer>> coins;
  Ref<SpriteRenderer> offer;
  float plateMoveTime = 0.4f;
  Ref<GameObject> plateEffectPosition;
  Asset<Template> completeEffectPrefab;
  std::vector<Ref<OrderingAnimal>> animals;
  Ref<OrderingAnimal> chefAnimal;
  AnimalTypes chefAnimalType = AnimalTypes::SunnyBear;
  float walkSpeed = 3;
  std::vector<AnimalTypes> defaultOrderingSkins;
  // Every customer wears them, once each whatever the retries; home takes them off again.
  Ref<CustomizationSkinsManagerBase> skinsManager;
  Clothes orderingClothes;
  std::vector<Vec3> startPositions;
  std::vector<Vec3> queuePositions;
  Vec3 tipPosition{0};
  Vec3 orderPosition{0};
  std::vector<Vec3> walkOffPositions;
  Ref<GameObject> tipContainerPosition;
  Vec3 animalFoodPlatePosition{0};
  float animalFoodPlateScale = 0.5f;
  float maxPositionFromScreenSideX = 1.5f;

  std::deque<AnimalTypes> currentSkins;
  std::deque<Order> orders;
  std::vector<AnimalTypes> selectedAnimals;
  std::deque<Ref<OrderingAnimal>> animalsQueue;
  std::vector<int> failedOrders;
  Ref<OrderingAnimal> currentAnimal;
  std::optional<Order> currentOrder;
  bool isWaitingForOrder = false;
  int totalCoins = 0;
  int successfullyServed = 0;
  int plateUseRefCount = 0;
  int orderIndex = 0;
  int failedLevels = 0;
  bool clearLevelData = true;
  bool minigamePaused = false;
  bool finished = false;
  int playOrders = 0;  // a rewind plays only the lost ones
  Scenes sceneToLoad = Scenes::FoodGameMap;
  float animationNodDuration = 0;
  float animationHeadShakeDuration = 0;
  float initialWalkWaitTime = INITIAL_WALK_WAIT_TIME;
  std::vector<Tween> animalMoveTweenIds;  // every walk started here, held and let go together with the pause

  DESIGNER_FIELDS(ServerGameManager, MinigameControllerBase, level, bubble, foodMenu, table, tablePlaceHolder, timer,
                  ordersList, soundsController, winParticles, restaurant, recipes, maxSameFillsInRow, coins, offer,
                  plateMoveTime, plateEffectPosition, completeEffectPrefab, animals, chefAnimal, chefAnimalType,
                  walkSpeed, defaultOrderingSkins, skinsManager, orderingClothes, startPositions, queuePositions,
                  tipPosition, orderPosition, walkOffPositions, tipContainerPosition, animalFoodPlatePosition,
                  animalFoodPlateScale, maxPositionFromScreenSideX)
  SHOWN_STATE(isWaitingForOrder, totalCoins, successfullyServed, orderIndex, failedLevels, finished, playOrders,
              OrderNumber(), OrderReward())
};

}  // namespace MiniGames::Food
