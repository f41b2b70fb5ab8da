/*
 * Turns clicks and drags on the ingredient buttons into two events, a tap and a drop, and passes
 * them on from the menu. LoadFoodIngredients shares a level's ingredients out over the buttons and
 * sizes their icons to the layout. A tap also sends out a pooled copy of the icon for the listener
 * to move, while a drag moves the icon itself and puts it back at the end.
 */
#include "game/minigames/restaurant/serving/FoodMenuController.h"

#include <algorithm>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::Food {

REGISTER(FoodItem)
REGISTER(FoodMenuController)

void FoodItem::SetIngredient(const Asset<IngredientData>& data, float scale, float maxHeight) {
  ingredient = data;
  image->SetSprite(data->UiSprite());
  Vec2 size = data->UiSprite()->PixelSize() * scale;
  // An icon that comes out too tall is scaled by height instead and keeps its proportions. A
  // sprite of 100 x 200 at scale 1.4 would be 140 x 280; with a maxHeight of 240 it becomes 120 x
  // 240.
  if (size.y > maxHeight) size = data->UiSprite()->PixelSize() * (maxHeight / data->UiSprite()->PixelSize().y);
  image->Rectangle().SetSize(size);
}

void FoodItem::EnableItemInput() { image->SetRaycastTarget(true); }
void FoodItem::DisableItemInput() { image->SetRaycastTarget(false); }

void FoodItem::OnPointerClick(const PointerEvent&) {
  // During a drag the click is ignored, because OnEndDrag decides whether that press was a tap.
  if (!dragging && ingredient) OnTapFood.Raise(*this, ingredient);
}

void FoodItem::OnBeginDrag(const PointerEvent& event) {
  if (!IsDragEnabled || !ingredient) return;
  dragging = true;
  // The distance is later measured from where the finger went down, not from where the drag was
  // noticed.
  beginDragPos = event.pressPosition;
  homePosition = image->Rectangle().AnchoredPosition();
  DisableItemInput();  // so that the plate under the finger is seen
  OnStartDragging.Raise();
}

void FoodItem::OnDrag(const PointerEvent& event) {
  if (dragging) image->Rectangle().MoveToScreenPoint(event.position);
}

void FoodItem::OnEndDrag(const PointerEvent& event) {
  if (!dragging) return;
  dragging = false;
  EnableItemInput();
  // The icon goes home before the events are raised, because OnTapItem starts the flying copy at
  // the icon's position.
  image->Rectangle().SetAnchoredPosition(homePosition);
  // Only the straight distance from press to release counts, so a finger that wanders off and
  // comes back within minDragDistance has made a tap.
  if (glm::distance(event.position, beginDragPos) <= minDragDistance) {
    OnTapFood.Raise(*this, ingredient);
  } else {
    OnDropFood.Raise(ingredient);
  }
}

void FoodMenuController::OnEnable() {
  for (const Ref<FoodItem>& item : items) {
    item->OnTapFood.Add(this, [this](FoodItem& tapped, const Asset<IngredientData>& data) { OnTapItem(tapped, data); });
    item->OnDropFood.Add(this, &FoodMenuController::OnDropItem);
  }
}

void FoodMenuController::OnDisable() {
  for (const Ref<FoodItem>& item : items) {
    // Matches the Add in OnEnable; without it, each new enabling would add another listener and
    // one tap would be raised several times.
    item->OnTapFood.Remove(this);
    item->OnDropFood.Remove(this);
  }
}

void FoodMenuController::OnDropItem(const Asset<IngredientData>& ingredient) { OnDropFood.Raise(ingredient); }

void FoodMenuController::LoadFoodIngredients(const FoodLevelData& level) {
  std::vector<Asset<IngredientData>> all;
  // This order, from bottoms to drinks, is the order of the buttons.
  for (const Ingredients* group : {&level.AvailableBottoms, &level.AvailableBases, &level.AvailableFills,
                                   &level.AvailableTops, &level.AvailableDrinks}) {
    all.insert(all.end(), group->begin(), group->end());
  }
  float width = 0, height = 0;
  for (const auto& ingredient : all) {
    width += ingredient->UiSprite()->PixelSize().x;
    height = std::max(height, ingredient->UiSprite()->PixelSize().y);
  }
  const Vec2 room{layout->Width(), layout->Height()};
  maxHeight = room.y;
  // The icons grow by half the difference between the two ratios of room to sprites, up to
  // maxIconScale. A room of 1200 x 200 for sprites 800 wide in all and 200 high gives (1.5 - 1) *
  // 0.5 + 1 = 1.25. Without ingredients the scale is 1, which avoids a division by zero.
  ingredientIconScale =
      width > 0 && height > 0 ? std::min(std::abs(room.x / width - room.y / height) * 0.5f + 1, maxIconScale) : 1;
  for (size_t i = 0; i < items.size(); ++i) {
    // Buttons beyond the last ingredient are switched off, which also clears away those of an
    // earlier level.
    items[i]->Object().SetActive(i < all.size());
    if (i < all.size()) items[i]->SetIngredient(all[i], ingredientIconScale, maxHeight);
  }
}

void FoodMenuController::OnTapItem(FoodItem& item, const Asset<IngredientData>& ingredient) {
  // The first copy that has landed flies again.
  Ref<Image> flying;
  // An inactive copy counts as landed, so the listener of OnTapFood has to deactivate the copy
  // when its flight is over, or each tap adds one to the pool.
  const auto landed = std::ranges::find_if(itemsPool, [](const auto& copy) { return !copy->Object().IsActiveSelf(); });
  if (landed != itemsPool.end()) flying = *landed;
  if (!flying) {
    flying = Instantiate<Image>(item.GetImage()->Object(), {.parent = Ref(&Object())});
    flying->SetRaycastTarget(false);
    itemsPool.push_back(flying);
  }
  flying->SetSprite(ingredient->UiSprite());
  // A reused copy still has the look and place of its last flight, so all of it is set again.
  flying->Rectangle().SetSize(item.GetImage()->Rectangle().Size());
  flying->Object().SetActive(true);
  flying->Object().SetPosition(item.GetImage()->Object().Position());
  flying->Object().SetLocalScale(1);
  OnTapFood.Raise(flying, ingredient);
}

}  // namespace MiniGames::Food
