#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "game/core/popups/PopupController.h"
#include "game/creatures/AnimalTypes.h"

class AnimalSpawnData;
class CoinsBar;
class EggRewardsData;
class MatchingSchemeData;
class NewItemNotification;
class PopupsManager;
class PortalData;
class ShopItemButton;

// The egg shop: a button for every kind. A tap buys the egg of a kind that is for sale, fetches a creature that the
// player has, and for any other kind shows how it is to be had.
class ShopController : public PopupController {
 public:
  // A parrot that was bought, unlike one that was won, takes its time to hatch.
  static constexpr const char* BOUGHT_PARROT_KEY = "BoughtParrotWithCoins";

  struct ShopAnimalData {
    Asset<AnimalSpawnData> Data;
    bool IsPurchased = false;
  };

  // Once for each visit to a room, before its creatures are placed.
  void Initialize();
  void ShowShop();
  void OnBuy(AnimalTypes kind);
  const std::vector<Asset<AnimalSpawnData>>& AnimalsData() const { return animalsData; }

  // The bubble over the room's shop button.
  Ref<NewItemNotification> EggNotification() const;
  void TryNotifyIfCanPurchaseNewEgg();
  // Call when the creature gets into or out of something that it cannot be fetched from.
  void UpdateTeleportStatus(AnimalTypes kind) const;
  void UpdateShopAnimal(AnimalTypes kind, bool isPurchased);
  // Points out the kind that brings a key.
  void TryShowKeyHint(AnimalTypes kind) const;
  // Points out the two whose match gives this kind.
  void ShowAnimalCombinationHint(AnimalTypes kind);
  // To the restaurant that gives this kind's egg, once the restaurants are open.
  void GoToFoodGame(AnimalTypes kind) const;

  bool IsPurchasableInShop(const AnimalSpawnData& entry) const;
  bool IsPurchased(const AnimalSpawnData& entry) const;
  static bool IsAnimalUnlocked(AnimalTypes kind);
  static bool IsAnimalAvailableForPurchase(const ShopAnimalData& animal);

  void OnLoaded() override;
  void OnDisable() override;

 private:
  void AddEggsOwnedFromStart() const;
  void RefreshShop();
  bool BringsKey(AnimalTypes kind) const;
  bool IsRestaurantReward(AnimalTypes kind) const;
  bool IsRestaurantOpen() const;
  Ref<ShopItemButton> FindButton(AnimalTypes kind) const;
  void OnEntryClick(const AnimalSpawnData& entry);

  std::vector<Ref<ShopItemButton>> shopButtons;
  Ref<NewItemNotification> newItemNotification;
  Asset<PortalData> portalData;
  Asset<EggRewardsData> eggRewardsData;
  Asset<MatchingSchemeData> matchingSchemeData;
  // In the order shown.
  std::vector<Asset<AnimalSpawnData>> animalsData;
  Ref<CoinsBar> coinsBar;
  Ref<PopupsManager> popupManager;
  Ref<RectTransform> content;

  OrderedMap<AnimalTypes, ShopAnimalData> shopAnimals;  // Those that are for sale.
  AnimalTypes animalUnlockFood = AnimalTypes::None;
  bool isChristmasEvent = false;
  DESIGNER_FIELDS(ShopController, PopupController, shopButtons, newItemNotification, portalData, eggRewardsData,
                  matchingSchemeData, animalsData, coinsBar, popupManager, content)
  DESIGNER_ACTIONS(&ShopController::ShowShop)
};
