#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/files/TemporaryFolder.h"
#include "engine/scene/SceneManager.h"

// A fresh engine with the game's baked content and no window. A logged error fails the test unless it is taken.
class EngineTest : public testing::Test {
 protected:
  static constexpr float FRAME = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  // Instantiates a template written in YAML. Indentation that all its lines share does not matter.
  Ref<GameObject> Spawn(const std::string& yaml, const Placement& placement = {});
  template <class T>
  Ref<T> Spawn(const std::string& yaml, const Placement& placement = {}) {
    return Spawn(yaml, placement)->GetComponentInChildren<T>(Inactive::Include);
  }
  // Adds an asset, a template or a scene, as if content/ held it as path.yaml.
  void AddContent(const std::string& path, const std::string& yaml);

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // Shuts the engine down and starts another, as closing and opening the game does.
  void Restart();

  // The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors();

  // The player's files. They last through Restart.
  TemporaryFolder dataFolder;
  std::optional<Engine> engine;

 private:
  std::vector<std::string> errors;
  Log::Listener errorListener;
};
