/*
 * Ties one restaurant's recipe data, its boards on the map and its saved counts together by
 * position: board i shows recipe i and is saved as count i. Init loads the boards from the save
 * and must run before wins or taps are handled. A win enters through TryUnlockNextLevel, which
 * raises the board's count, saves it and then redraws. An unlock made on a board travels the other
 * way: the board raises OnLevelsBought, the restaurant saves the count and passes the news on with
 * OnBuyRecipe. The count on the board is the one that gets copied into the save.
 */
#include "game/minigames/restaurant/map/RestaurantMapLevelsController.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/minigames/restaurant/FoodGameDataManager.h"
#include "game/minigames/restaurant/map/FoodMapLevelsController.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/eggs/EggGiftBox.h"
#include "game/progression/eggs/EggRewardsData.h"

namespace MiniGames::Food {

REGISTER(RestaurantMapLevelsController)

namespace {

// Recipes before the one that is saved, and never played, stand at 1, which plays their first level as 0 does.
constexpr int UNPLAYED_COUNT = 1;

}  // namespace

// Refuses bad content at load, before a player can reach it. A recipe without levels could not be
// played, and a board with too few points would have nothing to light for its later levels.
void RestaurantMapLevelsController::OnLoaded() {
  const std::vector<FoodLevelsAndPrice>& recipes = data->FoodLevels();
  for (const FoodLevelsAndPrice& recipe : recipes) {
    if (recipe.LevelsData().empty()) throw BadContent("the recipe " + recipe.name + " has no levels to play");
  }
  // Compares pairs that exist on both sides; a recipe without a board, or a board without a
  // recipe, passes.
  for (size_t i = 0; i < std::min(recipes.size(), foodLevelSections.size()); ++i) {
    if (recipes[i].LevelsData().size() > static_cast<size_t>(foodLevelSections[i]->LevelPointCount())) {
      throw BadContent("the board of " + recipes[i].name + " has fewer stars than the recipe has levels");
    }
  }
}

void RestaurantMapLevelsController::OnEnable() {
  for (const Ref<FoodMapLevelsController>& section : foodLevelSections) {
    section->OnPlay.Add(this, &RestaurantMapLevelsController::OnPlayRecipeClick);
    section->OnLevelsBought.Add(this, &RestaurantMapLevelsController::OnFoodLevelsBought);
  }
}

void RestaurantMapLevelsController::OnDisable() {
  for (const Ref<FoodMapLevelsController>& section : foodLevelSections) {
    // A board may already be gone when the restaurant is switched off, so empty handles are
    // skipped here.
    if (!section) continue;
    section->OnPlay.Remove(this);
    section->OnLevelsBought.Remove(this);
  }
}

void RestaurantMapLevelsController::Init(const EggRewardsData& eggRewards, Vec3 homeButtonPosition) {
  // Points into the manager's own data, which must already hold a record for this restaurant.
  playerData = &FoodGameDataManager::Instance().RestaurantLevelsData().at(data->Type());
  const std::vector<FoodLevelsAndPrice>& recipes = data->FoodLevels();
  const std::vector<int>& counts = playerData->FoodUnlockedLevels;
  // Switches on every board, including those past the last recipe, which get no data below.
  for (const Ref<FoodMapLevelsController>& section : foodLevelSections) section->Object().SetActive(true);
  for (size_t i = 0; i < std::min(recipes.size(), foodLevelSections.size()); ++i) {
    // The save may be shorter than the menu. A missing count is read as 0, which plays the first
    // level.
    foodLevelSections[i]->LoadData(recipes[i], i < counts.size() ? counts[i] : 0, RecipeState::Active);
  }
  if (PlayerDataManager::Instance().IsBirthdayCakeUnlocked()) ShowCakePosterStand(false);
  const AnimalTypes reward = data->LockedAnimalType();
  const LockedEggRewardAnimal* record = eggRewards.LockedAnimals().Find(reward);
  const auto* saved = CollectablesDataManager::Instance().EggRewardAnimalsData().Find(reward);
  // The gift box is hidden when the animal has no reward record, has no saved entry, or has its
  // egg already. The null tests come first because the last one reads through saved.
  if (!record || !saved || saved->IsEggUnlocked) {
    giftBox->Object().SetActive(false);
  } else {
    giftBox->Init(*record, true, homeButtonPosition);
  }
}

float RestaurantMapLevelsController::Width() const { return RectTransform::Of(Object()).Width(); }

bool RestaurantMapLevelsController::IsAllLevelsUnlocked() const {
  // True for a restaurant without boards, since all_of holds on an empty list.
  return std::ranges::all_of(foodLevelSections, [](const auto& section) { return section->IsAllLevelsUnlocked(); });
}

// Answers from the recipe data, so a recipe that has no board still counts.
bool RestaurantMapLevelsController::HasFoodType(FoodType type) const { return GetFoodTypeIndex(type) >= 0; }

// Returns the position of the board that shows this food, not a level number. It gives 0 both for
// the first board and for no match, so CanUnlockLevel has to confirm the result. HasRecipe is
// tested first because Type reads through the recipe pointer.
int RestaurantMapLevelsController::GetCurrentLevel(FoodType type) const {
  const auto found = std::ranges::find_if(
      foodLevelSections, [&](const auto& section) { return section->HasRecipe() && section->Type() == type; });
  return found == foodLevelSections.end() ? 0 : static_cast<int>(found - foodLevelSections.begin());
}

// Searches the recipes rather than the boards and returns -1 for no match. If a type appears
// twice, the first one wins.
int RestaurantMapLevelsController::GetFoodTypeIndex(FoodType type) const {
  const std::vector<FoodLevelsAndPrice>& recipes = data->FoodLevels();
  const auto found =
      std::ranges::find_if(recipes, [&](const FoodLevelsAndPrice& recipe) { return recipe.Type() == type; });
  return found == recipes.end() ? -1 : static_cast<int>(found - recipes.begin());
}

bool RestaurantMapLevelsController::CanUnlockLevel(FoodType type) const {
  const int index = GetCurrentLevel(type);
  const std::vector<FoodLevelsAndPrice>& recipes = data->FoodLevels();
  // The type comparison catches the fallback: a food from another restaurant gives index 0, and
  // recipe 0 has a different type. The bounds come first so that empty lists are not read.
  return index < static_cast<int>(recipes.size()) && index < static_cast<int>(foodLevelSections.size()) &&
         recipes[index].Type() == type;
}

// False has two meanings: the food is not served here, or the win lit no new point. In the second
// case the count has still grown and is saved.
bool RestaurantMapLevelsController::TryUnlockNextLevel(FoodType type) {
  if (!CanUnlockLevel(type)) return false;
  const int index = GetCurrentLevel(type);
  const Ref<FoodMapLevelsController>& section = foodLevelSections[index];
  const bool lit = section->UnlockNextLevel();
  FoodGameDataManager::Instance().ModifyAndSaveRestaurantData(
      data->Type(), [&](RestaurantLevelPlayerData& record) { UpdateRestaurantPlayerData(index, record, *section); });
  // Comes after the count has grown, because this redraw is what switches the new point's object
  // on.
  UpdateRecipeStates(index);
  return lit;
}

namespace {

// Recipes before it that were never played get the count that plays their level 1.
int& CountAt(RestaurantLevelPlayerData& record, int index) {
  // Grows the list up to index, which must not be negative. With an empty list and index 2 it
  // becomes 1, 1, 1, and the caller then overwrites the last. The returned reference holds until
  // the list next grows.
  std::vector<int>& counts = record.FoodUnlockedLevels;
  while (static_cast<int>(counts.size()) <= index) counts.push_back(UNPLAYED_COUNT);
  return counts[index];
}

}  // namespace

void RestaurantMapLevelsController::UpdateRestaurantPlayerData(int levelIndex, RestaurantLevelPlayerData& record,
                                                               const FoodMapLevelsController& section) {
  // Copies the board's count instead of adding one, so saving twice does no harm.
  CountAt(record, levelIndex) = section.UnlockedLevels;
}

void RestaurantMapLevelsController::SaveUnlockedLevels(RestaurantLevelPlayerData& record, int index,
                                                       int unlockedLevels) {
  CountAt(record, index) = unlockedLevels;
}

void RestaurantMapLevelsController::UpdateRecipeStates(int startIndex) {
  // The clamp comes before the value turns unsigned, where a negative start would become a huge
  // index. A start past the last board does nothing.
  for (size_t i = std::max(startIndex, 0); i < foodLevelSections.size(); ++i) {
    foodLevelSections[i]->SetState(RecipeState::Active, false);
  }
}

// Takes the first unfinished board in list order. With none left it writes Vec3(0) and returns
// false, so callers must check the result before using the position.
bool RestaurantMapLevelsController::GetActivePointPosition(Vec3& position) const {
  for (const Ref<FoodMapLevelsController>& section : foodLevelSections) {
    if (section->IsStillToFinish()) {
      position = section->GetAnimalPlacePosition();
      return true;
    }
  }
  position = Vec3(0);
  return false;
}

void RestaurantMapLevelsController::ShowCakePosterStand(bool isActivated) {
  if (poster) poster->Object().SetActive(isActivated);
}

void RestaurantMapLevelsController::OnFoodLevelsBought(FoodType type, int unlockedLevels, bool isSuccess) {
  const int index = GetFoodTypeIndex(type);
  if (index < 0) return;
  // Saved before the event goes out, so listeners see the new count. A failed purchase saves
  // nothing but is still reported.
  if (isSuccess) UnlockLevels(index, unlockedLevels);
  OnBuyRecipe.Raise(isSuccess, data->FoodLevels()[index], *this);
}

void RestaurantMapLevelsController::UnlockLevels(int index, int unlockedLevels) {
  FoodGameDataManager::Instance().ModifyAndSaveRestaurantData(
      data->Type(), [&](RestaurantLevelPlayerData& record) { SaveUnlockedLevels(record, index, unlockedLevels); });
  // Starts at the next board because the one that raised the event has already redrawn itself in
  // UnlockAllLevels. For the last board there is nothing left to do.
  UpdateRecipeStates(index + 1);
}

void RestaurantMapLevelsController::DebugUnlockAll() {
  SoundController::Instance().PlayAnimalSound(AnimalSounds::EggHatch);
  // Each board raises its own OnLevelsBought, so the counts are saved one board at a time, and
  // finished boards go through it again.
  for (const Ref<FoodMapLevelsController>& section : foodLevelSections) section->UnlockAllLevels();
}

void RestaurantMapLevelsController::DebugCompleteRecipe() {
  SoundController::Instance().PlayAnimalSound(AnimalSounds::EggHatch);
  // Goes from the last board to the first and completes one unfinished recipe per call. When none
  // is left, the sound is all that happens.
  for (auto section = foodLevelSections.rbegin(); section != foodLevelSections.rend(); ++section) {
    if ((*section)->IsAllLevelsUnlocked()) continue;
    (*section)->UnlockAllLevels();
    return;
  }
}

}  // namespace MiniGames::Food
