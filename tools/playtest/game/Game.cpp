/*
 * Builds the application from a setup, replaces what would reach outside the process, and then
 * runs it one fixed step per call of Frame. Log lines and sounds flow to the journal through
 * listeners, which hold a reference to it, so the journal has to outlive the game. The log
 * listener is the first member: it hears what the application logs while it is being built, and it
 * is destroyed last.
 */
#include "playtest/game/Game.h"

#include <chrono>
#include <thread>

#include "engine/app/Installation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/platform/Workers.h"
#include "engine/platform/clock/ThreadClock.h"
#include "engine/platform/clock/WallClock.h"
#include "engine/platform/crypto/Crypto.h"
#include "engine/platform/network/Http.h"
#include "engine/render/Graphics.h"
#include "game/config/GameSettings.h"
#include "playtest/game/Journal.h"
#include "playtest/game/SnapshotService.h"

namespace Playtest {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

ApplicationSettings SettingsFor(const GameSetup& setup) {
  ApplicationSettings settings{.dataFolder = setup.dataFolder, .firstScene = setup.firstScene};
  if (!setup.firstScene.empty()) settings.extraContent = {Installation::ProgramFolder() / "test-content"};
  return settings;
}

}  // namespace

// The cold size is widened before the shift, so that 4096 MiB does not overflow 32 bits. The seed,
// clock and screen size are set here, before the first frame can read them.
Game::Game(const GameSetup& setup, Journal& journal)
    : logListener([&journal](LogLevel level, std::string_view message) {
        journal.AddMessage(message, level == LogLevel::Error);
      }),
      application(SettingsFor(setup)),
      sweep(std::size_t{setup.coldMiB} << 20),
      rest(setup.restMs) {
  Random::Seed(setup.seed);
  SetClock(setup.clock);
  Resize(setup.size);
  Http::Instance().GoOffline();
  if (!setup.snapshotService.empty()) {
    Http::Instance().Use(std::make_unique<SnapshotService>(setup.snapshotService));
    GameSettings::Current().snapshotServer = SnapshotService::ADDRESS;
  }
  if (setup.memoryMb > 0) GameSettings::Current().memoryMb = setup.memoryMb;
  // The testers' console opens in a play for this code.
  GameSettings::Current().consoleAccessDigest = Crypto::Sha512Hex(CONSOLE_CODE);
  // A web page would open on the desktop of whoever runs the play: it is only told.
  SystemBrowser::Use([](const std::string& url) {
    Log::Info("The desktop's browser would open {}", url);
    return true;
  });
  AudioSystem::Instance().OnSoundPlayed.Add(
      this, [&journal](std::string_view sound) { journal.AddSound(sound, AudioSystem::Clock()); });
  // The size is read when the context is asked for, not now, so a Resize before that still decides
  // how large the window opens.
  Graphics::AttachContext([this] { window.emplace(WindowSettings{.size = size, .offscreen = true}); });
}

void Game::Frame() {
  const auto start = std::chrono::steady_clock::now();
  const double workedBefore = ThreadMilliseconds();
  application.RunFrame(1.f / FRAME_RATE);
  // Taken before Finish, so this holds the thread's own work and no waiting for the picture.
  lastFrameCost.threadMs = ThreadMilliseconds() - workedBefore;
  lastFrameCost.updateMs = lastFrameCost.threadMs - Graphics::Stats().deviceMilliseconds;
  if (Graphics::DrawsScreen()) Graphics::Finish();
  lastFrameCost.totalMs = Milliseconds(std::chrono::steady_clock::now() - start).count();

  // The costs are complete by now: waiting for the workers, sweeping and resting count in none of
  // them. Without the wait, background work could end in a different frame from run to run.
  Workers::Instance().WaitUntilIdle();
  SweepCaches();
  if (rest.count() > 0) std::this_thread::sleep_for(rest);
}

// Writing one byte of every line leaves the caches full of this, and the game's own lines have to come from memory.
void Game::SweepCaches() {
  constexpr std::size_t LINE = 64;
  // The value has to be read and changed, one byte per 64. A sweep of 1 MiB touches 16384 lines;
  // an empty one does nothing.
  for (std::size_t i = 0; i < sweep.size(); i += LINE) sweep[i] = std::byte(std::to_integer<unsigned>(sweep[i]) + 1);
}

void Game::SetClock(DateTime utc) { WallClock::Instance().Set(utc); }

void Game::Resize(WindowSize newSize) {
  // Compared before `size` is overwritten. Without a window, as in the constructor, only the
  // application learns the new size.
  if (window && newSize != size) window->Resize(newSize);
  size = newSize;
  application.SetScreen(size);
}

void Game::SetPaused(bool paused) {
  application.SetFocus(!paused);
  application.SetPaused(paused);
}

Bitmap Game::Screenshot() { return Graphics::Screenshot(); }

void Game::SetDrawsEveryFrame(bool value) { Graphics::SetDrawsScreen(value); }

}  // namespace Playtest
