#include "game/minigames/restaurant/serving/TableController.h"

#include <algorithm>

#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/minigames/restaurant/serving/IngredientSplashParticlesController.h"
#include "game/minigames/restaurant/serving/ServerGameManager.h"

namespace MiniGames::Food {

REGISTER(TableController)

void TableController::SetConfiguration(bool horizontal, const std::vector<std::vector<Vec2>>& placements) {
  isHorizontal = horizontal;
  horizontalPlacements = placements;
}

void TableController::ResetItems() {
  itemsPut = 0;
  currentHeight = 0;
  horizontalLayer = 0;
  ingredientsIngHorizontalLayer = 0;
  layerThickness = 0;
  lastWasHorizontal = false;
  for (const auto& slot : tableItems) slot->Object().SetActive(false);
  drinkItem->Object().SetActive(false);
}

void TableController::Bump() {
  ++horizontalLayer;
  currentHeight += layerThickness;
  ingredientsIngHorizontalLayer = 0;
  layerThickness = 0;
}

Vec2 TableController::CalculateAndSetIngredientHeight(const IngredientData& ingredient) {
  const float thickness = ingredient.VisualThickness();
  Vec2 place{0, currentHeight};
  if (ingredient.Type() == FoodIngredientType::Bottom) {
    place = {0, currentHeight};
  } else if (ingredient.Type() == FoodIngredientType::Fill && isHorizontal &&
             horizontalLayer < static_cast<int>(horizontalPlacements.size())) {
    lastWasHorizontal = true;
    float thickest = layerThickness;
    if (ingredientsIngHorizontalLayer >= static_cast<int>(horizontalPlacements[horizontalLayer].size())) {
      Bump();
      thickest = 0;
    }
    layerThickness = std::max(thickness, thickest);
    // Beyond the last layer's last place there is none; the content check keeps orders inside.
    if (horizontalLayer < static_cast<int>(horizontalPlacements.size())) {
      const Vec2 point = horizontalPlacements[horizontalLayer][ingredientsIngHorizontalLayer];
      place = {point.x, point.y + thickness + currentHeight};
    }
    ++ingredientsIngHorizontalLayer;
  } else {
    if (lastWasHorizontal) {
      Bump();
      lastWasHorizontal = false;
    }
    place = {0, currentHeight};
    if (itemsPut > 0) {
      place.y += thickness;
      currentHeight = place.y;
    }
  }
  if (!lastWasHorizontal) currentHeight += thickness;
  return place;
}

void TableController::PutItem(const IngredientData& ingredient) {
  Ref<SpriteRenderer> slot;
  if (ingredient.Type() == FoodIngredientType::Drink) {
    slot = drinkItem;
  } else {
    if (itemsPut >= static_cast<int>(tableItems.size())) return;
    slot = tableItems[itemsPut];
    const Vec2 place = CalculateAndSetIngredientHeight(ingredient);
    slot->Object().SetLocalPosition({place, slot->Object().LocalPosition().z});
    if (itemsPut > 0) Splash(ingredient, slot->Object().Position());
    ++itemsPut;
  }
  slot->Object().SetActive(true);
  slot->SetSprite(ingredient.GetSprite());
  slot->Object().SetLocalScale(ingredient.InGameScale());
}

void TableController::Splash(const IngredientData& ingredient, Vec3 at) {
  Ref<IngredientSplashParticlesController> splash;
  for (const auto& copy : particlesPool) {
    if (!copy->Object().IsActiveSelf()) {
      splash = copy;
      break;
    }
  }
  if (!splash) {
    splash = Instantiate<IngredientSplashParticlesController>(placeParticles, {.parent = particlesPoolParent});
    particlesPool.push_back(splash);
  }
  splash->Object().SetPosition(at + Vec3(0, -0.1f, -0.01f));
  const Vec2 offset = ingredient.SplashOffset();
  splash->Play({offset.x, offset.y, 0}, ingredient.SplashColor1(), ingredient.SplashColor2());
}

void TableController::SetPlaceholderAndResetItems() {
  placeholderDrinkItem->SetSprite(drinkItem->GetSprite());
  placeholderDrinkItem->Object().SetActive(drinkItem->Object().IsActiveSelf());
  for (size_t i = 0; i < std::min(tableItems.size(), placeholderItems.size()); ++i) {
    GameObject& copy = placeholderItems[i]->Object();
    const GameObject& original = tableItems[i]->Object();
    copy.SetLocalPosition(original.LocalPosition());
    placeholderItems[i]->SetSprite(tableItems[i]->GetSprite());
    copy.SetLocalScale(original.LocalScale());
    copy.SetActive(original.IsActiveSelf());
  }
  ResetItems();
}

Vec3 TableController::GetNextItemWorldPosition(const IngredientData& ingredient) const {
  if (ingredient.Type() == FoodIngredientType::Drink)
    return foodPlace->TransformPoint(drinkItem->Object().LocalPosition());
  return foodPlace->Position() + Vec3(0, ingredient.VisualThickness() + currentHeight, 0);
}

void TableController::OnPointerClick(const PointerEvent&) { manager->TryShowOrderHint(); }

}  // namespace MiniGames::Food
