#include "game/devtools/console/DebugCommands.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/FileSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/activities/ClothType.h"
#include "game/activities/MakeUpType.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/scenes/Scenes.h"
#include "game/creatures/AnimalTypes.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/devtools/console/DebugConsole.h"
#include "game/devtools/fps/FPSLog.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/merge/MergeDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/coins/CoinsBar.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/items/ItemsDataManager.h"
#include "game/rooms/items/ToyTypes.h"
#include "game/storage/SavedData.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(DebugCommandData)
REGISTER(DebugCommandsController)

namespace {

// The second piece of the line split at single blanks; empty when there is none.
std::string Argument(const std::string& line) {
  const size_t first = line.find(' ');
  if (first == std::string::npos) return "";
  const size_t second = line.find(' ', first + 1);
  return line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

bool InScene(std::initializer_list<Scenes> scenes) {
  const std::string& active = SceneManager::Instance().ActiveScene().Name();
  return std::ranges::any_of(scenes, [&](Scenes scene) { return EnumName(scene) == active; });
}

void Reload() { SceneManager::Instance().Load(SceneManager::Instance().ActiveScene().Name()); }

// The argument as a whole number, the fallback when the line has none; nothing, with a warning, when it is no number.
std::optional<long long> Number(const std::string& line, long long fallback) {
  if (line.find(' ') == std::string::npos) return fallback;
  const std::string argument = Argument(line);
  long long parsed = 0;
  const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), parsed);
  if (error == std::errc() && end == argument.data() + argument.size()) return parsed;
  Log::Warning("\"{}\" is not a whole number: \"{}\" did nothing", argument, line);
  return std::nullopt;
}

}  // namespace

void DebugCommandsController::OnStart() {
  if (!DebugConsole::Current() || initComplete == DebugConsole::Current()) return;
  const DebugCommandData& data = *debugCommandData;
  const auto add = [this](const DerivozoDebugCommand& definition, DebugConsoleCommand::CommandCallback handler) {
    DebugConsole::AddCommand(definition.Command(), definition.Description(), std::move(handler), !requireConsoleUnlock);
  };
  add(data.AddCoinsCommand(), &DebugCommandsController::AddCoins);
  add(data.DeleteSavedDataCommand(), &DebugCommandsController::DeleteAllSavedData);
  add(data.WinJumperLevelCommand(), &DebugCommandsController::WinJumperLevel);
  add(data.SkipJumperRows(), &DebugCommandsController::SkipJumperRows);
  add(data.UnlockAllJumperItemsCommand(), &DebugCommandsController::UnlockAllJumperItems);
  add(data.UnlockAllMergeItemsCommand(), &DebugCommandsController::UnlockAllMergeItems);
  add(data.AddBirthdayCakeCommand(), &DebugCommandsController::AddBirthdayCake);
  add(data.EnablePerformanceOverlayCommand(), &DebugCommandsController::EnableFPSOverlay);
  add(data.ClearDressupCommand(), &DebugCommandsController::ClearDressup);
  add(data.ClearMakeUpCommand(), &DebugCommandsController::ClearMakeUp);
  add(data.SkipChristmasDay(), &DebugCommandsController::SkipChristmasDay);
  add(data.SetInitialXmasData(), &DebugCommandsController::SetInitialChristmasEventDate);
  initComplete = DebugConsole::Current();
}

void DebugCommandsController::AddCoins(const std::string& line) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Coins() <= COINS_CAP) {
    const std::optional<long long> amount = Number(line, DEFAULT_COINS);
    if (!amount) return;
    player.AddCoins(static_cast<int>(std::clamp<long long>(*amount, 0, MOST_COINS)), true);
    if (player.Coins() < 0) player.AddCoins(-player.Coins());
  }
  for (const Ref<CoinsBar>& bar : FindComponents<CoinsBar>()) bar->UpdateCoinsText();
}

void DebugCommandsController::DeleteAllSavedData(const std::string&) {
  SavedData::Clear();
  SavedData::Seal();
  const auto files = FileSystem::Current();
  std::vector<std::string> names;
  for (int picture = 0; picture <= 5; ++picture) names.push_back("Picture" + std::to_string(picture));
  for (const AnimalTypes kind : EnumValues<AnimalTypes>()) names.push_back("Hat" + EnumName(kind));
  for (const std::string& name : names) {
    const FilePath path = DataFolder::Path() / (name + ".png");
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
  const std::optional<long long> rows = Number(line, 240);
  if (!rows) return;
  if (const auto jumper = FindComponent<MiniGames::Jumper::JumperControllerV2>()) {
    jumper->AddProgress(static_cast<int>(std::clamp<long long>(*rows, INT_MIN, INT_MAX)));
  }
}

void DebugCommandsController::UnlockAllJumperItems(const std::string&) {
  const std::vector<UnlockableItemType> items = EnumValues<UnlockableItemType>();
  for (const UnlockableItemType item : items) {
    ItemsDataManager::SetItemLockState(UnlockedItemTypesKeys::SortedItemUnlocked, static_cast<int>(item), true);
  }
  PlayerDataManager::Instance().SetMinigameLevel(static_cast<int>(items.size()));
  if (InScene({Scenes::MainRoom})) Reload();
}

void DebugCommandsController::UnlockAllMergeItems(const std::string&) {
  const std::vector<SecondRoomUnlockableItemType> items = EnumValues<SecondRoomUnlockableItemType>();
  for (const SecondRoomUnlockableItemType item : items) {
    ItemsDataManager::SetItemLockState(UnlockedItemTypesKeys::MergeUnlockedItem, static_cast<int>(item), true);
  }
  MergeDataManager::Instance().SetMergeGameLevel(static_cast<int>(items.size()));
  if (InScene({Scenes::SecondRoom})) Reload();
}

void DebugCommandsController::AddBirthdayCake(const std::string&) {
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
  PlayerDataManager::Instance().ClearAnimalFacepaintData();
}

void DebugCommandsController::SkipChristmasDay(const std::string& line) {
  const std::optional<long long> days = Number(line, 1);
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

}  // namespace Quobblix::Utils::Debug::Console
