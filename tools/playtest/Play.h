#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "playtest/Options.h"
#include "playtest/PlayFailure.h"
#include "playtest/Step.h"
#include "playtest/game/Game.h"
#include "playtest/game/Hand.h"
#include "playtest/game/Journal.h"
#include "playtest/game/Stats.h"
#include "playtest/process/Progress.h"

class Bitmap;

namespace Playtest {

// One process's share of a play: from where the last process stopped to the end of the game's next run.
// This is what the commands act on.
class Play {
 public:
  static constexpr std::string_view FAILURE_PICTURE = "failure";

  Play(const Options& options, Progress& progress, const std::filesystem::path& scratchFolder);

  // Reports a failure itself.
  Progress::Outcome Run(std::span<const Step> steps);

  // With no name, the game's own first scene.
  void Launch(std::string_view firstScene);
  void Quit();
  void Kill();
  bool IsRunning() const { return state == State::Running; }
  // Throws a PlayFailure unless the game is running.
  Game& RunningGame();

  // Lets time pass: for the wall clock, and for the game while it runs. Throws if the game logs an unexpected error.
  void Frame();
  void Frames(int count);
  void SetClock(DateTime utc);
  void Resize(WindowSize size);

  // In between, every frame is drawn and counted. Beginning twice changes nothing.
  void BeginMeasuring();
  Stats EndMeasuring();

  // Into the out folder, as NAME.png.
  void SavePicture(std::string_view name, const Bitmap& picture) const;

  const Options& options;
  Progress& progress;
  Journal journal;
  Hand hand{*this};
  // For what has to outlive this process.
  const std::filesystem::path scratchFolder;
  // Where the snapshot service keeps its archives.
  std::filesystem::path SnapshotServiceFolder() const { return scratchFolder / "snapshot-service"; }
  std::function<void()> afterFrame;

 private:
  enum class State { NotYetLaunched, Running, Over };

  Progress::Outcome RunSteps(std::span<const Step> steps);
  void KeepFailurePicture();

  State state = State::NotYetLaunched;
  std::unique_ptr<Game> game;
  std::optional<Stats> stats;
};

}  // namespace Playtest
