#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/TempDataManager.h"
#include "game/minigames/restaurant/serving/FoodMenuController.h"
#include "game/minigames/restaurant/serving/ServerGameManager.h"
#include "game/minigames/restaurant/serving/TableController.h"
#include "game/rooms/core/RoomBase.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Condition.h"

// A cook who reads the order: each item is a tap on the menu, or a drag from it to the plate.
namespace Playtest {
namespace {

using namespace MiniGames::Food;

constexpr double LONGEST_WAIT = 30;

ServerGameManager& RunningRestaurant(Play& play) {
  play.RunningGame();
  const Ref<ServerGameManager> restaurant = FindComponent<ServerGameManager>();
  if (!restaurant) throw PlayFailure("a restaurant", "another scene");
  return *restaurant;
}

void AwaitOrder(Play& play) {
  for (int frame = 0; frame < FramesIn(LONGEST_WAIT); ++frame) {
    if (RunningRestaurant(play).IsWaitingForOrder()) return;
    play.Frame();
  }
  throw PlayFailure("an open order", "none within 30 s");
}

Vec2 ButtonOf(const Asset<IngredientData>& ingredient) {
  for (const Ref<FoodItem>& item : FindComponents<FoodItem>()) {
    if (item->Ingredient() && item->Ingredient()->Name() == ingredient->Name()) {
      return item->GetImage()->Rectangle().ScreenPosition();
    }
  }
  throw PlayFailure("a menu button for " + ingredient->Name(), "none");
}

void Serve(Play& play, bool right, bool drag) {
  AwaitOrder(play);
  ServerGameManager& restaurant = RunningRestaurant(play);
  const Asset<IngredientData> ingredient = right ? restaurant.NextRightIngredient() : restaurant.SomeWrongIngredient();
  if (!ingredient) throw PlayFailure(right ? "a missing item" : "a wrong item", "none");
  const Vec2 button = ButtonOf(ingredient);
  if (drag) {
    const Ref<TableController> plate = FindComponent<TableController>();
    const Vec2 onPlate = Vec2(restaurant.MainCamera().WorldToScreen(plate->Object().Position() + Vec3(0, 0.5f, 0)));
    play.hand.Press(button);
    play.hand.MoveTo(onPlate, 0.5);
    play.hand.Rest();
    play.hand.Release();
  } else {
    play.hand.Tap(button);
  }
  for (int frame = 0; frame < FramesIn(0.4); ++frame) play.Frame();  // the flight to the plate
}

// Every order of the level served right, one after the other, until the win popup shows.
void ServeLevel(Play& play, bool drag) {
  constexpr double LONGEST_LEVEL = 600;
  const Condition won = ParseCondition("visible WinPopup");
  for (int frame = 0; frame < FramesIn(LONGEST_LEVEL); ++frame) {
    if (won(play).holds) return;
    if (RunningRestaurant(play).IsWaitingForOrder()) {
      Serve(play, true, drag);
      continue;
    }
    play.Frame();
  }
  throw PlayFailure("a won level", "none within 600 s");
}

// serve right|wrong|order|level [drag]: one right or wrong item, all that the open order lacks, or every order until
// the level is won.
Action ServeCommand(Words& words) {
  constexpr std::string_view WHAT = "right, wrong, order or level";
  const std::string word = words.Next(WHAT);
  if (word != "right" && word != "wrong" && word != "order" && word != "level") throw PlayFailure(WHAT, word);
  const bool drag = !words.AtEnd() && words.Next("drag") == "drag";
  return [word, drag](Play& play) {
    if (word == "level") return ServeLevel(play, drag);
    if (word != "order") return Serve(play, word == "right", drag);
    // No order holds so many: past them the items no longer reach the plate, under a popup for example.
    constexpr int MOST_ITEMS = 20;
    AwaitOrder(play);
    for (int items = 0; RunningRestaurant(play).IsWaitingForOrder(); ++items) {
      if (items == MOST_ITEMS) throw PlayFailure("the order complete", fmt::format("open after {} items", items));
      Serve(play, true, drag);
    }
  };
}

// open-restaurant SCENE LEVEL: from a room, as the food map will, hands the level over and opens its restaurant.
Action OpenRestaurant(Words& words) {
  const std::string sceneName = words.Next("FastFood, Diner or Restaurant");
  const std::optional<Scenes> scene = ParseEnum<Scenes>(sceneName);
  if (!scene || (*scene != Scenes::FastFood && *scene != Scenes::Diner && *scene != Scenes::Restaurant)) {
    throw PlayFailure("FastFood, Diner or Restaurant", sceneName);
  }
  return [scene = *scene,
          path = words.Next("a level, such as minigames/restaurant/serving/burger/Levels#Level1")](Play& play) {
    play.RunningGame();
    const Asset<FoodLevelData> level = Resources::Load<FoodLevelData>(path);
    if (!level) throw PlayFailure("a level", path);
    const Ref<RoomBase> room = RoomBase::Current();
    if (!room) throw PlayFailure("a room", "another scene");
    TempDataManager::Instance().SelectedFoodLevel = level;
    room->ToScene(scene);
  };
}

}  // namespace

std::vector<Command> ServingCommands() {
  return {{"serve", "right|wrong|order|level [drag]", ServeCommand},
          {"open-restaurant", "SCENE LEVEL", OpenRestaurant}};
}

}  // namespace Playtest
