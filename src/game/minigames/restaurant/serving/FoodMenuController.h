#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/minigames/restaurant/FoodLevelData.h"

class Image;
class RectTransform;

namespace MiniGames::Food {

// One button of the ingredient menu: a tap flies the ingredient to the plate, a drag carries it there.
class FoodItem : public Component, public PointerClickHandler, public DragHandler {
 public:
  void SetIngredient(const Asset<IngredientData>& data, float scale, float maxHeight);
  const Asset<IngredientData>& Ingredient() const { return ingredient; }
  Ref<Image> GetImage() const { return image; }
  // Whether the icon catches the finger; while it is carried, the plate under it must.
  void EnableItemInput();
  void DisableItemInput();

  Event<FoodItem&, const Asset<IngredientData>&> OnTapFood;
  Event<const Asset<IngredientData>&> OnDropFood;
  Event<> OnStartDragging;
  bool IsDragEnabled = true;

 private:
  void OnPointerClick(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<Image> image;
  float minDragDistance = 30;
  Asset<IngredientData> ingredient;
  Vec2 beginDragPos{0};
  Vec2 homePosition{0};
  bool dragging = false;
  DESIGNER_FIELDS(FoodItem, Component, image, minDragDistance)
  SHOWN_STATE(ingredient ? ingredient->Name() : std::string())
};

// The row of ingredient buttons along the bottom.
class FoodMenuController : public Component {
 public:
  void LoadFoodIngredients(const FoodLevelData& level);
  int Buttons() const { return static_cast<int>(items.size()); }

  Event<const Asset<IngredientData>&> OnDropFood;
  Event<Ref<Image>, const Asset<IngredientData>&> OnTapFood;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTapItem(FoodItem& item, const Asset<IngredientData>& ingredient);
  void OnDropItem(const Asset<IngredientData>& ingredient);

  std::vector<Ref<FoodItem>> items;
  Ref<RectTransform> layout;
  float maxIconScale = 1.4f;
  float ingredientIconScale = 1;
  float maxHeight = 0;
  std::vector<Ref<Image>> itemsPool;
  DESIGNER_FIELDS(FoodMenuController, Component, items, layout, maxIconScale)
};

}  // namespace MiniGames::Food
