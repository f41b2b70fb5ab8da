/*
 * Carries out a play's steps on one running game and records in `progress` how far it got. Run
 * drives RunSteps, whose actions call back into Launch, Frame, Quit and the rest. The state moves
 * from not yet launched to running to over and never back, so one Play holds at most one launch.
 * After that Run returns GoesOn, and a later Play given the same progress continues from the
 * stored step.
 */
#include "playtest/Play.h"

#include <fstream>

#include "engine/render/Graphics.h"
#include "engine/render/textures/Bitmap.h"

namespace Playtest {

using Outcome = Progress::Outcome;

Play::Play(const Options& options, Progress& progress, const std::filesystem::path& scratchFolder)
    : options(options), progress(progress), journal(options.outFolder, scratchFolder), scratchFolder(scratchFolder) {}

Outcome Play::Run(std::span<const Step> steps) {
  try {
    return RunSteps(steps);
  } catch (const PlayFailure& failure) {
    ReportFailure(steps, progress.step, failure.what());
  } catch (const std::exception& error) {
    // Other exceptions are wrapped so that they print in the same expected and found form.
    ReportFailure(steps, progress.step, PlayFailure("no exception", error.what()).what());
  }
  KeepFailurePicture();
  return Outcome::Failed;
}

Outcome Play::RunSteps(std::span<const Step> steps) {
  while (progress.step < steps.size()) {
    journal.Note(steps[progress.step].line.text);
    steps[progress.step].action(*this);
    journal.ThrowIfErrors();
    // A step with monkey frames left is not counted as done, so it is taken up again, here or by
    // the next Play. This has to precede the check for the end, or a finished `quit` would be
    // repeated.
    if (!progress.monkeyFramesLeft) ++progress.step;
    if (state == State::Over) return Outcome::GoesOn;
  }
  // The step index now equals the number of steps, so an error while closing is reported as the
  // closing's own.
  Quit();
  return Outcome::Held;
}

void Play::KeepFailurePicture() {
  if (!IsRunning()) return;
  // A failed picture is only printed, so that it does not hide the failure already reported.
  try {
    SavePicture(FAILURE_PICTURE, game->Screenshot());
  } catch (const std::exception& error) {
    fmt::print(stderr, "  no picture: {}\n", error.what());
  }
}

void Play::Launch(std::string_view firstScene) {
  if (state != State::NotYetLaunched) throw PlayFailure("the game closed, by `quit` or `kill`", "it is still running");
  // Copied before the field is cleared, so that a name that views progress.firstScene itself
  // survives.
  const std::string scene(firstScene);
  progress.firstScene = {};
  // At most size - 1 characters are copied into the zeroed field, so a terminating zero remains.
  scene.copy(progress.firstScene.data(), progress.firstScene.size() - 1);

  journal.BeginLaunch();
  // The seed moves on with each launch: with --seed 5 and two launches behind it, this game gets
  // 7.
  game = std::make_unique<Game>(
      GameSetup{.seed = options.seed + progress.launches++,
                .size = progress.size,
                .clock = progress.clock,
                .dataFolder = options.dataFolder,
                .firstScene = scene,
                .coldMiB = options.coldMiB,
                .restMs = options.restMs,
                .snapshotService = progress.snapshotService ? SnapshotServiceFolder() : std::filesystem::path(),
                .memoryMb = progress.memoryMb},
      journal);
  // Set only once the game is built; if that throws, IsRunning stays false and no failure picture
  // is tried.
  state = State::Running;
  Frame();
}

void Play::Quit() {
  if (!IsRunning()) return;
  // Set before the game is destroyed, so that it no longer counts as running meanwhile. The
  // journal is checked afterwards to catch errors logged during the closing.
  state = State::Over;
  game.reset();
  journal.ThrowIfErrors();
}

// The process ends after this step, with the game as it stands.
void Play::Kill() {
  if (IsRunning()) state = State::Over;
}

Game& Play::RunningGame() {
  if (!IsRunning()) throw PlayFailure("the game running", progress.launches == 0 ? "no `launch` yet" : "it has ended");
  return *game;
}

void Play::Frame() {
  // The clock and the frame count go on even with no game running, so a play can wait between
  // runs.
  SetClock(progress.clock.AddSeconds(1.0 / FRAME_RATE));
  ++progress.frames;
  if (!IsRunning()) return;
  game->Frame();
  if (afterFrame) afterFrame();
  if (stats) stats->Add(game->LastFrameCost());
  journal.ThrowIfErrors();
  // Comes last because Quit destroys the game, whose frame cost is read above.
  if (game->WantsToQuit()) Quit();
}

void Play::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) Frame();
}

void Play::SetClock(DateTime utc) {
  progress.clock = utc;
  if (IsRunning()) game->SetClock(utc);
}

void Play::Resize(WindowSize size) {
  progress.size = size;
  if (IsRunning()) game->Resize(size);
}

void Play::BeginMeasuring() {
  Game& running = RunningGame();
  if (!stats) stats.emplace(!options.undrawn && !Graphics::DrawsScreen());
  running.SetDrawsEveryFrame(!options.undrawn);
}

Stats Play::EndMeasuring() {
  RunningGame().SetDrawsEveryFrame(false);
  // Leaves `stats` empty, so that the next BeginMeasuring starts from nothing. Without a
  // measurement under way, value() throws.
  return std::exchange(stats, std::nullopt).value();
}

void Play::SavePicture(std::string_view name, const Bitmap& picture) const {
  const std::filesystem::path file = options.outFolder / fmt::format("{}.png", name);
  // A name may hold folders: "a/b" is written to a/b.png under the out folder.
  std::filesystem::create_directories(file.parent_path());
  const std::vector<uint8_t> bytes = picture.ToPng();
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Flushing first brings out write errors that buffering would still hide; a file that failed to
  // open is caught here too.
  if (!stream.flush()) throw PlayFailure("a picture written", "cannot write " + file.string());
  fmt::print("picture: {}\n", file.string());
}

}  // namespace Playtest
