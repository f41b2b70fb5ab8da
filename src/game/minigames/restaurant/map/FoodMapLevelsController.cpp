/*
 * Runs one recipe's board on the map, and the poster stand that makes a group of boards pop. Most
 * of the board follows from one number, UnlockedLevels: 0 and 1 both mean nothing won, 2 means one
 * level won, and a count above the number of levels means the recipe is complete. LoadData has to
 * come first, because it sets the recipe the other methods read. A tap then goes through
 * OnRecipeClick to TryPlay, which fills the session before raising OnPlay. Wins arrive through
 * UnlockNextLevel, which changes the count in memory and leaves saving to the owner.
 */
#include "game/minigames/restaurant/map/FoodMapLevelsController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/TempDataManager.h"

namespace MiniGames::Food {

REGISTER(FoodMapLevelsController)
REGISTER(PosterStandButton)

namespace {

// The swells are factors on a rest scale of 1, which is why SetState puts scales back to 1 before
// it starts a new one.
constexpr float PLAY_PULSE = 1.1f;
constexpr float PLAY_PULSE_TIME = 0.8f;
constexpr float OPEN_SWELL = 1.2f;
constexpr float OPEN_SWELL_TIME = 0.6f;
constexpr float POINT_SWELL = 2.4f;
constexpr float POINT_SWELL_TIME = 0.85f;

// The first win of a recipe makes its count 2, whether it stood at 0 or 1.
constexpr int FIRST_WON_COUNT = 2;
// What the developer unlock writes, which completes a recipe of three levels.
constexpr int ALL_UNLOCKED_COUNT = 4;

}  // namespace

// The map points into stateObjects, so that vector must not grow or be replaced afterwards. If two
// entries share a state, the first one is kept.
void FoodMapLevelsController::OnCreate() {
  HoldButton::OnCreate();
  for (const StateMapObject& display : stateObjects) statesObjectMap.emplace(display.state, &display);
}

void FoodMapLevelsController::OnEnable() {
  HoldButton::OnEnable();
  foodLevelsButton->onClick.Add(this, &FoodMapLevelsController::OnRecipeClick);
}

// Undoes OnEnable in reverse order. Without the removal, each time the board is enabled again a
// tap would gain another handler.
void FoodMapLevelsController::OnDisable() {
  foodLevelsButton->onClick.Remove(this);
  HoldButton::OnDisable();
}

// Null when the designer gave this state no display, so callers test the result.
const FoodMapLevelsController::StateMapObject* FoodMapLevelsController::Display(RecipeState state) const {
  const auto found = statesObjectMap.find(state);
  return found == statesObjectMap.end() ? nullptr : found->second;
}

void FoodMapLevelsController::LoadData(const FoodLevelsAndPrice& recipe, int unlockedLevels, RecipeState state) {
  // Keeps a pointer, not a copy: the recipe must outlive this board.
  data = &recipe;
  for (const StateMapObject& display : stateObjects) {
    // The Active display shows the normal image. Displays for other states take the locked image,
    // or the normal one if the recipe has none.
    display.icon->SetSprite(display.state == RecipeState::Active || !recipe.LockedImage() ? recipe.Image()
                                                                                          : recipe.LockedImage());
  }
  // Set before SetState below, which lights the points from this count.
  UnlockedLevels = unlockedLevels;
  if (txtPrice) txtPrice->SetText(std::to_string(recipe.Price()));
  if (adBtnImage) {
    Tween::CancelAll(*adBtnImage);
    adBtnImage->Object().SetActive(false);
  }
  if (priceBtnImage) priceBtnImage->Object().SetActive(recipe.Price() > 0);
  SetState(state, false);
}

void FoodMapLevelsController::SetState(RecipeState state, bool animate) {
  const StateMapObject* display = Display(state);
  // A pulse cut off midway leaves the button at some size between 1 and 1.1, so the scale is reset
  // along with the cancel.
  Tween::CancelAll(playButton);
  playButton->Object().SetLocalScale(1);
  if (display && display->additionalIcon) {
    Tween::CancelAll(*display->additionalIcon);
    display->additionalIcon->Object().SetLocalScale(1);
  }
  State = state;
  // Shows the display of the new state and hides the rest. A state without a display leaves them
  // all hidden.
  for (const StateMapObject& each : stateObjects) each.obj->SetActive(each.state == state);
  if (state != RecipeState::Active) return;
  Tween::Scale(playButton, PLAY_PULSE, PLAY_PULSE_TIME).PingPong();
  ShowLevelPoints();
  if (animate && display) {
    if (openBoxPrefab) Instantiate(openBoxPrefab, {.position = display->obj->Position()});
    Tween::Scale(*display->obj, OPEN_SWELL, OPEN_SWELL_TIME).PingPong(1);
  }
}

void FoodMapLevelsController::ShowLevelPoints() {
  // Point i stands for level i + 1. A count of 0 or 1 lights none, 2 lights the first, and 4
  // lights three.
  for (int i = 0; i < LevelPointCount(); ++i) levelPoints[i]->Object().SetActive(i + 1 < UnlockedLevels);
}

bool FoodMapLevelsController::IsPointLit(int index) const {
  return index >= 0 && index < LevelPointCount() && levelPoints[index]->Object().IsActiveSelf();
}

// Colours and swells the point but does not switch its object on; ShowLevelPoints does that, so
// the caller follows up with SetState.
bool FoodMapLevelsController::UnlockNextLevel() {
  // A count at the largest integer stays there.
  if (UnlockedLevels < std::numeric_limits<int>::max()) UnlockedLevels = std::max(UnlockedLevels + 1, FIRST_WON_COUNT);
  // From 0 or 1 the count becomes 2 and won is 0, the first point. On a board of three points,
  // going from 4 to 5 gives 3, which is past the end, so the method returns false although the
  // count has grown.
  const int won = UnlockedLevels - FIRST_WON_COUNT;
  if (won < 0 || won >= LevelPointCount()) return false;
  const Ref<Image>& point = levelPoints[won];
  point->SetColor(Color::WHITE);
  SoundController::Instance().PlayInteractionSound(InteractionSounds::GiftAppear);
  if (unlockParticlesPrefab) Instantiate(unlockParticlesPrefab, {.parent = Ref(&point->Object())});
  Tween::Scale(point, POINT_SWELL, POINT_SWELL_TIME).Ease(EaseType::easeInOutQuart).PingPong(1);
  return true;
}

void FoodMapLevelsController::UnlockAllLevels() {
  // Written before SetState so that the points are drawn from the new count. The event then
  // carries it to the restaurant, which saves it.
  UnlockedLevels = ALL_UNLOCKED_COUNT;
  SetState(RecipeState::Active, true);
  OnLevelsBought.Raise(Type(), UnlockedLevels, true);
}

void FoodMapLevelsController::OnRecipeClick() {
  // Once one tap has played, the section waits for the scene to change.
  if (State == RecipeState::Active && foodLevelsButton->IsEnabled()) TryPlay();
}

void FoodMapLevelsController::TryPlay() {
  // A recipe without levels has nothing to play (the content check refuses one).
  if (LevelCount() == 0) {
    SoundController::Instance().PlayUISound(UISounds::NotEnough);
    return;
  }
  // The count is one ahead of the index. With three levels, 0 and 1 both give index 0, 3 gives 2,
  // and 4 is held at 2, so a finished recipe replays its last level.
  const int index = std::max(std::min(UnlockedLevels - 1, LevelCount() - 1), 0);
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  foodLevelsButton->SetEnabled(false);
  TempDataManager& session = TempDataManager::Instance();
  session.SelectedFoodLevel = data->LevelsData()[index];
  session.LastPlayedFoodLevel = session.SelectedFoodLevel;
  // The same test as IsAllLevelsUnlocked: with three levels, a count of 3 still earns in full and
  // 4 is a replay.
  session.IsFoodLevelRewardsReduced = LevelCount() < UnlockedLevels;
  // Raised last, so that listeners find the chosen level already in the session.
  OnPlay.Raise();
}

Vec3 FoodMapLevelsController::GetAnimalPlacePosition() const { return animalPlace->Object().Position(); }

void PosterStandButton::OnPointerClick(const PointerEvent&) {
  PopInOutLevels(SCALE_TO);
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void PosterStandButton::PopInOutLevels(float scale) {
  auto pop = [&](GameObject& object) {
    // Quick taps would otherwise start a pop from a half-swollen size. The callback holds a Ref
    // and tests it, since the object may be gone by the time the tween ends.
    Tween::CancelAll(object);
    object.SetLocalScale(1);
    Tween::Scale(object, scale, ANIM_DURATION).PingPong(1).OnComplete(this, [target = Ref(&object)] {
      if (target) target->SetLocalScale(1);
    });
  };
  for (const Ref<FoodMapLevelsController>& section : foodMapLevels) {
    if (section->State == RecipeState::Active) pop(section->Object());
  }
  // The sign pops only while it is itself switched on.
  if (buyRestaurantSign && buyRestaurantSign->IsActiveSelf()) pop(*buyRestaurantSign);
}

}  // namespace MiniGames::Food
