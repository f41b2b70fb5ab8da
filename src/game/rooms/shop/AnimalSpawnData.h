#pragma once

#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"
#include "game/creatures/AnimalTypes.h"

// Coins and CoinsOffer are sold in the shop. The player has the egg of a Gift or a GiftOffer from the start.
NAMED_ENUM(PurchaseTypes, NonPurchasable, Coins, Toy, Gift, CoinsOffer, GiftOffer)

// Something with a price.
class ItemSpawnData : public Resource {
 public:
  int Price() const { return price; }
  PurchaseTypes Purchase() const { return purchaseType; }
  bool OwnedByDefault() const { return owned; }
  bool IsSoldForCoins() const {
    return purchaseType == PurchaseTypes::Coins || purchaseType == PurchaseTypes::CoinsOffer;
  }
  bool IsGivenAtStart() const {
    return purchaseType == PurchaseTypes::Gift || purchaseType == PurchaseTypes::GiftOffer;
  }

 private:
  int price = 0;
  PurchaseTypes purchaseType = PurchaseTypes::NonPurchasable;
  bool owned = false;
  DESIGNER_FIELDS(ItemSpawnData, Resource, price, purchaseType, owned)
};

// A kind's entry in the egg shop.
class AnimalSpawnData : public ItemSpawnData {
 public:
  AnimalTypes AnimalType() const { return animalType; }
  const Asset<Sprite>& Egg() const { return egg; }
  const Asset<Sprite>& GrownUp() const { return grownUp; }
  // Only the kinds that bring a key have one.
  const Asset<Sprite>& LockKeySprite() const { return lockKeySprite; }

  void OnLoaded() override;

 private:
  AnimalTypes animalType = AnimalTypes::None;
  Asset<Sprite> egg;
  Asset<Sprite> grownUp;
  OptionalAsset<Sprite> lockKeySprite;
  DESIGNER_FIELDS(AnimalSpawnData, ItemSpawnData, animalType, egg, grownUp, lockKeySprite)
};

// The shop's entries with the Christmas creature in its place: last during the event, and gone afterwards unless its
// egg can still be had.
std::vector<Asset<AnimalSpawnData>> HandleChristmasEggData(std::vector<Asset<AnimalSpawnData>> entries);
