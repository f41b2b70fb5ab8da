#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/maths/Color.h"
#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/Component.h"
#include "game/creatures/AnimalTypes.h"

class AnimalSpawnData;
class Button;
class Image;
class LerpScale;
class NotificationController;
class RectTransform;
class Sprite;
class Text;

// One kind in the egg shop: its egg, with a price if it is for sale, or the adult. A tap on a creature that the player
// has fetches it; what other taps do is for the shop to add to OnClick.
class ShopItemButton : public Component {
 public:
  static constexpr float MERGE_HINT_ANIM_DURATION = 0.2f;

  struct Offer {
    bool isPurchasableInShop = false;
    bool isPurchased = false;
    bool showKey = false;
    // It is won in the restaurant game.
    bool showHat = false;
  };

  const Asset<AnimalSpawnData>& AnimalData() const { return animalData; }
  // None until it has an entry.
  AnimalTypes AnimalType() const;
  RectTransform& Rect() const;
  // The egg or the creature, without its stretch of shelf.
  GameObject& Icon() const;
  DesignerEvent<>& OnClick() const;

  // Drops the listeners of OnClick.
  void SetAnimalData(const Asset<AnimalSpawnData>& entry, Offer offer);
  void SetKeySprite(const Asset<Sprite>& sprite, bool hasShadow) const;
  // Pales while the creature is in this room and cannot be fetched.
  void UpdateTeleportStatus();
  // Pale and deaf.
  void Deactivate();

  void PlayMergeHintAnimation();
  void ShowKeyHint();
  void ResetColorAndScale();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPrice(bool isForSale);
  void SetIconColor(Color color);
  void Teleport() const;
  void OnPriceButtonClick() const;
  void FadeHighlight() const;

  Ref<Button> button;
  Ref<Image> icon;
  Ref<Button> priceButton;
  Ref<LerpScale> priceButtonScaler;
  Ref<Text> priceLabel;
  Ref<GameObject> keyMarker;
  Ref<Image> keyImage;
  Ref<Image> shadowImage;
  Ref<GameObject> chefHatIcon;
  Ref<NotificationController> notification;
  Ref<Image> mergeHintHighlight;
  Color inactiveIconColor{1, 1, 1, 0.5f};
  float mergeHintInitScale = 2.2f;
  float mergeHintScale = 4;
  float buttonHintScale = 1.15f;
  float keyHintScale = 1.25f;
  Vec2 initButtonPosition{87.5f, -125};
  Vec2 grownUpIconSizeDelta{250};

  Asset<AnimalSpawnData> animalData;
  Color iconColor{1, 1, 1, 1};
  DESIGNER_FIELDS(ShopItemButton, Component, button, icon, priceButton, priceButtonScaler, priceLabel, keyMarker,
                  keyImage, shadowImage, chefHatIcon, notification, mergeHintHighlight, inactiveIconColor,
                  mergeHintInitScale, mergeHintScale, buttonHintScale, keyHintScale, initButtonPosition,
                  grownUpIconSizeDelta)
  SHOWN_STATE(AnimalType(), animalData, iconColor)
};
