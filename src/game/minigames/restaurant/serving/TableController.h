#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/minigames/restaurant/FoodLevelData.h"

class IngredientSplashParticlesController;
class Template;
class SpriteRenderer;

namespace MiniGames::Food {

class ServerGameManager;

// The plate on the counter: stacks what is accepted, and hands a copy of the dish to the customer.
class TableController : public Component, public PointerClickHandler, public PointerHoverHandler {
 public:
  void SetConfiguration(bool horizontal, const std::vector<std::vector<Vec2>>& placements);
  void ResetItems();
  void SetPlaceholderAndResetItems();
  Vec3 GetNextItemWorldPosition(const IngredientData& ingredient) const;
  void PutItem(const IngredientData& ingredient);
  bool IsPointerOnTable() const { return isPointerOnTable; }
  int ItemsPut() const { return itemsPut; }
  int Slots() const { return static_cast<int>(tableItems.size()); }
  int CopySlots() const { return static_cast<int>(placeholderItems.size()); }

 private:
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override { isPointerOnTable = true; }
  void OnPointerExit(const PointerEvent&) override { isPointerOnTable = false; }
  Vec2 CalculateAndSetIngredientHeight(const IngredientData& ingredient);
  void Bump();
  void Splash(const IngredientData& ingredient, Vec3 at);

  std::vector<Ref<SpriteRenderer>> tableItems;
  Ref<SpriteRenderer> drinkItem;
  std::vector<Ref<SpriteRenderer>> placeholderItems;
  Ref<SpriteRenderer> placeholderDrinkItem;
  Ref<GameObject> foodPlace;
  Ref<ServerGameManager> manager;
  Asset<Template> placeParticles;
  Ref<GameObject> particlesPoolParent;

  std::vector<Ref<IngredientSplashParticlesController>> particlesPool;
  bool isPointerOnTable = false;
  int itemsPut = 0;
  float currentHeight = 0;
  bool isHorizontal = false;
  int horizontalLayer = 0;
  int ingredientsIngHorizontalLayer = 0;
  float layerThickness = 0;
  bool lastWasHorizontal = false;
  std::vector<std::vector<Vec2>> horizontalPlacements;
  DESIGNER_FIELDS(TableController, Component, tableItems, drinkItem, placeholderItems, placeholderDrinkItem, foodPlace,
                  manager, placeParticles, particlesPoolParent)
  SHOWN_STATE(itemsPut, currentHeight, isPointerOnTable)

 public:
  // For tests of the stacking.
  friend struct TableProbe;
};

}  // namespace MiniGames::Food
