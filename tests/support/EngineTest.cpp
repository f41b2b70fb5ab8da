/*
 * Starts an engine for each test, steps it by fixed frames and gathers the errors it logs. The
 * listener is in place before the first start, so errors during startup count too.
 */
#include "support/EngineTest.h"

#include "bake/yaml/Yaml.h"
#include "engine/assets/Content.h"
#include "engine/base/maths/Random.h"
#include "engine/platform/files/DataFolder.h"

EngineTest::EngineTest()
    : errorListener([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
      }) {
  Restart();
}

EngineTest::~EngineTest() {
  // Shut down before the check, so that errors logged on the way out also fail the test.
  engine.reset();
  EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Restart() {
  engine.reset();
  engine.emplace();
  // A fixed seed makes chance fall the same way in each run.
  Random::Seed(1);
  DataFolder::SetPath(dataFolder.Path());
  Content::Instance().Mount(std::filesystem::canonical("/proc/self/exe").parent_path() / "content");
}

Ref<GameObject> EngineTest::Spawn(const std::string& yaml, const Placement& placement) {
  Node document = ParseYaml(yaml, "test.yaml");
  if (!document.Find("name")) document.Set("name", "Object");
  return Instantiate(ReadAs<Asset<Template>>(document), placement);
}

void EngineTest::AddContent(const std::string& path, const std::string& yaml) {
  Content::Instance().AddDocument(path, ParseYaml(yaml, path + ".yaml"));
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->RunFrame(FRAME);
}

// Rounds to whole frames: 0.43 seconds are 25.8 frames, so 26 run.
void EngineTest::RunSeconds(float seconds) { RunFrames(Math::RoundToInt(seconds / FRAME)); }

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors, {}); }
