#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "game/creatures/AnimalTypes.h"

class AnimalSpawnData;
class PulsateAnimation;
class RectTransform;
class ShopItemButton;

// The egg shop as the teleport tutorial shows it: only the wished-for creature answers, and a hand points the way,
// first to the room's shop button and then to that creature.
class TutorialShop : public Component {
 public:
  void Initialize();
  bool Lists(AnimalTypes kind) const;
  void SetAvailableAnimal(AnimalTypes kind) { activeAnimal = kind; }

  void ShowShop();
  void Close();
  void ShowShopHint();
  void HideShopHint();

 private:
  void Refresh();
  void PointAt(ShopItemButton& button);

  Ref<RectTransform> content;  // Holds the buttons.
  Ref<PulsateAnimation> shopButtonHint;
  Ref<GameObject> shopButton;
  Ref<GameObject> animalHint;

  std::vector<Asset<AnimalSpawnData>> animalData;
  AnimalTypes activeAnimal = AnimalTypes::None;
  Ref<ShopItemButton> activeButton;
  SHOWN_STATE(activeAnimal, activeButton)
  DESIGNER_FIELDS(TutorialShop, Component, content, shopButtonHint, shopButton, animalHint)
};
