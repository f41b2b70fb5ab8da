/*
 * Drives the debug console as a tester would, with finger, text and key events pushed into the
 * input queue, and reads the outcome from its rows, the saved data and the player's state. Seven
 * presses in a corner arm an input field, and the access code typed into it opens the window;
 * after that, lines typed there run as commands. Other tests call the command functions directly
 * to check their limits. Settings, time scale and saved data are shared between tests, so whatever
 * a test changes there has to be put back.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/routines/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/crypto/Crypto.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/window/Clipboard.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "game/bridges/SDKDebug.h"
#include "game/config/GameSettings.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/devtools/console/Console.h"
#include "game/devtools/console/ContentText.h"
#include "game/devtools/console/DebugCommands.h"
#include "game/devtools/console/DebugConsole.h"
#include "game/storage/SavedData.h"
#include "support/ServicesTest.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs, testing::StartsWith;
using namespace Quobblix::Utils::Debug::Console;

constexpr const char* CODE = "open sesame";

class ConsoleTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The presses use fixed pixels, so the size must be fixed too: {3, 717} lies three pixels from
    // two edges of a screen 720 high.
    Screen::SetSize(1280, 720);
    // Settings hold only the digest of the code. It has to be there before the console is asked to
    // react to the corner.
    GameSettings::Current().consoleAccessDigest = Crypto::Sha512Hex(CODE);
  }
  // The settings outlive a test, so without this the next one would start with a code that opens
  // the console.
  void TearDown() override { GameSettings::Current().consoleAccessDigest.clear(); }

  Ref<DebugConsole> Open() {
    Launch();
    const auto console = Spawn<DebugConsole>("template: devtools/console");
    // Two frames let the spawned console start and build its window before a test looks for its
    // parts.
    RunFrames(2);
    return console;
  }

  void Press(Vec2 pixel) {
    ::Input::Push(FingerEvent{FingerEvent::Action::Down, 0, pixel});
    // Down and up fall in separate frames, so the console sees a finger that is held and then
    // lifted. Pushed together, they could pass within a single frame.
    RunFrames(1);
    ::Input::Push(FingerEvent{FingerEvent::Action::Up, 0, pixel});
    RunFrames(1);
  }
  void PressCorner(int times) {
    for (int i = 0; i < times; ++i) Press({3, 717});
  }
  // Into the field, which a tester taps first once the window is open.
  void Type(const std::string& text) {
    // The tap is imitated only while the field is shown. With the field hidden, the text and Enter
    // are still sent, as keys pressed with nothing to receive them.
    if (const Ref<GameObject> field = Named("Field"); field->IsActiveSelf())
      field->GetComponent<InputField>()->Activate();
    ::Input::Push(TextEvent{text});
    ::Input::Push(KeyEvent{KeyCode::Enter, true});
    // The release of Enter comes a frame later, so that the next call starts with a fresh key
    // press.
    RunFrames(1);
    ::Input::Push(KeyEvent{KeyCode::Enter, false});
    RunFrames(1);
  }

  // Also what is switched off.
  static Ref<GameObject> Named(const std::string& name) {
    // Searches the console's whole tree, with a stack in place of recursion. The last child is
    // taken first, so of two objects with the same name the one in the later branch is found.
    // Nothing found gives null, which callers that use the result at once do not check for.
    const Ref<DebugConsole> console = DebugConsole::Current();
    std::vector<Ref<GameObject>> open{Ref<GameObject>(console->Object())};
    while (!open.empty()) {
      const Ref<GameObject> next = open.back();
      open.pop_back();
      if (next->Name() == name) return next;
      for (const Ref<GameObject>& child : next->Children()) open.push_back(child);
    }
    return nullptr;
  }

  static std::vector<std::string> LogRows() {
    std::vector<std::string> rows;
    for (const Ref<LogEntry>& row : LogEntry::Instances()) {
      // Other tabs can have rows of the same type, so a row counts only if the fourth object above
      // it is the logs tab. A change to the nesting in the template would leave this list empty.
      if (row->Object().Parent()->Parent()->Parent()->Parent()->Name() == "Tab-Logs") rows.push_back(row->FullText());
    }
    return rows;
  }
  static std::vector<std::string> RowsStartingWith(const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& row : LogRows()) {
      if (row.starts_with(start)) found.push_back(row);
    }
    return found;
  }
};

TEST_F(ConsoleTest, OnlyTheDigestOfTheWholeCodeMatches) {
  const std::string digest = Crypto::Sha512Hex(CODE);
  EXPECT_TRUE(DebugConsole::MatchesKey(CODE, digest));
  // The digest is in lower case, and the comparison is exact, so the same digits in capitals must
  // not match.
  std::string upper = digest;
  for (char& c : upper) c = static_cast<char>(std::toupper(c));
  // The cases are a trailing space after the code, no digest at all, nothing on both sides, and a
  // digest one digit short of its 128. An empty digest must match nothing, not even empty text, or
  // a game without a code would open to anyone.
  for (const auto& [text, key] : std::vector<std::pair<std::string, std::string>>{
           {std::string(CODE) + " ", digest}, {CODE, ""}, {"", ""}, {CODE, digest.substr(0, 127)}, {CODE, upper}}) {
    EXPECT_FALSE(DebugConsole::MatchesKey(text, key)) << '"' << text << "\" against \"" << key << '"';
  }
}

TEST_F(ConsoleTest, SevenPressesInARowAndTheCodeOpenItAndItStaysOpenUntilClosed) {
  const auto console = Open();
  const Ref<GameObject> field = Named("Field");
  // Six presses, one elsewhere and six more make twelve in the corner but never seven in a row, so
  // the field stays hidden. One more completes the second run.
  PressCorner(6);
  Press({640, 360});
  PressCorner(6);
  EXPECT_FALSE(field->IsActiveSelf());
  PressCorner(1);
  EXPECT_TRUE(field->IsActiveSelf() && console->InputActive());

  // A wrong code hides the field again, and the line is not run as a command, so no coins arrive.
  Type("add_coins 5");
  EXPECT_FALSE(field->IsActiveSelf() || console->console_active());
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 0);

  PressCorner(7);
  Type(CODE);
  EXPECT_TRUE(console->console_active() && Named("Container")->IsActiveSelf());
  // The open state is saved as 1 at once, not on quitting.
  EXPECT_EQ(SavedData::GetInt(DebugConsole::KEY_SAVED_STATE), 1);

  Type("help");
  const auto help = RowsStartingWith("List of all available commands:");
  ASSERT_THAT(help, SizeIs(1));
  EXPECT_THAT(help[0],
              HasSubstr("\n'close' - Closes console\n'help' - List of all commands\n'add_coins' - Adds coins"));
  // Only the first word is looked up and named in the answer; "now" is taken as its argument.
  Type("fly_away now");
  EXPECT_THAT(RowsStartingWith("Command '"),
              ElementsAre("Command 'fly_away' not found, use 'help' to get all commands"));
  Type("add_coins 5");
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 5);

  Quit();
  // The saved state opens the console again without presses or code. Closing it is saved the same
  // way, so the third start finds it closed.
  const auto reopened = Open();
  EXPECT_TRUE(reopened->console_active());
  Type("close");
  EXPECT_FALSE(reopened->console_active() || Named("Field")->IsActiveSelf());
  Quit();
  EXPECT_FALSE(Open()->console_active());
}

// Whether it is open is this device's, not the game's: a load holds the store until the scene on screen has gone,
// and a reset empties it, both under an open console.
TEST_F(ConsoleTest, WhetherItIsOpenOutlastsAHeldStoreAndAReset) {
  // Set before the console exists, because it reads the state when it starts.
  SavedData::SetInt(DebugConsole::KEY_SAVED_STATE, 1);
  const auto console = Open();
  ASSERT_TRUE(console->console_active());
  // Closing happens while the store is held. If that change were lost on release, the 1 written
  // above would open the console at the next start.
  SavedData::Hold(true);
  Type("close");
  RunFrames(1);
  SavedData::Hold(false);
  RunFrames(1);
  Quit();
  const auto closed = Open();
  EXPECT_FALSE(closed->console_active());

  closed->Show();
  // Clearing removes the saved state while the console is open. The frame after it gives the
  // console time to write the state again, before quitting ends the game.
  SavedData::Clear();
  RunFrames(1);
  Quit();
  EXPECT_TRUE(Open()->console_active());
}

TEST_F(ConsoleTest, TheCornerKeepsItsPressesFromTheGameOnlyWhereTheConsoleCanOpen) {
  const auto console = Open();
  ::Input::Push(FingerEvent{FingerEvent::Action::Down, 0, {3, 717}});
  // The finger is still down here, so a count of 0 means that the press was taken before the game
  // could see it, not that it has ended.
  RunFrames(1);
  EXPECT_EQ(::Input::TouchCount(), 0) << "a press of the corner is the console's";
  ::Input::Push(FingerEvent{FingerEvent::Action::Up, 0, {3, 717}});
  RunFrames(1);

  // As shipped, with no code to match: the corner is the game's, and seven presses bring up nothing.
  GameSettings::Current().consoleAccessDigest.clear();
  ::Input::Push(FingerEvent{FingerEvent::Action::Down, 0, {3, 717}});
  RunFrames(1);
  // The digest was removed while the console was running, and the very next press already belongs
  // to the game, so the setting is read at the press and not once at the start.
  EXPECT_EQ(::Input::TouchCount(), 1);
  ::Input::Push(FingerEvent{FingerEvent::Action::Up, 0, {3, 717}});
  RunFrames(1);
  PressCorner(7);
  EXPECT_FALSE(Named("Field")->IsActiveSelf() || console->InputActive());
}

TEST_F(ConsoleTest, TheArmedFieldGoesAfterFifteenSecondsEvenWhileTheGameIsPaused) {
  const auto console = Open();
  PressCorner(7);
  // With the scale at 0 the game's own time stands still, so the field can only expire by unscaled
  // time. It is still there after 14.5 seconds and gone after 15.5.
  Time::SetScale(0);
  RunSeconds(14.5f);
  EXPECT_TRUE(Named("Field")->IsActiveSelf());
  RunSeconds(1);
  // The scale is global; left at 0 it would freeze the tests that follow.
  Time::SetScale(1);
  EXPECT_FALSE(Named("Field")->IsActiveSelf() || console->InputActive());
}

TEST_F(ConsoleTest, AClosedConsoleKeepsOnlyTheNewestRows) {
  Open();
  for (int i = 0; i < 10000; ++i) {
    Log::Info("line {}", i);
    SDKDebug::Log(SDKDebug::ServiceName::Kidoz, "record");
    // A frame after every thousandth line lets the console take in part of the flood while it is
    // still coming, so the limit is tested across several batches and not only on one.
    if (i % 1000 == 0) RunFrames(1);
  }
  RunFrames(1);
  const auto rows = LogRows();
  // Of ten thousand lines fifty stay, with the newest last. The records of the services have a
  // queue with a limit of their own, checked separately below.
  ASSERT_THAT(rows, SizeIs(50));
  EXPECT_THAT(rows.back(), StartsWith("line 9999\n"));
  EXPECT_THAT(SDKDebug::Instance().logQueue, SizeIs(SDKDebug::QUEUE_LIMIT));
}

TEST_F(ConsoleTest, ARowShowsItsFirstLineCutShortUntilTapped) {
  Open();
  // 150 characters are over the limit of 100, so the folded row shows the first hundred and three
  // dots. The second line stays hidden as well until the row is unfolded.
  const std::string longLine(150, 'x');
  Log::Info("{}\nsecond line", longLine);
  RunFrames(1);
  const Ref<LogEntry> row = LogEntry::Instances().back();
  const Text& text = *row->Object().GetComponentInChildren<Text>();
  EXPECT_EQ(text.GetText(), std::string(100, 'x') + "...");
  row->Toggle();
  EXPECT_THAT(text.GetText(), StartsWith(longLine + "\nsecond line\n"));
  // Folding again must bring back exactly the short form, so the full text is kept and not cut for
  // good.
  row->Toggle();
  EXPECT_EQ(text.GetText(), std::string(100, 'x') + "...");

  // The window is opened on the logs tab first, as a tester would have to do to reach the copy
  // button.
  DebugConsole::Instance().Show();
  Named("Window")->GetComponent<Console>()->ShowCustomTab(Named("Tab-Logs"));
  // The copy button's label is the last text in the row, so a text added after it in the template
  // would be picked up instead.
  const Text& copyLabel = *row->Object().GetComponentsInChildren<Text>(Inactive::Include).back();
  row->CopyToClipboard();
  EXPECT_EQ(Clipboard::GetText(), row->FullText());
  // The confirmation lasts three seconds: it is still there after 2.9 and replaced after 3.1.
  RunSeconds(2.9f);
  EXPECT_EQ(copyLabel.GetText(), "Coppied!");
  RunSeconds(0.2f);
  EXPECT_EQ(copyLabel.GetText(), "Copy");
}

TEST_F(ConsoleTest, PausedCaptureTakesNoLinesAndSavingReportsOnlyAWrittenFile) {
  Open();
  ContentText& logs = *Named("Tab-Logs")->GetComponent<ContentText>();
  // The same call pauses and resumes. What is logged in between is dropped, not kept for later: it
  // is missing from the rows here and from the saved file below.
  logs.ChangePauseState();
  Log::Info("while paused");
  RunFrames(1);
  EXPECT_THAT(RowsStartingWith("while paused"), IsEmpty());
  logs.ChangePauseState();
  Log::Info("after the pause");
  RunFrames(1);
  // A folder in the file's place makes the write fail, which is no success to report.
  const DateTime now = DateTime::Now();
  // The name must be built just as the save builds it, or the folder would not be in its way. At
  // 09:05 it ends in "_09:05_logs.txt".
  const std::filesystem::path target =
      DataFolder::Path() /
      fmt::format("_{}_{:02}:{:02}_logs.txt", GameSettings::Current().bundleId, now.Hour(), now.Minute());
  std::filesystem::create_directory(target);
  logs.SaveLogs(false);
  // The outcome is not known when the call returns, so the test waits for the message instead of
  // checking at once.
  RunUntil([&] { return !Logged("The logs could not be saved in ").empty(); });
  EXPECT_THAT(Logged("Logs were saved in: "), IsEmpty());
  // The folder must go before the second attempt, which may want the same name within the same
  // minute.
  std::filesystem::remove(target);

  logs.SaveLogs(false);
  RunUntil([&] { return !Logged("Logs were saved in: ").empty(); });
  const auto said = Logged("Logs were saved in: ");
  ASSERT_THAT(said, SizeIs(1));
  // The message carries the full path, while the file is read by its name alone.
  const std::string saved = ReadFile(std::filesystem::path(said[0]).filename().string());
  EXPECT_THAT(saved, HasSubstr("after the pause\n"));
  EXPECT_THAT(saved, HasSubstr("AdServices.state: "));
  EXPECT_THAT(saved, testing::Not(HasSubstr("while paused")));
}

TEST_F(ConsoleTest, AddingCoinsKeepsToItsBounds) {
  Open();
  struct Case {
    int balance;
    std::string line;
    int expected;
  };
  // Without a number the command adds 10000, and a single call adds at most 100000. The limit on
  // the balance is checked before adding, not after: 99999 may still go to 100004, while 100000
  // gets nothing more. A debt is lifted to 0, although -20 plus 5 would be -15, and an amount that
  // is no number changes nothing.
  for (const auto& [balance, line, expected] : std::vector<Case>{{0, "add_coins", 10000},
                                                                 {0, "add_coins -5", 0},
                                                                 {0, "add_coins 500000", 100000},
                                                                 {99999, "add_coins 5", 100004},
                                                                 {100000, "add_coins 5", 100000},
                                                                 {-20, "add_coins 5", 0},
                                                                 {7, "add_coins lots", 7}}) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // The player carries over from case to case, so the balance is set by adding the difference.
    // After the first case, 0 - 10000 takes it back to 0.
    player.AddCoins(balance - player.Coins());
    DebugCommandsController::AddCoins(line);
    EXPECT_EQ(player.Coins(), expected) << line << " from " << balance;
  }
}

TEST_F(ConsoleTest, HelpListsEveryCommandInItsOrder) {
  Open();
  PressCorner(7);
  Type(CODE);
  Type("help");
  const auto help = RowsStartingWith("List of all available commands:");
  ASSERT_THAT(help, SizeIs(1));
  std::vector<std::string> words;
  // Each command starts a line with a quoted name. The search finds the break and the quote, skips
  // those two characters and reads up to the closing quote, so "\n'close' -" gives "close".
  for (size_t at = help[0].find("\n'"); at != std::string::npos; at = help[0].find("\n'", at + 1)) {
    words.push_back(help[0].substr(at + 2, help[0].find('\'', at + 2) - at - 2));
  }
  // The comparison covers order as well as names, so a command that is added, removed or moved
  // needs the same change here.
  EXPECT_THAT(words, ElementsAre("close", "help", "add_coins", "complete_hatching", "wake_up", "delete_all",
                                 "win_jumper_level", "skip_jumper_rows", "unlock_jumper_toys", "toggle_ui",
                                 "toggle_locks", "add_birthday_cake", "win_basketball", "win_food", "fps_overlay",
                                 "unlock_food_map", "complete_food_recipe", "reset_food_map", "dress_up_all",
                                 "makeup_all", "clear_dressup", "clear_makeup", "clear_christmas", "skip_xmas_day",
                                 "set_xmas_date", "unlock_merge_toys", "win_merge_level", "unlock_beach_toys",
                                 "force_notifications", "unlock_all", "skip_to_beach", "set_flying_level"));
}

// The screen's controls are the active scene's roots on the interface's layer; the console lasts across scenes and
// stays.
TEST_F(ConsoleTest, TheInterfaceToggleTakesOnOrOffInAnyCase) {
  Open();
  const Ref<GameObject> hud = Spawn("{name: Hud, layer: UI}");
  // An object outside the interface's layer shows that the toggle picks by layer and does not hide
  // the whole scene.
  const Ref<GameObject> ground = Spawn("{name: Ground}");
  struct Case {
    std::string line;
    bool shown;
    bool warned;
  };
  // The cases build on each other, because the hud keeps its state between them. "maybe" leaves it
  // hidden, "ON" works in capitals, and with two spaces the "off" is not recognised, so it stays
  // shown. Only a line with no argument at all brings the warning.
  for (const auto& [line, shown, warned] : std::vector<Case>{{"toggle_ui off", false, false},
                                                             {"toggle_ui maybe", false, false},
                                                             {"toggle_ui ON", true, false},
                                                             {"toggle_ui  off", true, false},
                                                             {"toggle_ui", true, true}}) {
    // The log keeps the warnings of earlier cases, so only the increase counts.
    const size_t warnings = Logged("No arguments detected for ").size();
    DebugCommandsController::ToggleUI(line);
    EXPECT_EQ(hud->IsActiveSelf(), shown) << line;
    EXPECT_TRUE(ground->IsActiveSelf()) << line;
    EXPECT_EQ(Logged("No arguments detected for ").size() - warnings, warned ? 1u : 0u) << line;
  }
  EXPECT_THAT(Logged("No arguments detected for "), ElementsAre("toggle_ui | expected: toggle_ui on/off"));
  DebugCommandsController::ToggleUI("toggle_ui off");
  EXPECT_TRUE(DebugConsole::Current()->Object().IsActiveSelf());
}

TEST_F(ConsoleTest, TheWayToTheBeachBringsEveryKindButTheSixRareOnes) {
  Open();
  const std::vector<AnimalTypes> rare{AnimalTypes::Moon,      AnimalTypes::Space,      AnimalTypes::Baloonie,
                                      AnimalTypes::JellyFish, AnimalTypes::PalmPlanty, AnimalTypes::Lemonade};
  AnimalDataManager& records = AnimalDataManager::Instance();
  // The round without the rare kinds comes first, since records stay. The second call then has to
  // add the six to a game that already has the others.
  for (const bool withRare : {false, true}) {
    DebugCommandsController::SpawnAllAnimals(withRare);
    for (const AnimalTypes kind : EnumValues<AnimalTypes>()) {
      // The enum also lists None, which is no creature and gets no record.
      if (kind == AnimalTypes::None) continue;
      const bool isRare = std::ranges::find(rare, kind) != rare.end();
      EXPECT_EQ(records.AnimalExists(kind, AnimalLifeTypes::Adult), withRare || !isRare) << EnumName(kind);
      if (!records.AnimalExists(kind)) continue;
      const std::optional<Vec3> at = records.TryGetSavedAnimalPosition(kind);
      ASSERT_TRUE(at) << EnumName(kind);
      // Creatures are spread along the room, but each position must stay between -60 and 80 and
      // each record must name the main room.
      EXPECT_GE(at->x, -60);
      EXPECT_LE(at->x, 80);
      EXPECT_EQ(records.GetAnimalRoomID(kind), RoomID::Main);
    }
  }
}

// A random outfit has one thing on the head at most, and a dress alone or a shirt with pants or a skirt at most;
// "full" puts on one of each type that has items.
TEST_F(ConsoleTest, DressingEveryoneFollowsTheOutfitRules) {
  Open();
  AnimalDataManager& records = AnimalDataManager::Instance();
  const std::vector<AnimalTypes> kinds{AnimalTypes::FireFox, AnimalTypes::SunnyBear, AnimalTypes::Coral};
  for (const AnimalTypes kind : kinds) {
    records.AddNewAnimalData(kind, AnimalData{.SpawnId = 1, .Type = kind, .LifeType = AnimalLifeTypes::Adult});
  }
  // An egg among the adults shows that dressing everyone leaves out creatures that are not grown.
  records.AddNewAnimalData(AnimalTypes::Moon, AnimalData::NewEgg(1, AnimalTypes::Moon));
  // Counts how many types of the group are worn, so the limits below can be read as "at most one
  // of these".
  const auto count = [](const Clothing& outfit, std::initializer_list<ClothType> group) {
    return std::ranges::count_if(group, [&](ClothType type) { return outfit.Find(type) != nullptr; });
  };
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The limits would also hold if nobody were dressed. These two record that dresses and bottoms
  // really came up in the rounds.
  bool sawDress = false, sawBottom = false;
  // Outfits are drawn at random, so forty rounds with three creatures give a forbidden pair many
  // chances to show up.
  for (int round = 0; round < 40; ++round) {
    DebugCommandsController::DressUpAll("dress_up_all");
    for (const AnimalTypes kind : kinds) {
      const Clothing outfit = player.GetAnimalClothing(kind);
      EXPECT_LE(count(outfit, {ClothType::Bow, ClothType::Clipper, ClothType::Tiara, ClothType::Hat, ClothType::Bow2}),
                1);
      // A dress stands in this group and in the next, which is how it excludes both a shirt and a
      // bottom. A shirt with pants counts 1 in each and passes; a dress with pants would count 2
      // in the next.
      EXPECT_LE(count(outfit, {ClothType::TankShirt, ClothType::Shirt, ClothType::Dress}), 1);
      EXPECT_LE(count(outfit, {ClothType::Dress, ClothType::Pants, ClothType::Skirt}), 1);
      sawDress = sawDress || outfit.Find(ClothType::Dress);
      sawBottom = sawBottom || outfit.Find(ClothType::Pants) || outfit.Find(ClothType::Skirt);
    }
  }
  EXPECT_TRUE(sawDress);
  EXPECT_TRUE(sawBottom);
  EXPECT_TRUE(player.GetAnimalClothing(AnimalTypes::Moon).empty());

  // The argument is accepted in capitals too. It sets the limits aside on purpose: a hat with a
  // bow and a dress with pants are expected together.
  DebugCommandsController::DressUpAll("dress_up_all FULL");
  const Clothing full = player.GetAnimalClothing(AnimalTypes::FireFox);
  for (const ClothType type : {ClothType::Hat, ClothType::Bow, ClothType::Dress, ClothType::Pants, ClothType::Shirt}) {
    EXPECT_TRUE(full.Find(type)) << EnumName(type);
  }

  DebugCommandsController::ApplyMakeupToAll("makeup_all");
  // Makeup has no such limits: each adult gets one entry for every type there is.
  for (const AnimalTypes kind : kinds)
    EXPECT_EQ(player.GetAnimalFacePaint(kind).size(), EnumValues<MakeUpType>().size());
}

}  // namespace
