/*
 * Checks the restaurant map at three scales: a recipe board or restaurant spawned from a template,
 * an info popup, and the whole map scene. What links most of the tests is a recipe's counter,
 * UnlockedLevels, which decides the stars lit, the level played next, the text saved and where the
 * chef stands. The scene tests put the played level or the outfit into TempDataManager before they
 * call Open, then read what the map made of it. RunSeconds lets time pass between an action and
 * its check.
 */
#include <array>
#include <climits>

#include "engine/scene/SceneManager.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/minigames/framework/InfoPopupController.h"
#include "game/minigames/restaurant/FoodGameDataManager.h"
#include "game/minigames/restaurant/FoodLevelData.h"
#include "game/minigames/restaurant/map/FoodMapLevelsController.h"
#include "game/minigames/restaurant/map/RestaurantMapLevelsController.h"
#include "game/progression/eggs/EggGiftBox.h"
#include "game/progression/eggs/EggRewardsData.h"
#include "game/storage/SavedData.h"
#include "support/EngineTest.h"

namespace {

using namespace MiniGames::Food;

class FoodMapTest : public EngineTest {
 protected:
  FoodMapTest() {
    Spawn("template: audio/players");
    // Three separate level objects, so that a test can tell by identity which of them a board has
    // selected.
    for (int i = 0; i < 3; ++i) recipe.levels.push_back(Asset<FoodLevelData>::Make());
    recipe.foodType = FoodType::Pizza;
  }

  // The count runs one ahead of the levels won, and 0 and 1 both mean that none is won. A recipe
  // of three levels is therefore complete at 4, and higher counts come from wins after that.
  Ref<FoodMapLevelsController> Board(int count) {
    const Ref<FoodMapLevelsController> board = Spawn<FoodMapLevelsController>(R"(
      template: ui/Canvas
      children: [{template: minigames/restaurant/map/RecipeBoard}]
    )");
    board->LoadData(recipe, count, RecipeState::Active);
    return board;
  }
  static int PointsShown(const FoodMapLevelsController& board) {
    int shown = 0;
    // IsPointLit adds 1 for a lit star and 0 for a dark one.
    for (int i = 0; i < board.LevelPointCount(); ++i) shown += board.IsPointLit(i);
    return shown;
  }

  FoodLevelsAndPrice recipe;
};

TEST_F(FoodMapTest, ARecipePlaysTheLevelAfterThoseWonAndShowsAStarForEach) {
  struct Case {
    int count, played;
    bool reduced;
    int stars;
  };
  // The level played is the count less one, held between 0 and the last index 2: count 3 plays
  // index 2 and shows two stars. Count 4 would give index 3, so the last level is played again,
  // with three stars and reduced rewards; 9 behaves the same.
  for (const Case c :
       {Case{0, 0, false, 0}, {1, 0, false, 0}, {2, 1, false, 1}, {3, 2, false, 2}, {4, 2, true, 3}, {9, 2, true, 3}}) {
    const Ref<FoodMapLevelsController> board = Board(c.count);
    EXPECT_EQ(PointsShown(*board), c.stars) << c.count;
    int plays = 0;
    board->OnPlay.Add(board.Get(), [&] { ++plays; });
    board->OnRecipeClick();
    board->OnRecipeClick();  // ignored: the first is on its way
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(TempDataManager::Instance().SelectedFoodLevel, recipe.levels[c.played]) << c.count;
    EXPECT_EQ(TempDataManager::Instance().IsFoodLevelRewardsReduced, c.reduced) << c.count;
  }
}

TEST_F(FoodMapTest, AWinLightsTheNextStarUntilTheRecipeIsComplete) {
  const Ref<FoodMapLevelsController> board = Board(0);
  // The first win on a count of 0 leads to 2, not 1, because 0 is treated like 1. The win that
  // takes 4 to 5 is still counted but returns false, as there is no star left to light.
  for (const auto& [lit, count] : {std::pair{true, 2}, {true, 3}, {true, 4}, {false, 5}}) {
    EXPECT_EQ(board->UnlockNextLevel(), lit);
    EXPECT_EQ(board->UnlockedLevels, count);
  }
  EXPECT_TRUE(board->IsAllLevelsUnlocked());

  // The counter must stop at the largest int: one more step would overflow, which is undefined for
  // a signed number.
  board->UnlockedLevels = INT_MAX;
  EXPECT_FALSE(board->UnlockNextLevel());
  EXPECT_EQ(board->UnlockedLevels, INT_MAX);
}

TEST_F(FoodMapTest, TheFirstWinOfARestaurantsThirdRecipeIsSavedWithTheOthersUnplayed) {
  const Ref<RestaurantMapLevelsController> fastFood = Spawn<RestaurantMapLevelsController>(R"(
    template: ui/Canvas
    children:
      - template: minigames/restaurant/map/Restaurant
        RestaurantMapLevelsController: {data: minigames/restaurant/map/fast-food, scene: FastFood}
  )");
  fastFood->Init(*Resources::Load<EggRewardsData>("economy/restaurant-eggs"), Vec3(0));
  EXPECT_FALSE(fastFood->TryUnlockNextLevel(FoodType::Pizza));  // another restaurant's dish
  EXPECT_TRUE(fastFood->TryUnlockNextLevel(FoodType::Taco));
  // The list follows the order of the restaurant's recipes. One win makes the third entry 2, while
  // the two unplayed recipes are written as 1, the same count that a board treats as no win.
  EXPECT_EQ(SavedData::GetJSON("RestaurantLevelDataFastFood"), R"({"IsUnlocked":false,"FoodUnlockedLevels":[1,1,2]})");
  // The record held in memory has to agree with the saved text, since other code can read it
  // without loading again.
  EXPECT_EQ(FoodGameDataManager::Instance().RestaurantLevelsData().at(RestaurantType::FastFood).FoodUnlockedLevels,
            (std::vector{1, 1, 2}));
}

// The chef waits by the first recipe still to finish, where the child's play is; by none once all are finished.
TEST_F(FoodMapTest, TheChefWaitsByTheFirstRecipeStillToFinish) {
  const Ref<RestaurantMapLevelsController> fastFood = Spawn<RestaurantMapLevelsController>(R"(
    template: ui/Canvas
    children:
      - template: minigames/restaurant/map/Restaurant
        RestaurantMapLevelsController: {data: minigames/restaurant/map/fast-food, scene: FastFood}
  )");
  fastFood->Init(*Resources::Load<EggRewardsData>("economy/restaurant-eggs"), Vec3(0));
  const auto& boards = fastFood->Sections();
  struct Case {
    std::array<int, 3> counts;
    int board;  // -1: none
  };
  // A recipe counts as finished from 4 upwards, and the first one below that is chosen. In {4, 2,
  // 9} the first is finished, so the second is taken although the third has a higher count; {4, 4,
  // 4} leaves none.
  for (const Case c :
       {Case{{0, 0, 0}, 0}, {{1, 1, 2}, 0}, {{4, 0, 3}, 1}, {{4, 2, 9}, 1}, {{4, 5, 1}, 2}, {{4, 4, 4}, -1}}) {
    // The counters are changed on the same boards from case to case, so the position has to be
    // worked out from their present values at the call. The array holds three counts, which limits
    // the restaurant used here to three recipes.
    for (size_t i = 0; i < boards.size(); ++i) boards[i]->UnlockedLevels = c.counts[i];
    Vec3 chefPlace;
    ASSERT_EQ(fastFood->GetActivePointPosition(chefPlace), c.board >= 0) << c.counts[0] << c.counts[1] << c.counts[2];
    // The position is compared only when one was found; with -1 there is no board to index.
    if (c.board >= 0) EXPECT_EQ(chefPlace, boards[c.board]->GetAnimalPlacePosition()) << c.board;
  }
}

// Both callbacks append a word to one string, so a single comparison checks how often each event
// came and in which order. The string is not cleared within a test, so later expectations include
// the earlier words.
class InfoPopupTest : public EngineTest {
 protected:
  InfoPopupTest() {
    popup = Spawn<InfoPopupController>("{template: ui/Canvas, children: [{template: minigames/kit/InfoPopup}]}");
    popup->OnClose.Add(popup.Get(), [this] { events += "closed "; });
    popup->OnHomeButtonReach.Add(popup.Get(), [this] { events += "home "; });
    popup->SetMessageImage(Resources::Load<Sprite>("minigames/restaurant/map/map#cake-label"), 2);
    popup->SetImage(Resources::Load<Sprite>("minigames/restaurant/map/map#big-cake"), 1.3f, 0);
  }

  Ref<InfoPopupController> popup;
  std::string events;
};

TEST_F(InfoPopupTest, ItStaysAWhileOrUntilTappedOnceItHasGrown) {
  popup->Show();
  // Showing a popup that is already shown must not lead to a second closing: one "closed " is
  // expected for the two calls.
  popup->Show();
  RunSeconds(0.1f);
  popup->OnPointerClick({});  // still growing
  RunSeconds(3.5f);
  EXPECT_EQ(events, "closed ");
  EXPECT_FALSE(popup->IsShowing());

  popup->Show();
  // Half a second is enough for the popup to have grown, so this tap counts, unlike the one at 0.1
  // seconds.
  RunSeconds(0.5f);
  popup->OnPointerClick({});
  RunSeconds(0.5f);
  EXPECT_EQ(events, "closed closed ");
}

TEST_F(InfoPopupTest, AFlightEndsAtItsTargetAndIsForgotten) {
  popup->SetIconFlyOutTarget(Vec3(100, 900, 0));
  popup->Show();
  RunSeconds(5);
  // The arrival is reported before the closing. Afterwards the target reads as the zero vector
  // again, so it does not carry over to a later showing.
  EXPECT_EQ(events, "home closed ");
  EXPECT_EQ(popup->FlyOutTarget(), Vec3(0));
}

}  // namespace

namespace {

class FoodMapSceneTest : public EngineTest {
 protected:
  FoodMapSceneTest() {
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
  }
  // Whatever the map should find on opening, such as a saved record, a played level or the outfit,
  // has to be set before this call. Objects are looked up after it, because the scene brings them.
  void Open() {
    SceneManager::Instance().Load("FoodGameMap");
    RunSeconds(2);
  }
  // Looks at what the skeleton really has in its slot, not at the outfit on record, since the two
  // can disagree.
  static bool ChefWearsHat() {
    return FindObject("Chef")->GetComponent<SkeletonAnimation>()->GetSkeleton().SlotAttachment("hat") != nullptr;
  }
};

// A restaurant may release the chef's costume as it closes, and leave a new one without the outfit that the map
// remembers him in.
TEST_F(FoodMapSceneTest, TheChefIsDressedAgainWhenHisCostumeLostItsOutfit) {
  // The outfit on record already matches the one wanted while the scene's chef is new. Comparing
  // records alone would find nothing to change and leave him without his hat.
  TempDataManager::Instance().CurrentChefClothes = ChefClothes::MasterChef;
  Open();
  EXPECT_TRUE(ChefWearsHat());
  EXPECT_EQ(TempDataManager::Instance().CurrentChefClothes, ChefClothes::MasterChef);
}

// A first visit opens where the play is: the chef stands by the stall's first recipe and stays there, in sight.
TEST_F(FoodMapSceneTest, AFirstVisitOpensOnTheChefByTheFirstRecipe) {
  Open();
  const Ref<GameObject> chef = FindObject("Chef");
  const Ref<GameObject> place = FindObject("FastFood")->Find("Recipe1/ChefPlace");
  // Depth is dropped, so only the distance across the screen plane counts. Both positions are read
  // anew at each call, which lets the same check run again after he has had time to walk.
  const auto apart = [&] { return glm::distance(Vec2(chef->Position()), Vec2(place->Position())); };
  EXPECT_LT(apart(), 0.5f);
  RunSeconds(10);
  EXPECT_LT(apart(), 0.5f);
}

// Back from a kitchen the chef comes out by the board that was played, in sight. He stays there while its recipe is
// still to finish; once a win finishes it he walks on to the first recipe still to finish, and the view follows him.
TEST_F(FoodMapSceneTest, BackFromAKitchenTheChefStandsInSightByTheBoardPlayed) {
  const auto pizza = Resources::Load<FoodLevelData>("minigames/restaurant/serving/pizza/Levels#Level3");
  struct Case {
    bool won;
    const char* restaurant;  // where he ends
  };
  for (const Case c : {Case{false, "Diner"}, Case{true, "FastFood"}}) {
    // Three means two levels won, one win short of finishing a recipe of three levels. It is
    // written in both passes, so that each starts from the same record.
    FoodGameDataManager::Instance().ModifyAndSaveRestaurantData(
        RestaurantType::Diner, [](RestaurantLevelPlayerData& record) { record.FoodUnlockedLevels = {3}; });
    TempDataManager& session = TempDataManager::Instance();
    session.LastPlayedFoodLevel = pizza;
    // The last played level tells which board he comes out by, and the selected level tells that
    // it was won. Without the win the count stays 3 and he remains; with it the count becomes 4
    // and he goes on to the other restaurant.
    session.SelectedFoodLevel = c.won ? pizza : nullptr;
    Open();
    const Ref<GameObject> chef = FindObject("Chef");
    const auto apart = [&](const char* restaurant) {
      const Ref<GameObject> place = FindObject(restaurant)->Find("Recipe1/ChefPlace");
      return glm::distance(Vec2(chef->Position()), Vec2(place->Position()));
    };
    // Checked only without a win, because after one he may already have set off during the two
    // seconds of Open.
    if (!c.won) EXPECT_LT(apart("Diner"), 0.5f);
    RunSeconds(15);
    EXPECT_LT(apart(c.restaurant), 0.5f) << c.restaurant;
    const Rect view = FindObject("Map")->Find("Scroll")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GT(chef->Position().x, view.x) << c.restaurant;
    EXPECT_LT(chef->Position().x, view.x + view.width) << c.restaurant;
  }
}

// The dish names the recipe: a won pizza level counts for the diner's pizza, and brings the cake, even when no recipe
// lists that very level.
TEST_F(FoodMapSceneTest, AWonLevelCountsForTheRecipeOfItsDish) {
  const auto pizza = Asset<FoodData>::Make();
  pizza->foodType = FoodType::Pizza;
  const auto won = Asset<FoodLevelData>::Make();
  won->food = pizza;
  // This level is in no recipe's list, so only the type of its dish can lead to the right board.
  TempDataManager::Instance().SelectedFoodLevel = won;
  Open();
  EXPECT_EQ(FindObject("Diner")->Find("Recipe1")->GetComponent<FoodMapLevelsController>()->UnlockedLevels, 2);
  EXPECT_TRUE(PlayerDataManager::Instance().IsBirthdayCakeUnlocked());
  // The win is used up by the opening; if it stayed selected, the next opening would count it a
  // second time.
  EXPECT_FALSE(TempDataManager::Instance().SelectedFoodLevel);
}

}  // namespace
