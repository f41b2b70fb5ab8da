#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/toys/kitchen/KitchenFoodsData.h"

class Image;
class RectTransform;
class Text;
class ToyKitchen;

// A food that can be dragged to the creature in the kitchen. What the finger carries is a copy of its picture.
class KitchenFoodItem : public Component, public PointerPressHandler, public DragHandler {
 public:
  // The copy is carried about under `parentCanvas`.
  void SetItemData(const KitchenFoodTypeData& data, GameObject& parentCanvas, ToyKitchen& toy);
  const KitchenFoodTypeData& FoodData() const { return foodData; }
  void SetTakesTouches(bool value) const;
  // Takes the food out of the child's hand, if it is there.
  void CancelDrag();
  // The lock badges and the price stay clear, every food being free; testers show them for pictures.
  void SetLockButtonVisibility(bool visible) const;

  Event<> OnFoodUsed;

 private:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& finger) override;
  void OnBeginDrag(const PointerEvent& finger) override;
  void OnDrag(const PointerEvent& finger) override;
  void OnEndDrag(const PointerEvent& finger) override;

  bool IsHeld() const;
  bool IsWished() const;
  bool IsOverAnimal() const;
  Vec3 CloneInWorld() const;
  void LetGo();
  void Feed();
  void ShowButton();

  bool reusable = true;  // It comes back after it has been eaten.
  Ref<Image> item;
  OptionalRef<Image> coinLock;
  OptionalRef<Image> adLock;
  OptionalRef<Text> price;

  KitchenFoodTypeData foodData;
  Ref<ToyKitchen> toyKitchen;
  Ref<GameObject> parentCanvas;
  Ref<RectTransform> itemClone;
  Vec2 dragOffset{0};  // In pixels.
  int fingerId = 0;
  SHOWN_STATE(foodData, IsWished())
  DESIGNER_FIELDS(KitchenFoodItem, Component, reusable, item, coinLock, adLock, price)
};
