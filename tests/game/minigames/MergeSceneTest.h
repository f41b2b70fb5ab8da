/*
 * Opens the merge game's real scene for the tests that play it. A test calls OpenLevel before it
 * uses game or Board, and may call it again to start over with another seed.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/base/maths/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/core/audio/SoundController.h"
#include "game/minigames/merge/MergeDataManager.h"
#include "game/minigames/merge/MergeGameController.h"
#include "game/minigames/merge/PlatformsManager.h"
#include "support/EngineTest.h"

namespace MiniGames::Merge {

// The merge game's own scene at 1280x720, opened at a level with a seed; the sounds it plays are kept.
class MergeSceneTest : public EngineTest {
 protected:
  // Listening starts before a level is loaded, so heard also holds the sounds of the opening.
  // OpenLevel doesn't empty it; a test clears it before the action it checks.
  MergeSceneTest() {
    Screen::SetSize(1280, 720);
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
    AudioSystem::Instance().OnSoundPlayed.Add(&SoundController::Instance(),
                                              [this](std::string_view name) { heard.emplace_back(name); });
  }

  void OpenLevel(int level, int seed) {
    // Seeded before the load, so that the draws made while the scene opens repeat too.
    Random::Seed(seed);
    MergeDataManager::Instance().SetMergeGameLevel(level);
    SceneManager::Instance().Load("MergeMinigame");
    RunSeconds(2);
    game = FindComponent<MergeGameController>();
    ASSERT_TRUE(game);
  }

  PlatformsManager& Board() const { return game->Platforms(); }

  Ref<MergeGameController> game;
  std::vector<std::string> heard;
};

}  // namespace MiniGames::Merge
