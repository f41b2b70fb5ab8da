#pragma once

#include <string>

#include "engine/assets/Resource.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace Quobblix::Utils::Debug::Console {

class DebugConsole;

// A word of the command line and what "help" says of it.
struct DerivozoDebugCommand {
  std::string description;
  std::string command;
  const std::string& Description() const { return description; }
  const std::string& Command() const { return command; }
  RECORD_FIELDS(description, command)
};

// The words and descriptions of the testers' commands: designer data.
class DebugCommandData : public Resource {
 public:
  const DerivozoDebugCommand& AddCoinsCommand() const { return addCoinsCommand; }
  const DerivozoDebugCommand& DeleteSavedDataCommand() const { return deleteSavedDataCommand; }
  const DerivozoDebugCommand& WinJumperLevelCommand() const { return winJumperLevelCommand; }
  const DerivozoDebugCommand& SkipJumperRows() const { return skipJumperRows; }
  const DerivozoDebugCommand& UnlockAllJumperItemsCommand() const { return unlockAllJumperItemsCommand; }
  const DerivozoDebugCommand& UnlockAllMergeItemsCommand() const { return unlockAllMergeItemsCommand; }
  const DerivozoDebugCommand& AddBirthdayCakeCommand() const { return addBirthdayCakeCommand; }
  const DerivozoDebugCommand& EnablePerformanceOverlayCommand() const { return enablePerformanceOverlayCommand; }
  const DerivozoDebugCommand& ClearDressupCommand() const { return clearDressupCommand; }
  const DerivozoDebugCommand& ClearMakeUpCommand() const { return clearMakeUpCommand; }
  const DerivozoDebugCommand& SkipChristmasDay() const { return skipChristmasDay; }
  const DerivozoDebugCommand& SetInitialXmasData() const { return setInitialXmasData; }

 private:
  DerivozoDebugCommand addCoinsCommand;
  DerivozoDebugCommand deleteSavedDataCommand;
  DerivozoDebugCommand winJumperLevelCommand;
  DerivozoDebugCommand skipJumperRows;
  DerivozoDebugCommand unlockAllJumperItemsCommand;
  DerivozoDebugCommand unlockAllMergeItemsCommand;
  DerivozoDebugCommand addBirthdayCakeCommand;
  DerivozoDebugCommand enablePerformanceOverlayCommand;
  DerivozoDebugCommand clearDressupCommand;
  DerivozoDebugCommand clearMakeUpCommand;
  DerivozoDebugCommand skipChristmasDay;
  DerivozoDebugCommand setInitialXmasData;
  DESIGNER_FIELDS(DebugCommandData, Resource, addCoinsCommand, deleteSavedDataCommand, winJumperLevelCommand,
                  skipJumperRows, unlockAllJumperItemsCommand, unlockAllMergeItemsCommand, addBirthdayCakeCommand,
                  enablePerformanceOverlayCommand, clearDressupCommand, clearMakeUpCommand, skipChristmasDay,
                  setInitialXmasData)
};

// Registers the testers' commands once for the run, in the first scene that holds it.
class DebugCommandsController : public Component {
 public:
  static constexpr int COINS_CAP = 99999;
  static constexpr int DEFAULT_COINS = 10000;
  static constexpr int MOST_COINS = 100000;

  void OnStart() override;

  // "add_coins [N]": N coins, 0 to 100000, 10000 without a number; nothing once the balance is above 99999.
  static void AddCoins(const std::string& line);
  // Wipes the saved data, the preferences, the pictures and the hats' decorations, and quits: nothing of this run is
  // stored again, so the next start is a first one.
  static void DeleteAllSavedData(const std::string& line);
  // Only in the jumper: the level is won, or the climber goes up so many rows (240 without a number).
  static void WinJumperLevel(const std::string& line);
  static void SkipJumperRows(const std::string& line);
  // Every toy that the jumper's or the merge game's wins unlock, and the game's level past them all; the room that
  // shows them is loaded again.
  static void UnlockAllJumperItems(const std::string& line);
  static void UnlockAllMergeItems(const std::string& line);
  static void AddBirthdayCake(const std::string& line);
  // Shows the frame-rate figures of a scene that has them.
  static void EnableFPSOverlay(const std::string& line);
  // Every creature takes off its clothes, or its make-up: in the room at once, and in the saved data.
  static void ClearDressup(const std::string& line);
  static void ClearMakeUp(const std::string& line);
  // The Christmas calendar moves on so many days (1 without a number), or starts on a day given as MM-dd.
  static void SkipChristmasDay(const std::string& line);
  static void SetInitialChristmasEventDate(const std::string& line);

 private:
  // The console that holds the commands: they are registered once for it, whichever scenes hold a controller.
  static inline Ref<DebugConsole> initComplete;
  Asset<DebugCommandData> debugCommandData;
  bool requireConsoleUnlock = true;
  DESIGNER_FIELDS(DebugCommandsController, Component, debugCommandData, requireConsoleUnlock)
};

}  // namespace Quobblix::Utils::Debug::Console
