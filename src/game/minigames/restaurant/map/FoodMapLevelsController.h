#pragma once

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/core/feedback/HoldButton.h"
#include "game/minigames/restaurant/RestaurantData.h"

class Button;
class Image;
class RectTransform;
class Template;
class Text;

namespace MiniGames::Food {

// One recipe's place on the food map: the dish, a point for each level that lights as it is won, and a pulsing play
// button. A tap plays the next level. It keeps the drags that begin on it, so they do not scroll the map.
class FoodMapLevelsController : public HoldButton, public DragHandler {
 public:
  struct StateMapObject {
    std::string name;  // for the designer
    RecipeState state = RecipeState::Active;
    Ref<GameObject> obj;
    Ref<Image> icon;
    OptionalRef<Image> additionalIcon;
    RecipeState State() const { return state; }
    RECORD_FIELDS(name, state, obj, icon, additionalIcon)
  };

  void LoadData(const FoodLevelsAndPrice& data, int unlockedLevels, RecipeState state);
  void SetState(RecipeState state, bool animate);
  // A won level. True when a new point was lit; past the last the count grows, and nothing lights.
  bool UnlockNextLevel();
  // Makes the recipe complete at once.
  void UnlockAllLevels();
  void OnRecipeClick();

  bool HasRecipe() const { return data != nullptr; }
  int Price() const { return data->Price(); }
  FoodType Type() const { return data->Type(); }
  const FoodLevelsAndPrice& Data() const { return *data; }
  bool IsAllLevelsUnlocked() const { return UnlockedLevels > LevelCount(); }
  // Open to play, or to buy, and not all won yet: where the chef waits.
  bool IsStillToFinish() const {
    return (State == RecipeState::Buy || State == RecipeState::Active) && !IsAllLevelsUnlocked();
  }
  int LevelCount() const { return data ? static_cast<int>(data->LevelsData().size()) : 0; }
  Vec3 GetAnimalPlacePosition() const;
  int LevelPointCount() const { return static_cast<int>(levelPoints.size()); }
  bool IsPointLit(int index) const;

  int UnlockedLevels = 0;
  RecipeState State = RecipeState::Active;
  Event<FoodType, int, bool> OnLevelsBought;
  Event<> OnPlay;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent&) override {}

 private:
  void TryPlay();
  void ShowLevelPoints();
  const StateMapObject* Display(RecipeState state) const;

  OptionalRef<Text> txtPrice;
  Ref<Image> playButton;
  std::vector<Ref<Image>> levelPoints;
  Ref<Button> foodLevelsButton;
  std::vector<StateMapObject> stateObjects;
  OptionalAsset<Template> unlockParticlesPrefab;
  Ref<RectTransform> animalPlace;
  OptionalAsset<Template> openBoxPrefab;
  OptionalRef<Image> priceBtnImage;
  OptionalRef<Image> adBtnImage;

  std::map<RecipeState, const StateMapObject*> statesObjectMap;
  const FoodLevelsAndPrice* data = nullptr;
  SHOWN_STATE(UnlockedLevels, State, IsAllLevelsUnlocked())
  DESIGNER_FIELDS(FoodMapLevelsController, HoldButton, txtPrice, playButton, levelPoints, foodLevelsButton,
                  stateObjects, unlockParticlesPrefab, animalPlace, openBoxPrefab, priceBtnImage, adBtnImage)
};

// A stand with the birthday cake's poster. A tap makes the restaurant's recipes pop.
class PosterStandButton : public Component, public PointerClickHandler {
 public:
  static constexpr float SCALE_TO = 1.15f;
  static constexpr float ANIM_DURATION = 0.12f;

  void OnPointerClick(const PointerEvent&) override;
  void PopInOutLevels(float scale);

 private:
  std::vector<Ref<FoodMapLevelsController>> foodMapLevels;
  OptionalRef<GameObject> buyRestaurantSign;
  DESIGNER_FIELDS(PosterStandButton, Component, foodMapLevels, buyRestaurantSign)
};

}  // namespace MiniGames::Food
