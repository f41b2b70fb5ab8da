#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/minigames/flying/level/FlyingGameLevel.h"
#include "game/minigames/flying/level/FlyingGameObjects.h"
#include "game/minigames/flying/level/ItemsPool.h"
#include "game/minigames/flying/view/FlyingBackgroundController.h"
#include "game/minigames/flying/view/FlyingGameCamera.h"
#include "support/EngineTest.h"

namespace {

using namespace MiniGames::Flying;

// A level runner with the game's own things in its pools, and a camera whose shape the test changes.
class FlyingLevelTest : public EngineTest {
 protected:
  FlyingLevelTest() {
    AddContent("test/flying/level",
               "type: FlyingGameLevelData\nlevelIndex: 0\nlevelType: Ocean\nspeed: 4\nrequiredCollectables: 2\n"
               "collectables: [[0, 0], [4, 1], [8, -1], [30, 0], [60, 2]]\nobstacles: [[20, 2.3]]\n");
    std::string list = "type: FlyingGameLevelsListData\nareaLevels:\n  Ocean: [test/flying/level]\n";
    for (const char* island : {"Desert", "Forest", "Candy"}) {
      AddContent(std::string("test/flying/") + island, std::string("type: FlyingGameLevelData\nlevelType: ") + island);
      list += std::string("  ") + island + ": [test/flying/" + island + "]\n";
    }
    AddContent("test/flying/levels", list);
    camera = Spawn<FlyingGameCamera>(R"(
name: Camera
position: [0, 0, -10]
Camera: {size: 4.31}
FlyingGameCamera: {gameCamera: .}
)");
    level = Spawn<FlyingGameLevel>(R"(
name: Level
FlyingGameLevel:
  levelsData: test/flying/levels
  collectablesPool: Balloons
  coinsPool: Coins
  magnetsPool: Magnets
  powerUpsPool: Boosts
  shieldPool: Shields
  obstaclesPool: Clouds
  windZonePool: Winds
  balloonDropObstaclePool: RainClouds
  coinParticles: CoinParticles
children:
  - {name: Balloons, CollectablesPool: minigames/flying/objects/Balloon}
  - {name: Coins, CoinsPool: minigames/flying/objects/Coin}
  - {name: Boosts, PowerUpsPool: minigames/flying/objects/Boost}
  - {name: Shields, ShieldsPool: minigames/flying/objects/Shield}
  - {name: Magnets, MagnetsPool: minigames/flying/objects/Magnet}
  - {name: Clouds, ObstaclesPool: minigames/flying/objects/Cloud}
  - {name: Winds, WindZonePool: minigames/flying/objects/Wind}
  - {name: RainClouds, BalloonDropObstaclePool: minigames/flying/objects/RainCloud}
  - {name: CoinParticles}
)");
    camera->Init();
    level->InitData(*level->TrySelectLevel(LevelType::Ocean, 0));
  }

  // As the parrot flies, a little each frame.
  void Fly(float distance) {
    for (float flown = 0; flown < distance; flown += STEP) level->UpdateLevel(STEP, 0);
  }
  static constexpr float STEP = 0.1f;

  int Balloons() const { return static_cast<int>(level->Collectables().ActiveObjects().size()); }
  int Waiting() const { return static_cast<int>(level->Collectables().PendingPositions().size()); }

  Ref<FlyingGameCamera> camera;
  Ref<FlyingGameLevel> level;
};

TEST_F(FlyingLevelTest, ThingsComeIntoTheWindowInTheirOrderAndTheEndComesOnce) {
  level->OnAspectChange(*camera, 0, 0);
  // The level starts just right of the screen; what lies beyond the window waits, and the last balloon sets the end.
  const auto [left, right] = camera->GetVisibleWidthMinMax();
  EXPECT_NEAR(level->Object().Position().x, right + 1, 1e-4);
  EXPECT_GE(Balloons(), 1);
  EXPECT_EQ(Balloons() + Waiting(), 5);
  EXPECT_NEAR(level->EndLevelX(), 60 + 10.5f + level->Object().Position().x, 1e-3);
  int ends = 0;
  level->OnLevelFinnished.Add(level.Get(), [&ends] { ++ends; });
  Fly(40);
  EXPECT_EQ(Waiting(), 1);
  EXPECT_EQ(level->Collectables().ActiveObjects().back()->Object().Position().y, 0);  // the balloon at 30
  Fly(level->EndLevelX());
  level->UpdateLevel(5, 0);
  EXPECT_EQ(level->Progress(), 1);
  EXPECT_TRUE(level->Finished());
  EXPECT_EQ(ends, 1);
}

// A resize during a run moves only the window: what is in view is not placed a second time.
TEST_F(FlyingLevelTest, AChangeOfShapeInMidRunPlacesNothingTwice) {
  level->OnAspectChange(*camera, 0, 0);
  const float end = level->EndLevelX();
  Fly(2);
  const int before = Balloons();
  const int waiting = Waiting();
  camera->Object().GetComponent<Camera>()->SetOrthographicSize(6);
  camera->OnCameraAspectChange();
  level->OnAspectChange(*camera, 0, 0);
  EXPECT_EQ(Balloons(), before);
  EXPECT_EQ(Waiting(), waiting);
  EXPECT_EQ(level->EndLevelX(), end);
}

TEST_F(FlyingLevelTest, BalloonsSpawnedOnceTheMeterIsFullAreCoins) {
  level->OnAspectChange(*camera, 0, 0);
  const Ref<FlyingGameObjectBase> inView = level->Collectables().ActiveObjects().front();
  level->ToggleCoinSpawn(true);
  Fly(0.5f);
  EXPECT_EQ(inView->Type(), ItemsType::Collectable);
  Fly(28);
  const auto& balloons = level->Collectables().ActiveObjects();
  ASSERT_FALSE(balloons.empty());
  EXPECT_EQ(balloons.back()->Type(), ItemsType::Coin);
}

TEST_F(FlyingLevelTest, LevelsThatCannotBeFlownAreRefused) {
  AddContent("test/flying/bad", "type: FlyingGameLevelData\nspeed: 4\ncollectables: [[4, 0], [2, 0]]\n");
  EXPECT_THROW(Resources::Load<FlyingGameLevelData>("test/flying/bad"), BadContent);
  AddContent("test/flying/high", "type: FlyingGameLevelData\nspeed: 4\ncoins: [[4, 3]]\n");
  EXPECT_THROW(Resources::Load<FlyingGameLevelData>("test/flying/high"), BadContent);
  // A run must always find a level on each island.
  AddContent("test/flying/short", "type: FlyingGameLevelsListData\nareaLevels: {Ocean: [test/flying/level]}\n");
  EXPECT_THROW(Resources::Load<FlyingGameLevelsListData>("test/flying/short"), BadContent);
}

}  // namespace

namespace {

// Every layer, the slowest too, still fills the screen when the level and the flight out have scrolled by.
TEST_F(FlyingLevelTest, EveryLayerCoversTheScreenToTheEnd) {
  const Ref<FlyingBackgroundController> background = Spawn<FlyingBackgroundController>(R"(
name: Background
FlyingBackgroundController: {parallaxSpeed: 1, ground: Ground, sky: Sky, layers: [[Far, Far, 0.12], [Near, Near, 0.75]]}
children: [{name: Ground, SpriteRenderer: }, {name: Sky, SpriteRenderer: }, {name: Far}, {name: Near}]
)");
  // Short stretches, so that none reaches far past where the filling stops.
  AddContent("test/flying/chunk", "name: Chunk");
  AddContent("test/flying/stage",
             "type: FlyingGameStageBackgroundData\nground: minigames/flying/backgrounds/ocean#ground\n"
             "sky: minigames/flying/backgrounds/ocean#sky\nbackgroundChunks:\n"
             "  - {layers: [test/flying/chunk, test/flying/chunk], endX: 1}\n"
             "  - {layers: [test/flying/chunk, test/flying/chunk], endX: 1}\n");
  const auto stage = Resources::Load<FlyingGameStageBackgroundData>("test/flying/stage");
  background->Init(camera->GetScreenSide(), *stage, LevelType::Ocean);
  background->OnAspectChangeUpdateOffsets(*camera);
  background->OnAspectChange(*stage, *camera, 250, 0.05f);
  background->UpdateExtension(1);
  const float screenRight = camera->GetVisibleWidthMinMax().second;
  for (const auto& layer : background->Layers()) {
    float reach = -Math::INFINITE;
    for (const Ref<GameObject>& scenery : layer.LayerParent().Children())
      reach = std::max(reach, scenery->Position().x + 1 * layer.LayerParent().WorldScale().x);
    EXPECT_GE(reach, screenRight) << layer.name;
  }
}

// A wider screen shows less of the sky's height; the ground keeps the same band along the bottom edge all the same.
TEST_F(FlyingLevelTest, TheGroundShowsAsMuchOfItselfAtEveryShape) {
  // As in the scene, the ground rides with the camera.
  const Ref<GameObject> stage = Spawn(R"(
name: Stage
children:
  - name: View
    position: [0, 0, -10]
    Camera: {size: 4.31}
    FlyingGameCamera: {gameCamera: .}
    children: [{name: Ground, position: [0, -3.35, 40], SpriteRenderer: }, {name: Sky, SpriteRenderer: }]
  - {name: Background, FlyingBackgroundController: {ground: /View/Ground, sky: /View/Sky, layers: []}}
)");
  const Ref<FlyingGameCamera> view = stage->Find("View")->GetComponent<FlyingGameCamera>();
  const Ref<FlyingBackgroundController> background =
      stage->Find("Background")->GetComponent<FlyingBackgroundController>();
  const Ref<GameObject> ground = stage->Find("View/Ground");
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
    Screen::SetSize(width, height);
    view->OnCameraAspectChange();
    background->OnAspectChangeUpdateOffsets(*view);
    EXPECT_NEAR(ground->Position().y - (view->Object().Position().y - view->HalfHeight()), 0.96f, 0.01f) << width;
  }
}

// A cloud that its pool hands out again bumps as a fresh one does: five collision sounds in each of its lives.
TEST_F(FlyingLevelTest, ACloudMetAgainBumpsAsOftenAsAFreshOne) {
  Spawn("template: audio/players");
  std::vector<std::string> heard;
  AudioSystem::Instance().OnSoundPlayed.Add(level.Get(), [&heard](std::string_view name) { heard.emplace_back(name); });
  const Ref<FlyingGameObstacle> cloud = Spawn<FlyingGameObstacle>("template: minigames/flying/objects/Cloud");
  for (int life = 1; life <= 2; ++life) {
    heard.clear();
    cloud->OnHit();
    cloud->TriggerObstacle(true);
    RunSeconds(2);
    EXPECT_EQ(std::ranges::count_if(heard, [](const std::string& name) { return name.find("CloudBump") != name.npos; }),
              5)
        << "life " << life;
    cloud->Reset();
  }
  AudioSystem::Instance().OnSoundPlayed.Remove(level.Get());
}

// In the bonus run every balloon glows; a caught balloon leaves no glow behind in the sky.
TEST_F(FlyingLevelTest, ACaughtBalloonTakesItsGlowAlong) {
  const Ref<FlyingGameCollectable> balloon = Spawn<FlyingGameCollectable>("template: minigames/flying/objects/Balloon");
  balloon->EnableGlow();
  const auto shown = [&balloon] {
    return std::ranges::count_if(
        balloon->Object().GetComponentsInChildren<SpriteRenderer>(Inactive::Include),
        [](const Ref<SpriteRenderer>& sprite) { return sprite->Object().IsActiveInHierarchy(); });
  };
  EXPECT_EQ(shown(), 2) << "the balloon and its glow";
  balloon->OnHit();
  EXPECT_EQ(shown(), 0);
  balloon->Reset();
  EXPECT_EQ(shown(), 2) << "the glow stays for the whole run";
}

}  // namespace
