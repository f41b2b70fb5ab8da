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

// The words and descriptions of the testers' commands, in the order that "help" lists them: designer data.
class DebugCommandData : public Resource {
 public:
  const DerivozoDebugCommand& AddCoinsCommand() const { return addCoinsCommand; }
  const DerivozoDebugCommand& CompleteHatchingCommand() const { return completeHatchingCommand; }
  const DerivozoDebugCommand& WakeAnimalsUpCommand() const { return wakeAnimalsUpCommand; }
  const DerivozoDebugCommand& DeleteSavedDataCommand() const { return deleteSavedDataCommand; }
  const DerivozoDebugCommand& WinJumperLevelCommand() const { return winJumperLevelCommand; }
  const DerivozoDebugCommand& SkipJumperRows() const { return skipJumperRows; }
  const DerivozoDebugCommand& UnlockAllJumperItemsCommand() const { return unlockAllJumperItemsCommand; }
  const DerivozoDebugCommand& ToggleUICommand() const { return toggleUICommand; }
  const DerivozoDebugCommand& ToggleItemLocksCommand() const { return toggleItemLocksCommand; }
  const DerivozoDebugCommand& AddBirthdayCakeCommand() const { return addBirthdayCakeCommand; }
  const DerivozoDebugCommand& WinBasketballLevelCommand() const { return winBasketballLevelCommand; }
  const DerivozoDebugCommand& WinFoodGameLevelCommand() const { return winFoodGameLevelCommand; }
  const DerivozoDebugCommand& EnablePerformanceOverlayCommand() const { return enablePerformanceOverlayCommand; }
  const DerivozoDebugCommand& UnlockAllFoodMapCommand() const { return unlockAllFoodMapCommand; }
  const DerivozoDebugCommand& CompleteFoodMapRecipeCommand() const { return completeFoodMapRecipeCommand; }
  const DerivozoDebugCommand& ResetFoodMapProgressCommand() const { return resetFoodMapProgressCommand; }
  const DerivozoDebugCommand& DressUpAllDerivozoCommand() const { return dressUpAllDerivozoCommand; }
  const DerivozoDebugCommand& ApplyMakeupToAllDerivozoCommand() const { return applyMakeupToAllDerivozoCommand; }
  const DerivozoDebugCommand& ClearDressupCommand() const { return clearDressupCommand; }
  const DerivozoDebugCommand& ClearMakeUpCommand() const { return clearMakeUpCommand; }
  const DerivozoDebugCommand& ClearChristmasEventData() const { return clearChristmasEventData; }
  const DerivozoDebugCommand& SkipChristmasDay() const { return skipChristmasDay; }
  const DerivozoDebugCommand& SetInitialXmasData() const { return setInitialXmasData; }
  const DerivozoDebugCommand& UnlockAllMergeItemsCommand() const { return unlockAllMergeItemsCommand; }
  const DerivozoDebugCommand& WinMergeLevelCommand() const { return winMergeLevelCommand; }
  const DerivozoDebugCommand& UnlockAllBeachItemsCommand() const { return unlockAllBeachItemsCommand; }
  const DerivozoDebugCommand& ForceInitNotifications() const { return forceInitNotifications; }
  const DerivozoDebugCommand& UnlockAllContent() const { return unlockAllContent; }
  const DerivozoDebugCommand& SkipToBeach() const { return skipToBeach; }
  const DerivozoDebugCommand& SetFlyingGameLevel() const { return setFlyingGameLevel; }

 private:
  DerivozoDebugCommand addCoinsCommand;
  DerivozoDebugCommand completeHatchingCommand;
  DerivozoDebugCommand wakeAnimalsUpCommand;
  DerivozoDebugCommand deleteSavedDataCommand;
  DerivozoDebugCommand winJumperLevelCommand;
  DerivozoDebugCommand skipJumperRows;
  DerivozoDebugCommand unlockAllJumperItemsCommand;
  DerivozoDebugCommand toggleUICommand;
  DerivozoDebugCommand toggleItemLocksCommand;
  DerivozoDebugCommand addBirthdayCakeCommand;
  DerivozoDebugCommand winBasketballLevelCommand;
  DerivozoDebugCommand winFoodGameLevelCommand;
  DerivozoDebugCommand enablePerformanceOverlayCommand;
  DerivozoDebugCommand unlockAllFoodMapCommand;
  DerivozoDebugCommand completeFoodMapRecipeCommand;
  DerivozoDebugCommand resetFoodMapProgressCommand;
  DerivozoDebugCommand dressUpAllDerivozoCommand;
  DerivozoDebugCommand applyMakeupToAllDerivozoCommand;
  DerivozoDebugCommand clearDressupCommand;
  DerivozoDebugCommand clearMakeUpCommand;
  DerivozoDebugCommand clearChristmasEventData;
  DerivozoDebugCommand skipChristmasDay;
  DerivozoDebugCommand setInitialXmasData;
  DerivozoDebugCommand unlockAllMergeItemsCommand;
  DerivozoDebugCommand winMergeLevelCommand;
  DerivozoDebugCommand unlockAllBeachItemsCommand;
  DerivozoDebugCommand forceInitNotifications;
  DerivozoDebugCommand unlockAllContent;
  DerivozoDebugCommand skipToBeach;
  DerivozoDebugCommand setFlyingGameLevel;
  DESIGNER_FIELDS(DebugCommandData, Resource, addCoinsCommand, completeHatchingCommand, wakeAnimalsUpCommand,
                  deleteSavedDataCommand, winJumperLevelCommand, skipJumperRows, unlockAllJumperItemsCommand,
                  toggleUICommand, toggleItemLocksCommand, addBirthdayCakeCommand, winBasketballLevelCommand,
                  winFoodGameLevelCommand, enablePerformanceOverlayCommand, unlockAllFoodMapCommand,
                  completeFoodMapRecipeCommand, resetFoodMapProgressCommand, dressUpAllDerivozoCommand,
                  applyMakeupToAllDerivozoCommand, clearDressupCommand, clearMakeUpCommand, clearChristmasEventData,
                  skipChristmasDay, setInitialXmasData, unlockAllMergeItemsCommand, winMergeLevelCommand,
                  unlockAllBeachItemsCommand, forceInitNotifications, unlockAllContent, skipToBeach, setFlyingGameLevel)
};

// Registers the testers' commands once for the run, in the first scene that holds it. A command that belongs to one
// scene does nothing in the others.
class DebugCommandsController : public Component {
 public:
  static constexpr int COINS_CAP = 99999;
  static constexpr int DEFAULT_COINS = 10000;
  static constexpr int MOST_COINS = 100000;
  static constexpr int DEFAULT_JUMPER_ROWS = 240;
  // The chance that a piece of a random outfit stays on.
  static constexpr float OUTFIT_PIECE_KEPT = 0.7f;

  void OnStart() override;

  // "add_coins [N]": N coins, 0 to 100000, 10000 without a number; nothing once the balance is above 99999.
  static void AddCoins(const std::string& line);
  // Every egg hatches at once, for the rest of the run too; so do those in the open room.
  static void CompleteHatching(const std::string& line);
  // Every creature in a bed wakes up.
  static void WakeUp(const std::string& line);
  // Wipes the saved data, the preferences, the pictures and the hats' decorations, and quits: nothing of this run is
  // stored again, so the next start is a first one.
  static void DeleteAllSavedData(const std::string& line);
  // Only in the jumper: the level is won, or the climb skips so many rows (240 without a number), never past its gift.
  static void WinJumperLevel(const std::string& line);
  static void SkipJumperRows(const std::string& line);
  // Every toy that the jumper's, the merge game's or the pool's wins unlock, and the game's progress past them all;
  // the room that shows them is loaded again.
  static void UnlockAllJumperItems(const std::string& line);
  static void UnlockAllMergeItems(const std::string& line);
  static void UnlockAllBeachItems(const std::string& line);
  // "toggle_ui on|off": the scene's screen controls; "toggle_locks on|off": the lock badges and prices of the items of
  // the dressing room, the mirror, the masks, the pictures and the kitchen's book.
  static void ToggleUI(const std::string& line);
  static void ToggleAdLocks(const std::string& line);
  static void AddBirthdayCake(const std::string& line);
  // Only in their scenes: the basketball level or the restaurant's level is won.
  static void WinBasketballLevel(const std::string& line);
  static void WinFoodGame(const std::string& line);
  // Shows the frame-rate figures of a scene that has them.
  static void EnableFPSOverlay(const std::string& line);
  // On the restaurants' map: every dish opens, or the next recipe is done. Forgetting their progress works anywhere.
  static void UnlockAllFoodMap(const std::string& line);
  static void CompleteFoodRecipe(const std::string& line);
  static void ResetFoodMapProgress(const std::string& line);
  // Every grown creature gets a random outfit ("full": one of everything), or random make-up.
  static void DressUpAll(const std::string& line);
  static void ApplyMakeupToAll(const std::string& line);
  // Every creature takes off its clothes, or its make-up: in the room at once, and in the saved data.
  static void ClearDressup(const std::string& line);
  static void ClearMakeUp(const std::string& line);
  // Wakes every bed, forgets the Christmas gifts and quits, storing nothing more of this run.
  static void ClearChristmasEventData(const std::string& line);
  // The Christmas calendar moves on so many days (1 without a number), or starts on a day given as MM-dd.
  static void SkipChristmasDay(const std::string& line);
  static void SetInitialChristmasEventDate(const std::string& line);
  // Only in the merge game: the level is won.
  static void WinMergeLevel(const std::string& line);
  // The badges of this update and of those that the player skipped are queued again.
  static void ForceInitNotifications(const std::string& line);
  // Everything opens, every kind of creature joins the house, and the room is loaded again.
  static void UnlockAllContent(const std::string& line);
  // The house is opened as far as the beach, and the beach room is loaded.
  static void SkipToBeach(const std::string& line);
  // "set_flying_level AREA LEVEL" in a flight: that island's level (from 0) is played next.
  static void SetFlyingGameLevel(const std::string& line);

  // Every kind of creature as a grown one, in the open room (or the main room); `withSpecials` also takes the six that
  // come only from the portal, the sea and the festivities.
  static void SpawnAllAnimals(bool withSpecials);

 private:
  static void UnlockAllJumperToys();
  static void UnlockAllMergeToys();
  static void UnlockAllSwipeToys();

  // The console that holds the commands: they are registered once for it, whichever scenes hold a controller.
  static inline Ref<DebugConsole> initComplete;
  Asset<DebugCommandData> debugCommandData;
  bool requireConsoleUnlock = true;
  DESIGNER_FIELDS(DebugCommandsController, Component, debugCommandData, requireConsoleUnlock)
};

}  // namespace Quobblix::Utils::Debug::Console
