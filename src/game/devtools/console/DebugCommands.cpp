/*
 * Registers the debug commands with the console and carries them out. OnStart pairs the words of
 * each command, taken from a data object, with a handler that receives the typed line and picks
 * its own argument out of it. Some handlers act on a controller of the open scene and do nothing
 * elsewhere; others change saved progress through the data managers and, where needed, load the
 * scene again to show it. The two commands that wipe data end by sealing it and asking the game to
 * quit, in that order.
 */
#include "game/devtools/console/DebugCommands.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/maths/Random.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/FileSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/activities/ClothType.h"
#include "game/activities/MakeUpType.h"
#include "game/activities/coloring/ColoringSave.h"
#include "game/activities/coloring/ColoringUIController.h"
#include "game/activities/dressup/panel/ClothButtons.h"
#include "game/activities/makeup/tools/MakeUpTool.h"
#include "game/activities/masks/MasksUIManager.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/Scenes.h"
#include "game/core/timers/Timer.h"
#include "game/creatures/AnimalTypes.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/creatures/beds/BedDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/devtools/console/DebugConsole.h"
#include "game/devtools/fps/FPSLog.h"
#include "game/minigames/basketball/BasketballCannon.h"
#include "game/minigames/basketball/BasketballGameController.h"
#include "game/minigames/flying/FlyingGameController.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/merge/MergeDataManager.h"
#include "game/minigames/merge/MergeGameController.h"
#include "game/minigames/merge/PlatformsManager.h"
#include "game/minigames/restaurant/FoodGameDataManager.h"
#include "game/minigames/restaurant/map/FoodMapController.h"
#include "game/minigames/restaurant/serving/ServerGameManager.h"
#include "game/minigames/swipe/SwipeDataManager.h"
#include "game/progression/badges/NotificationInitializer.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/items/ItemsDataManager.h"
#include "game/rooms/items/ToyTypes.h"
#include "game/skins/AnimalsMasksManager.h"
#include "game/skins/CustomizationSkinsManager.h"
#include "game/skins/cache/ClothSkinsCacheManager.h"
#include "game/skins/cache/MakeUpSkinsCacheManager.h"
#include "game/storage/SavedData.h"
#include "game/toys/kitchen/book/KitchenFoodItem.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(DebugCommandData)
REGISTER(DebugCommandsController)

namespace {

// The second piece of the line split at single blanks; empty when there is none.
std::string Argument(const std::string& line) {
  // "add_coins 500 now" gives "500". Two blanks in a row give an empty piece, since the second
  // blank directly follows the first.
  const size_t first = line.find(' ');
  if (first == std::string::npos) return "";
  const size_t second = line.find(' ', first + 1);
  return line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// Scenes are matched by name, so an enum value must be spelled exactly like its scene. Otherwise
// the commands tied to that scene do nothing.
bool InScene(std::initializer_list<Scenes> scenes) {
  const std::string& active = SceneManager::Instance().ActiveScene().Name();
  return std::ranges::any_of(scenes, [&](Scenes scene) { return EnumName(scene) == active; });
}

// Loads the open scene again by its name, so that its objects are made anew from the data as it
// now stands.
void Reload() { SceneManager::Instance().Load(SceneManager::Instance().ActiveScene().Name()); }

// A finished colouring picture: the prefix, its number and ".png".
bool IsPictureFile(const FilePath& path) {
  const std::string name = path.filename().string();
  const std::string_view prefix = ColoringSave::SAVED_PICTURES_FOLDER;
  if (!name.starts_with(prefix) || !name.ends_with(".png")) return false;
  // The 4 is the length of ".png". After the prefix, "12.png" leaves "12" and is accepted, while
  // ".png" leaves nothing and "12b.png" leaves a letter, so both are refused. This matters because
  // matching files get deleted.
  const std::string_view number = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
  return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// The argument as a whole number, the fallback when the line has none; nothing, with a warning, when it is no number.
std::optional<long long> Number(const std::string& line, long long fallback) {
  if (line.find(' ') == std::string::npos) return fallback;
  const std::string argument = Argument(line);
  long long parsed = 0;
  const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), parsed);
  // from_chars stops at the first character it cannot use, so "500x" parses as 500 and fails on
  // the end test alone. Numbers too big for long long come back as an error, and so does a leading
  // plus; a minus is accepted.
  if (error == std::errc() && end == argument.data() + argument.size()) return parsed;
  Log::Warning("\"{}\" is not a whole number: \"{}\" did nothing", argument, line);
  return std::nullopt;
}

// "on" or "off" in any letter case; nothing for another word, and a warning when the line has no argument at all.
std::optional<bool> OnOrOff(const std::string& line) {
  if (line.find(' ') == std::string::npos) {
    Log::Warning("No arguments detected for {} | expected: {} on/off", line, line);
    return std::nullopt;
  }
  const std::string argument = Strings::ToLower(Argument(line));
  if (argument == "on") return true;
  if (argument == "off") return false;
  return std::nullopt;
}

// Works on the buttons that exist in the open scene at this moment. Each scene has its own button
// types, hence one branch per scene; in a scene not named here nothing happens.
void SetLockButtonsVisible(bool visible) {
  if (InScene({Scenes::DressUp})) {
    for (const Ref<ClothButton>& button : FindComponents<ClothButton>()) button->SetLockButtonVisibility(visible);
  } else if (InScene({Scenes::MakeUp})) {
    for (const Ref<MakeUpTool>& tool : FindComponents<MakeUpTool>()) tool->SetLockButtonVisibility(visible);
  } else if (InScene({Scenes::Masks})) {
    for (const Ref<MaskButton>& button : FindComponents<MaskButton>()) button->SetLockButtonVisibility(visible);
    for (const Ref<StickerButton>& button : FindComponents<StickerButton>()) button->SetLockButtonVisibility(visible);
  } else if (InScene({Scenes::Drawing})) {
    for (const Ref<DrawingSelectButton>& button : FindComponents<DrawingSelectButton>()) {
      button->SetLockButtonVisibility(visible);
    }
  } else if (InScene({Scenes::SecondRoom})) {
    for (const Ref<KitchenFoodItem>& food : FindComponents<KitchenFoodItem>()) food->SetLockButtonVisibility(visible);
  }
}

// The grown creatures of the open room wear their saved clothes and make-up again.
void ReapplyRoomSkins() {
  // RoomBase::Instance is used without a test, so callers must first make sure that there is a
  // room, as ApplyMakeupToAll does with RoomBase::Current.
  AnimalsManager& animals = RoomBase::Instance().AnimalsManager();
  animals.TryReInitSkins();
  RoomBase::Instance().CustomizationSkinsManager().InitializeAnimalsItemSkins(
      AnimalBalancer::Instance().AnimalsInRoom());
  animals.RefreshAnimalSkeletonSlots();
}

}  // namespace

void DebugCommandsController::OnStart() {
  // initComplete remembers which console got the commands, not merely that one did. A second start
  // with the same console adds nothing, while a new console gets the full set again.
  if (!DebugConsole::Current() || initComplete == DebugConsole::Current()) return;
  using Definition = const DerivozoDebugCommand& (DebugCommandData::*)() const;
  using D = DebugCommandData;
  using C = DebugCommandsController;
  // In the order that "help" lists them.
  const std::pair<Definition, DebugConsoleCommand::CommandCallback> commands[] = {
      {&D::AddCoinsCommand, &C::AddCoins},
      {&D::CompleteHatchingCommand, &C::CompleteHatching},
      {&D::WakeAnimalsUpCommand, &C::WakeUp},
      {&D::DeleteSavedDataCommand, &C::DeleteAllSavedData},
      {&D::WinJumperLevelCommand, &C::WinJumperLevel},
      {&D::SkipJumperRows, &C::SkipJumperRows},
      {&D::UnlockAllJumperItemsCommand, &C::UnlockAllJumperItems},
      {&D::ToggleUICommand, &C::ToggleUI},
      {&D::ToggleItemLocksCommand, &C::ToggleAdLocks},
      {&D::AddBirthdayCakeCommand, &C::AddBirthdayCake},
      {&D::WinBasketballLevelCommand, &C::WinBasketballLevel},
      {&D::WinFoodGameLevelCommand, &C::WinFoodGame},
      {&D::EnablePerformanceOverlayCommand, &C::EnableFPSOverlay},
      {&D::UnlockAllFoodMapCommand, &C::UnlockAllFoodMap},
      {&D::CompleteFoodMapRecipeCommand, &C::CompleteFoodRecipe},
      {&D::ResetFoodMapProgressCommand, &C::ResetFoodMapProgress},
      {&D::DressUpAllDerivozoCommand, &C::DressUpAll},
      {&D::ApplyMakeupToAllDerivozoCommand, &C::ApplyMakeupToAll},
      {&D::ClearDressupCommand, &C::ClearDressup},
      {&D::ClearMakeUpCommand, &C::ClearMakeUp},
      {&D::ClearChristmasEventData, &C::ClearChristmasEventData},
      {&D::SkipChristmasDay, &C::SkipChristmasDay},
      {&D::SetInitialXmasData, &C::SetInitialChristmasEventDate},
      {&D::UnlockAllMergeItemsCommand, &C::UnlockAllMergeItems},
      {&D::WinMergeLevelCommand, &C::WinMergeLevel},
      {&D::UnlockAllBeachItemsCommand, &C::UnlockAllBeachItems},
      {&D::ForceInitNotifications, &C::ForceInitNotifications},
      {&D::UnlockAllContent, &C::UnlockAllContent},
      {&D::SkipToBeach, &C::SkipToBeach},
      {&D::SetFlyingGameLevel, &C::SetFlyingGameLevel},
  };
  for (const auto& [definition, handler] : commands) {
    // The definition is a pointer to a member function, called on the data object. The words and
    // descriptions therefore come from that object, and this table fixes just the order and the
    // handlers.
    const DerivozoDebugCommand& command = ((*debugCommandData).*definition)();
    DebugConsole::AddCommand(command.Command(), command.Description(), handler, !requireConsoleUnlock);
  }
  initComplete = DebugConsole::Current();
}

void DebugCommandsController::AddCoins(const std::string& line) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The cap decides whether coins are added at all, not how far the balance may go: a player just
  // below it still gets the full amount, and one above it gets none.
  if (player.Coins() <= COINS_CAP) {
    const std::optional<long long> amount = Number(line, DEFAULT_COINS);
    if (!amount) return;
    // Clamped while still a long long, because narrowing a huge number to int first could change
    // its value. A negative amount becomes 0, so this command cannot take coins away.
    player.AddCoins(static_cast<int>(std::clamp<long long>(*amount, 0, MOST_COINS)), true);
    // Lifts a negative balance to zero: at -30 this adds 30.
    if (player.Coins() < 0) player.AddCoins(-player.Coins());
  }
  // Reached above the cap too, so the bars are brought up to date even when nothing was added.
  for (const Ref<CoinsBar>& bar : FindComponents<CoinsBar>()) bar->UpdateCoinsText();
}

void DebugCommandsController::DeleteAllSavedData(const std::string&) {
  SavedData::Clear();
  // Sealed straight after clearing, so that nothing saved on the way to the quit can bring the old
  // data back.
  SavedData::Seal();
  const auto files = FileSystem::Current();
  std::vector<FilePath> paths;
  // These are candidate paths, one for each enum value. Whether such a file exists is tested
  // before the deletion.
  for (const AnimalTypes kind : EnumValues<AnimalTypes>())
    paths.push_back(DataFolder::Path() / ("Hat" + EnumName(kind) + ".png"));
  // Every finished picture, however many the colouring offers: a file left behind would hang in the new house.
  try {
    // Paths are gathered here and deleted later, so the folder does not change while it is being
    // listed. If the listing fails, the paths found so far are still deleted.
    for (const FileSystem::Entry& entry : files->ListFolder(DataFolder::Path())) {
      if (entry.kind == FileSystem::Entry::File && IsPictureFile(entry.path)) paths.push_back(entry.path);
    }
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
  }
  for (const FilePath& path : paths) {
    // The try sits inside the loop, so one file that cannot be deleted costs a warning and neither
    // the other files nor the quit.
    try {
      if (files->Exists(path)) files->Delete(path);
    } catch (const FileError& error) {
      Log::Warning("{}", error.what());
    }
  }
  Engine::RequestQuit();
}

void DebugCommandsController::WinJumperLevel(const std::string&) {
  if (!InScene({Scenes::Jumper, Scenes::JumperPortal})) return;
  if (const auto jumper = FindComponent<MiniGames::Jumper::JumperControllerV2>()) jumper->DebugEndLevel();
}

void DebugCommandsController::SkipJumperRows(const std::string& line) {
  if (!InScene({Scenes::Jumper, Scenes::JumperPortal})) return;
  const std::optional<long long> rows = Number(line, DEFAULT_JUMPER_ROWS);
  if (!rows) return;
  if (const auto jumper = FindComponent<MiniGames::Jumper::JumperControllerV2>()) {
    // AddProgress takes an int, so the number is brought into that range first: 5000000000 becomes
    // 2147483647. Negative numbers pass through unchanged.
    jumper->AddProgress(static_cast<int>(std::clamp<long long>(*rows, INT_MIN, INT_MAX)));
  }
}

void DebugCommandsController::UnlockAllJumperItems(const std::string&) {
  UnlockAllJumperToys();
  // The data is already changed by now, in whichever scene the command was typed. The reload
  // serves a player who stands in the room at that moment.
  if (InScene({Scenes::MainRoom})) Reload();
}

void DebugCommandsController::UnlockAllMergeItems(const std::string&) {
  UnlockAllMergeToys();
  if (InScene({Scenes::SecondRoom})) Reload();
}

// Changes data and leaves any reload to the caller, like the methods for the merge and swipe toys.
// That lets UnlockAllContent run all three and reload once at its end.
void DebugCommandsController::UnlockAllJumperToys() {
  const std::vector<UnlockableItemType> items = EnumValues<UnlockableItemType>();
  for (const UnlockableItemType item : items) {
    ItemsDataManager::SetItemLockState(UnlockedItemTypesKeys::SortedItemUnlocked, static_cast<int>(item), true);
  }
  // The level follows the number of item types: with 12 types it becomes 12. A type added to the
  // enum raises it without a change here.
  PlayerDataManager::Instance().SetMinigameLevel(static_cast<int>(items.size()));
}

void DebugCommandsController::UnlockAllMergeToys() {
  const std::vector<SecondRoomUnlockableItemType> items = EnumValues<SecondRoomUnlockableItemType>();
  for (const SecondRoomUnlockableItemType item : items) {
    // The key has to belong to the same enum as the item. The value is cast to a plain int, so the
    // compiler would not notice a mix-up with the jumper or beach items.
    ItemsDataManager::SetItemLockState(UnlockedItemTypesKeys::MergeUnlockedItem, static_cast<int>(item), true);
  }
  MergeDataManager::Instance().SetMergeGameLevel(static_cast<int>(items.size()));
}

void DebugCommandsController::AddBirthdayCake(const std::string&) {
  // Set before the rooms are asked to show their special items, and kept even outside a room.
  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(true);
  if (!RoomBase::Current()) return;
  for (const Ref<InteractableItemsManager>& items : FindComponents<InteractableItemsManager>()) {
    items->TryShowSpecialItems();
  }
}

void DebugCommandsController::EnableFPSOverlay(const std::string&) {
  if (const auto overlay = FindComponent<FPSLog>()) overlay->EnableConsole();
}

void DebugCommandsController::ClearDressup(const std::string&) {
  // What the creatures wear on screen and what is saved are separate, so both are cleared. Outside
  // a room the saved part is all there is to do.
  if (RoomBase::Current()) {
    for (const Ref<AnimalsManager>& animals : FindComponents<AnimalsManager>()) {
      for (const ClothType type : EnumValues<ClothType>()) animals->HideAllAnimalClothesOfType(type);
    }
  }
  PlayerDataManager::Instance().ClearClothingData();
}

void DebugCommandsController::ClearMakeUp(const std::string&) {
  if (RoomBase::Current()) {
    for (const Ref<AnimalsManager>& animals : FindComponents<AnimalsManager>()) {
      for (const MakeUpType type : EnumValues<MakeUpType>()) animals->RemoveAllMakeupOfType(type);
    }
  }
  // Runs with or without a room, since the loop above changes just the creatures on screen.
  PlayerDataManager::Instance().ClearAnimalFacepaintData();
}

void DebugCommandsController::SkipChristmasDay(const std::string& line) {
  const std::optional<long long> days = Number(line, 1);
  // An argument that is no number ends the command here, before the days change and before the
  // reload. Without an argument one day is skipped.
  if (!days) return;
  ChristmasEventDataManager::Instance().DebugSkipDays(static_cast<int>(std::clamp<long long>(*days, INT_MIN, INT_MAX)));
  Reload();
}

void DebugCommandsController::SetInitialChristmasEventDate(const std::string& line) {
  if (line.find(' ') == std::string::npos) {
    Log::Warning("Missing argument for {}, e.g.: {} 12-01", line, line);
  } else {
    ChristmasEventDataManager::Instance().DebugSetInitialEventDate(Argument(line));
  }
  Reload();
}

void DebugCommandsController::CompleteHatching(const std::string&) {
  // This flag is switched on and stays on when the command ends.
  TempDataManager::Instance().SkipTimesDebug = true;
  AnimalDataManager::Instance().SkipAllHatching();
  if (!RoomBase::Current()) return;
  const DateTime now = DateTime::Now();
  // The babies in an open room run timers of their own, which the change to the records above does
  // not go through. Moving their target time to now ends the wait for them as well.
  for (const Ref<AnimalBabyBehaviour>& baby : RoomBase::Instance().AnimalsManager().BabyAnimals()) {
    baby->BabyTimer()->SetTargetTime(now);
  }
}

void DebugCommandsController::WakeUp(const std::string&) {
  // As with hatching, the stored end times come first and then the running timers of the open
  // room. ClearChristmasEventData relies on this method too, and saves its result.
  BedDataManager::Instance().ResetAllBedsEndTimes();
  if (!RoomBase::Current()) return;
  const DateTime now = DateTime::Now();
  for (const Ref<BedBehaviour>& bed : FindComponents<BedBehaviour>()) {
    for (const Ref<Timer>& timer : bed->Timers()) timer->SetTargetTime(now);
  }
}

void DebugCommandsController::ToggleUI(const std::string& line) {
  const std::optional<bool> shown = OnOrOff(line);
  if (!shown) return;
  for (const Ref<GameObject>& root : SceneManager::Instance().ActiveScene().Root().Children()) {
    // Looks at the direct children of the scene's root and no deeper. An object on the UI layer
    // further down follows its parent, and is left alone if the top object is on another layer.
    if (root->GetLayer() == Layer::UI) root->SetActive(*shown);
  }
}

void DebugCommandsController::ToggleAdLocks(const std::string& line) {
  if (const std::optional<bool> shown = OnOrOff(line)) SetLockButtonsVisible(*shown);
}

void DebugCommandsController::WinBasketballLevel(const std::string&) {
  if (!InScene({Scenes::Basketball})) return;
  if (const auto game = FindComponent<BasketballGameController>()) game->DebugEndLevel();
}

void DebugCommandsController::WinFoodGame(const std::string&) {
  if (!InScene({Scenes::Diner, Scenes::FastFood, Scenes::Restaurant})) return;
  if (const auto game = FindComponent<MiniGames::Food::ServerGameManager>()) game->CompleteLevel();
}

void DebugCommandsController::UnlockAllFoodMap(const std::string&) {
  if (!InScene({Scenes::FoodGameMap})) return;
  if (const auto map = FindComponent<MiniGames::Food::FoodMapController>()) map->DebugUnlockAll();
}

void DebugCommandsController::CompleteFoodRecipe(const std::string&) {
  if (!InScene({Scenes::FoodGameMap})) return;
  if (const auto map = FindComponent<MiniGames::Food::FoodMapController>()) map->DebugCompleteRecipe();
}

void DebugCommandsController::ResetFoodMapProgress(const std::string&) {
  MiniGames::Food::FoodGameDataManager::Instance().ClearRestaurantsData();
  if (InScene({Scenes::FoodGameMap})) Reload();
}

void DebugCommandsController::DressUpAll(const std::string& line) {
  // Without an argument the piece is empty, which counts as not full: the outfit is then thinned
  // out below.
  const bool full = Strings::ToLower(Argument(line)) == "full";
  const std::vector<ClothType> head{ClothType::Bow, ClothType::Clipper, ClothType::Tiara, ClothType::Hat,
                                    ClothType::Bow2};
  // Dress is listed among the tops and the bottoms because it takes the place of both.
  const std::vector<ClothType> top{ClothType::TankShirt, ClothType::Shirt, ClothType::Dress};
  const std::vector<ClothType> bottom{ClothType::Dress, ClothType::Pants, ClothType::Skirt};
  const std::vector<ClothType> all = EnumValues<ClothType>();
  // A type for which no clothes were loaded gets no entry here. The find below then skips it, so
  // Random::Pick is not handed an empty list.
  std::map<ClothType, std::vector<std::string>> catalogue;
  for (const Asset<ClothData>& cloth : ClothSkinsCacheManager::Instance().LoadRegularClothesByTypes(all)) {
    catalogue[cloth->Type()].push_back(cloth->Name());
  }
  const bool inRoom = static_cast<bool>(RoomBase::Current());
  for (const AnimalTypes kind : AnimalDataManager::Instance().GetAnimalsOfLifeType(AnimalLifeTypes::Adult)) {
    Clothing outfit;
    for (const ClothType type : all) {
      if (const auto items = catalogue.find(type); items != catalogue.end()) outfit[type] = Random::Pick(items->second);
    }
    if (!full) {
      AnimalsMasksManager::Instance().RemoveAnimalMaskTexture(kind);
      // Removes the group's types from the outfit except the kept ones. It does not add anything,
      // so a kept type without clothes simply stays absent.
      const auto keepOnly = [&](const std::vector<ClothType>& group, std::initializer_list<ClothType> kept) {
        for (const ClothType type : group) {
          if (std::ranges::find(kept, type) == kept.end()) outfit.erase(type);
        }
      };
      keepOnly(head, {Random::Pick(head)});
      ClothType chosenTop = Random::Pick(top);
      keepOnly(top, {chosenTop});
      // A drawn Dress stays chosen, and the next call removes Pants and Skirt. With a Shirt, the
      // Dress is already gone, and the draw starts at index 1 to pass over Dress in the list of
      // bottoms; if it gives Skirt, Pants are removed.
      if (chosenTop != ClothType::Dress) chosenTop = bottom[static_cast<size_t>(Random::Range(1, 3))];
      keepOnly(bottom, {chosenTop});
      // Loops over the keys and not over the outfit itself, because pieces are erased inside the
      // loop.
      for (const ClothType type : outfit.Keys()) {
        // The constant is the chance for a piece to stay. If it were 0.7, a roll of 0.8 would drop
        // the piece and one of 0.5 would keep it.
        if (Random::Value() > OUTFIT_PIECE_KEPT) outfit.erase(type);
      }
    }
    if (inRoom) {
      AnimalsManager& animals = RoomBase::Instance().AnimalsManager();
      animals.TryReInitSkins();
      // Hides every type, not just those in the new outfit. Otherwise an old hat would stay on a
      // creature whose new outfit has none.
      for (const ClothType type : all) animals.HideAllAnimalClothesOfType(type);
    }
    PlayerDataManager::Instance().SetAnimalClothing(kind, outfit);
  }
  // Outside a room the saved outfits are the whole result, and the room managers used below would
  // have no room to come from.
  if (!inRoom) return;
  RoomBase::Instance().CustomizationSkinsManager().InitializeAnimalsItemSkins(
      AnimalBalancer::Instance().AnimalsInRoom());
  RoomBase::Instance().AnimalsManager().RefreshAnimalSkeletonSlots();
  Reload();
}

void DebugCommandsController::ApplyMakeupToAll(const std::string&) {
  // The names are loaded once, before the loop over the creatures, so the cache is not asked again
  // for each of them.
  std::vector<std::pair<MakeUpType, std::vector<std::string>>> lists;
  for (const MakeUpType type : EnumValues<MakeUpType>()) {
    std::vector<std::string> names;
    for (const Asset<MakeUpToolData>& item : MakeUpSkinsCacheManager::Instance().LoadItemsDataByType(type)) {
      names.push_back(item->Name());
    }
    lists.emplace_back(type, std::move(names));
  }
  for (const AnimalTypes kind : AnimalDataManager::Instance().GetAnimalsOfLifeType(AnimalLifeTypes::Adult)) {
    FacePaint makeUp;
    for (const auto& [type, names] : lists) {
      // A type without items is left out of the make-up, since there would be nothing to pick
      // from.
      if (!names.empty()) makeUp[type] = Random::Pick(names);
    }
    PlayerDataManager::Instance().SetAnimalFacePaint(kind, makeUp);
  }
  if (RoomBase::Current()) ReapplyRoomSkins();
}

void DebugCommandsController::ClearChristmasEventData(const std::string& line) {
  // WakeUp ignores its argument, so handing on this line has no effect. It has to run before the
  // save below for the reset beds to be written.
  WakeUp(line);
  ChristmasEventDataManager::Instance().DebugClearGiftsData();
  // What was just changed reaches the disk; the room's own saving at the quit would not be clean, so none follows.
  SavedData::Save();
  SavedData::Seal();
  Engine::RequestQuit();
}

void DebugCommandsController::WinMergeLevel(const std::string&) {
  if (!InScene({Scenes::MergeMinigame})) return;
  if (const auto game = FindComponent<MiniGames::Merge::MergeGameController>()) game->DebugWinLevel();
}

void DebugCommandsController::UnlockAllBeachItems(const std::string&) {
  UnlockAllSwipeToys();
  // The new state is loaded at once if the player is in this room; elsewhere the change to the
  // data is enough.
  if (InScene({Scenes::SecondRoom})) Reload();
}

void DebugCommandsController::ForceInitNotifications(const std::string&) {
  if (const auto notifications = NotificationInitializer::Current()) notifications->InitNotifications();
  Reload();
}

void DebugCommandsController::UnlockAllContent(const std::string&) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  SavedData::SetInt(RoomBase::GAMES_UNLOCKED, 1);
  // Goes through the command with a made-up line, so the cap still holds: a player above COINS_CAP
  // gets none of the 1500.
  AddCoins("add_coins 1500");
  AddBirthdayCake("");
  // The three toy methods are called here and not their commands, which could load the scene again
  // before the rest of the changes are made.
  UnlockAllSwipeToys();
  UnlockAllMergeToys();
  UnlockAllJumperToys();
  player.SetCompletedTeleportingTutorial(true);
  player.SetKitchenDoorState(RoomDoorState::Open);
  SpawnAllAnimals(true);
  player.SetPortalState(PortalStates::SpawnCoins);
  player.SetIsMermaidBedOpened(true);
  player.SetBeachFenceState(BeachFenceStates::Unlocked);
  // Written out before the reload, once all the changes above are in place.
  SavedData::Save();
  Reload();
}

void DebugCommandsController::SkipToBeach(const std::string&) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetCompletedTeleportingTutorial(true);
  player.SetKitchenDoorState(RoomDoorState::Open);
  player.SetIsMermaidBedOpened(true);
  player.SetBeachFenceState(BeachFenceStates::Unlocked);
  SavedData::SetInt(RoomBase::GAMES_UNLOCKED, 1);
  player.SetPortalState(PortalStates::SpawnCoins);
  // The jumper and merge toys are unlocked but the beach items are not, unlike in
  // UnlockAllContent. Coins and the cake are left alone as well.
  UnlockAllJumperToys();
  UnlockAllMergeToys();
  SpawnAllAnimals(false);
  // Goes to this room from wherever the command was typed, where the unlock commands reload the
  // open scene.
  SceneManager::Instance().Load(EnumName(Scenes::SecondRoom));
}

void DebugCommandsController::SetFlyingGameLevel(const std::string& line) {
  const std::vector<std::string_view> pieces = Strings::Split(Strings::Trim(line), ' ');
  // The command itself counts as the first piece, followed by area and level. A line ending in
  // "desert 4" picks Desert and level 4, and letter case does not matter for the area. Any other
  // number of pieces does nothing.
  if (pieces.size() != 3) return;
  // The bonus run and the demo have no place on the map.
  static constexpr std::array AREAS{LevelType::Ocean, LevelType::Desert, LevelType::Forest, LevelType::Candy};
  const auto area = std::ranges::find_if(
      AREAS, [&](LevelType type) { return Strings::ToLower(EnumName(type)) == Strings::ToLower(pieces[1]); });
  const std::optional<int> level = Strings::ParseInt(pieces[2]);
  // Both values are read through * below, so an unknown area and a level that is no number must be
  // turned away first. Level 0 is allowed.
  if (area == AREAS.end() || !level || *level < 0) return;
  // The search includes inactive objects, so the level can be set while the controller is switched
  // off.
  if (const auto flying = FindComponent<FlyingGameController>(Inactive::Include)) {
    flying->SetDebugLevel(*area, *level);
  }
}

void DebugCommandsController::SpawnAllAnimals(bool withSpecials) {
  static constexpr std::array SPECIALS{AnimalTypes::Moon,      AnimalTypes::Space,      AnimalTypes::Baloonie,
                                       AnimalTypes::JellyFish, AnimalTypes::PalmPlanty, AnimalTypes::Lemonade};
  AnimalDataManager& records = AnimalDataManager::Instance();
  const Ref<RoomBase> room = RoomBase::Current();
  for (const AnimalTypes kind : EnumValues<AnimalTypes>()) {
    // None is a member of the enum but no creature, so it gets no record. The specials are left
    // out when the caller asks for that, as SkipToBeach does.
    if (kind == AnimalTypes::None || (!withSpecials && std::ranges::find(SPECIALS, kind) != SPECIALS.end())) continue;
    // The number of the kind doubles as the spawn id, which gives each kind its own. The record is
    // added first because the calls after it refer to it by kind.
    records.AddNewAnimalData(
        kind, AnimalData{.SpawnId = static_cast<int>(kind), .Type = kind, .LifeType = AnimalLifeTypes::Adult});
    // A random x between -60 and 80 spreads the creatures along the room, while height and depth
    // are the same for all.
    records.SaveAnimalPosition(kind, Vec3(Random::Range(-60.f, 80.f), 2, -2));
    records.SaveAnimalData(kind);
    // The creatures go to the room that is open, or to the main room if the command was typed
    // outside of one.
    records.SetAnimalRoomID(kind, room ? room->RoomID() : RoomID::Main);
  }
}

void DebugCommandsController::UnlockAllSwipeToys() {
  const std::vector<BeachUnlockableItemType> items = EnumValues<BeachUnlockableItemType>();
  for (const BeachUnlockableItemType item : items) {
    ItemsDataManager::SetItemLockState(UnlockedItemTypesKeys::BeachUnlockedItem, static_cast<int>(item), true);
  }
  // Progress is set to the number of beach item types, so 8 types give step 8, in keeping with the
  // items just unlocked.
  SwipeDataManager::Instance().SetSwipeGameProgressStep(static_cast<int>(items.size()));
}

}  // namespace Quobblix::Utils::Debug::Console
