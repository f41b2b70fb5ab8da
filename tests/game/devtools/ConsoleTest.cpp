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
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "game/config/GameSettings.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/devtools/SDKDebug.h"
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
    Screen::SetSize(1280, 720);
    GameSettings::Current().consoleAccessDigest = Crypto::Sha512Hex(CODE);
  }
  void TearDown() override { GameSettings::Current().consoleAccessDigest.clear(); }

  Ref<DebugConsole> Open() {
    Launch();
    const auto console = Spawn<DebugConsole>("template: devtools/console");
    RunFrames(2);
    return console;
  }

  void Press(Vec2 pixel) {
    ::Input::Push(FingerEvent{FingerEvent::Action::Down, 0, pixel});
    RunFrames(1);
    ::Input::Push(FingerEvent{FingerEvent::Action::Up, 0, pixel});
    RunFrames(1);
  }
  void PressCorner(int times) {
    for (int i = 0; i < times; ++i) Press({3, 717});
  }
  // Into the field, which a tester taps first once the window is open.
  void Type(const std::string& text) {
    if (const Ref<GameObject> field = Named("Field"); field->IsActiveSelf())
      field->GetComponent<InputField>()->Activate();
    ::Input::Push(TextEvent{text});
    ::Input::Push(KeyEvent{KeyCode::Enter, true});
    RunFrames(1);
    ::Input::Push(KeyEvent{KeyCode::Enter, false});
    RunFrames(1);
  }

  // Also what is switched off.
  static Ref<GameObject> Named(const std::string& name) {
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
  std::string upper = digest;
  for (char& c : upper) c = static_cast<char>(std::toupper(c));
  for (const auto& [text, key] : std::vector<std::pair<std::string, std::string>>{
           {std::string(CODE) + " ", digest}, {CODE, ""}, {"", ""}, {CODE, digest.substr(0, 127)}, {CODE, upper}}) {
    EXPECT_FALSE(DebugConsole::MatchesKey(text, key)) << '"' << text << "\" against \"" << key << '"';
  }
}

TEST_F(ConsoleTest, SevenPressesInARowAndTheCodeOpenItAndItStaysOpenUntilClosed) {
  const auto console = Open();
  const Ref<GameObject> field = Named("Field");
  PressCorner(6);
  Press({640, 360});
  PressCorner(6);
  EXPECT_FALSE(field->IsActiveSelf());
  PressCorner(1);
  EXPECT_TRUE(field->IsActiveSelf() && console->InputActive());

  Type("add_coins 5");
  EXPECT_FALSE(field->IsActiveSelf() || console->console_active());
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 0);

  PressCorner(7);
  Type(CODE);
  EXPECT_TRUE(console->console_active() && Named("Container")->IsActiveSelf());
  EXPECT_EQ(SavedData::GetInt(DebugConsole::KEY_SAVED_STATE), 1);

  Type("help");
  const auto help = RowsStartingWith("List of all available commands:");
  ASSERT_THAT(help, SizeIs(1));
  EXPECT_THAT(help[0],
              HasSubstr("\n'close' - Closes console\n'help' - List of all commands\n'add_coins' - Adds coins"));
  Type("fly_away now");
  EXPECT_THAT(RowsStartingWith("Command '"),
              ElementsAre("Command 'fly_away' not found, use 'help' to get all commands"));
  Type("add_coins 5");
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 5);

  Quit();
  const auto reopened = Open();
  EXPECT_TRUE(reopened->console_active());
  Type("close");
  EXPECT_FALSE(reopened->console_active() || Named("Field")->IsActiveSelf());
  Quit();
  EXPECT_FALSE(Open()->console_active());
}

TEST_F(ConsoleTest, TheArmedFieldGoesAfterFifteenSecondsEvenWhileTheGameIsPaused) {
  const auto console = Open();
  PressCorner(7);
  Time::SetScale(0);
  RunSeconds(14.5f);
  EXPECT_TRUE(Named("Field")->IsActiveSelf());
  RunSeconds(1);
  Time::SetScale(1);
  EXPECT_FALSE(Named("Field")->IsActiveSelf() || console->InputActive());
}

TEST_F(ConsoleTest, AClosedConsoleKeepsOnlyTheNewestRows) {
  Open();
  for (int i = 0; i < 10000; ++i) {
    Log::Info("line {}", i);
    SDKDebug::Log(SDKDebug::ServiceName::Kidoz, "record");
    if (i % 1000 == 0) RunFrames(1);
  }
  RunFrames(1);
  const auto rows = LogRows();
  ASSERT_THAT(rows, SizeIs(50));
  EXPECT_THAT(rows.back(), StartsWith("line 9999\n"));
  EXPECT_THAT(SDKDebug::Instance().logQueue, SizeIs(SDKDebug::QUEUE_LIMIT));
}

TEST_F(ConsoleTest, ARowShowsItsFirstLineCutShortUntilTapped) {
  Open();
  const std::string longLine(150, 'x');
  Log::Info("{}\nsecond line", longLine);
  RunFrames(1);
  const Ref<LogEntry> row = LogEntry::Instances().back();
  const Text& text = *row->Object().GetComponentInChildren<Text>();
  EXPECT_EQ(text.GetText(), std::string(100, 'x') + "...");
  row->Toggle();
  EXPECT_THAT(text.GetText(), StartsWith(longLine + "\nsecond line\n"));
  row->Toggle();
  EXPECT_EQ(text.GetText(), std::string(100, 'x') + "...");

  DebugConsole::Instance().Show();
  Named("Window")->GetComponent<Console>()->ShowCustomTab(Named("Tab-Logs"));
  const Text& copyLabel = *row->Object().GetComponentsInChildren<Text>(Inactive::Include).back();
  row->CopyToClipboard();
  EXPECT_EQ(Clipboard::GetText(), row->FullText());
  RunSeconds(2.9f);
  EXPECT_EQ(copyLabel.GetText(), "Coppied!");
  RunSeconds(0.2f);
  EXPECT_EQ(copyLabel.GetText(), "Copy");
}

TEST_F(ConsoleTest, PausedCaptureTakesNoLinesAndSavingReportsOnlyAWrittenFile) {
  Open();
  ContentText& logs = *Named("Tab-Logs")->GetComponent<ContentText>();
  logs.ChangePauseState();
  Log::Info("while paused");
  RunFrames(1);
  EXPECT_THAT(RowsStartingWith("while paused"), IsEmpty());
  logs.ChangePauseState();
  Log::Info("after the pause");
  RunFrames(1);
  // A folder in the file's place makes the write fail, which is no success to report.
  const DateTime now = DateTime::Now();
  const std::filesystem::path target =
      DataFolder::Path() /
      fmt::format("_{}_{:02}:{:02}_logs.txt", GameSettings::Current().bundleId, now.Hour(), now.Minute());
  std::filesystem::create_directory(target);
  logs.SaveLogs(false);
  RunUntil([&] { return !Logged("The logs could not be saved in ").empty(); });
  EXPECT_THAT(Logged("Logs were saved in: "), IsEmpty());
  std::filesystem::remove(target);

  logs.SaveLogs(false);
  RunUntil([&] { return !Logged("Logs were saved in: ").empty(); });
  const auto said = Logged("Logs were saved in: ");
  ASSERT_THAT(said, SizeIs(1));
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
  for (const auto& [balance, line, expected] : std::vector<Case>{{0, "add_coins", 10000},
                                                                 {0, "add_coins -5", 0},
                                                                 {0, "add_coins 500000", 100000},
                                                                 {99999, "add_coins 5", 100004},
                                                                 {100000, "add_coins 5", 100000},
                                                                 {-20, "add_coins 5", 0},
                                                                 {7, "add_coins lots", 7}}) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.AddCoins(balance - player.Coins());
    DebugCommandsController::AddCoins(line);
    EXPECT_EQ(player.Coins(), expected) << line << " from " << balance;
  }
}

}  // namespace
