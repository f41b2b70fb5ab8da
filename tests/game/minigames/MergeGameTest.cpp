/*
 * Checks the rules of the merge game by calling them directly with small tables of numbers,
 * without opening the scene. Two tests differ: the first loads the real game table from the
 * resources, and the last spawns a creature and listens to the sounds it makes. The expected
 * numbers depend on one another, as the order of the kinds gives the goals, the goals give the
 * steps of a level, and the collapse loops and the height of the climb together give the shakes of
 * a cloud.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "game/core/audio/SoundController.h"
#include "game/minigames/merge/MergeGameController.h"
#include "game/minigames/merge/MergeGameData.h"
#include "game/minigames/merge/PlatformsManager.h"
#include "support/EngineTest.h"

namespace MiniGames::Merge {
namespace {

using enum AnimalTypes;

// Goals are positions in this list, counted from 0: FluffyDragonfly is 3, CandyFluff 4, Moon 6 and
// Space 7. Moving a kind changes the expected weights below.
const std::vector<AnimalTypes> ORDER = {ZizuvIdidu, StrawberryFluff, FluffyDeer, FluffyDragonfly,
                                        CandyFluff, Butterfly,       Moon,       Space};

class MergeGameTest : public EngineTest {};

TEST_F(MergeGameTest, TheTableOfTheGameHasSevenLevelsThatClimbToHigherKinds) {
  const Asset<MergeGameData> data = Resources::Load<MergeGameData>("minigames/merge/game");
  ASSERT_EQ(data->LevelsData().size(), 7u);
  EXPECT_EQ(data->AnimalsOrderIndexOf(data->LevelsData()[0].AnimalType()), 3);
  EXPECT_EQ(data->LevelsData()[0].CollapsingPlatformLoopCount(), 0);
  EXPECT_EQ(data->LevelsData()[0].NextSpawnedTypeModifier(), 2);
  // Starts at the first level's goal, so the second level may repeat that goal but not fall below
  // it.
  int last = 3;
  for (size_t i = 1; i < data->LevelsData().size(); ++i) {
    const MergeLevelData& level = data->LevelsData()[i];
    const int target = data->AnimalsOrderIndexOf(level.AnimalType());
    EXPECT_GE(target, last) << i;
    last = target;
    EXPECT_GE(level.CollapsingPlatformLoopCount(), 3) << i;
    // The climb is divided by the loops less 2, so it must be at least that high or the step
    // between two shake counts would be 0. With 6 loops it must reach 4.
    EXPECT_GE(data->MaxCameraHeight(), level.CollapsingPlatformLoopCount() - 2) << i;
  }
  EXPECT_EQ(last, 6);
  // A kind that the order lacks gives -1 and not a valid position.
  EXPECT_EQ(data->AnimalsOrderIndexOf(Parrot), -1);
}

TEST_F(MergeGameTest, TheCheckRefusesTablesThatTheGameCannotPlay) {
  // A playable table has to pass first; otherwise a check that refused everything would satisfy
  // the cases below.
  const std::vector<MergeLevelData> levels = {{.animalType = FluffyDragonfly},
                                              {.animalType = Moon, .collapsingPlatformLoops = 6}};
  const MergeLevelData endless{.collapsingPlatformLoops = 5};
  EXPECT_EQ(MergeGameData::Fault(ORDER, levels, endless, 12), std::nullopt);
  // The defaults fill in what a case leaves out, so a case names just the members it spoils. The
  // low climb needs two of them: 9 loops less 2 is 7, above its height of 6.
  struct Case {
    const char* fault;
    std::vector<AnimalTypes> order = ORDER;
    std::vector<MergeLevelData> levels = {{.animalType = FluffyDragonfly}};
    MergeLevelData endless;
    int maxCameraHeight = 12;
  };
  const std::vector<Case> cases = {
      {.fault = "a goal outside the order", .levels = {{.animalType = Parrot}}},
      {.fault = "collapse loops of 2", .levels = {{.animalType = Moon, .collapsingPlatformLoops = 2}}},
      {.fault = "endless loops of 2", .endless = {.collapsingPlatformLoops = 2}},
      {.fault = "a climb lower than the loops less 2",
       .levels = {{.animalType = Moon, .collapsingPlatformLoops = 9}},
       .maxCameraHeight = 6},
      {.fault = "no level", .levels = {}},
      {.fault = "an order without the tutorial's kinds", .order = {ZizuvIdidu, FluffyDeer, StrawberryFluff, Moon}},
      {.fault = "a short order", .order = {ZizuvIdidu, StrawberryFluff, FluffyDeer}},
  };
  // The fault is a label for the failure message. A case passes on any refusal, whatever its text.
  for (const Case& c : cases)
    EXPECT_NE(MergeGameData::Fault(c.order, c.levels, c.endless, c.maxCameraHeight), std::nullopt) << c.fault;
}

// The step is the highest climb divided by the loops less 2, in whole numbers, and the height
// divided by the step is taken off the loops. For 6 loops and 12 high the step is 12 / 4 = 3, so a
// cloud from height 6 shakes 6 - 2 = 4 times. Loops of 0 or less give -1.
TEST_F(MergeGameTest, ACloudShakesFewerTimesTheHigherItCameAndNeverDividesByNothing) {
  struct Case {
    int loops, maxHeight, spawnHeight, shakes;
  };
  const std::vector<Case> cases = {
      {6, 12, 0, 6},  {6, 12, 6, 4},   {6, 12, 11, 3},  // a step of 3: 11 / 3 rounds to 4, and 3 is the fewest
      {0, 12, 5, -1}, {-2, 12, 0, -1},                  // for ever
      {2, 12, 0, 3},  {2, 40, 30, 3},                   // no step between the heights: as many as the loops, or 3
      {8, 5, 0, 8},   {9, 3, 2, 9},                     // a climb lower than the loops less 2
      {7, 10, 5, 5},                                    // 5 / 2 = 2.5 rounds to the even 2
  };
  for (const Case& c : cases)
    EXPECT_EQ(MergePlatform::ShakeLoopsCount(c.loops, c.maxHeight, c.spawnHeight), c.shakes)
        << c.loops << " loops, " << c.maxHeight << " high, spawned at " << c.spawnHeight;
}

// The second kind in the order is worth two of the first, the third four, and so on. Goal 4 at
// modifier 2 takes 16 hatches and 15 merges, 31 steps. Goal 5 takes 47, less than the 63 that
// hatching the first kind alone would need. Goals of 0 and below still give 1 step.
TEST_F(MergeGameTest, ALevelTakesOneStepForEachHatchAndEachMerge) {
  struct Case {
    int target;
    float modifier;
    float steps;
  };
  // At 2 the eggs hatch the first kind until the highest creature is the fourth: 8 hatches and 7 merges to it.
  const std::vector<Case> cases = {{3, 2, 15}, {4, 2, 31}, {5, 2, 47}, {6, 2, 79},
                                   {4, 1, 15}, {3, 0, 15}, {0, 2, 1},  {-1, 2, 1}};
  for (const Case& c : cases) {
    // The call writes the weights into this map, so a fresh one keeps the cases apart.
    std::map<AnimalTypes, float> weights;
    EXPECT_EQ(MergeGameController::TotalSteps(ORDER, c.target, c.modifier, weights), c.steps) << c.target;
  }
  std::map<AnimalTypes, float> weights;
  MergeGameController::TotalSteps(ORDER, 4, 2, weights);
  // The weights double up to the goal itself and stop there: at goal 4 CandyFluff has 16, and
  // Butterfly has no entry.
  const std::map<AnimalTypes, float> expected = {
      {ZizuvIdidu, 1}, {StrawberryFluff, 2}, {FluffyDeer, 4}, {FluffyDragonfly, 8}, {CandyFluff, 16}};
  EXPECT_EQ(weights, expected);
}

TEST_F(MergeGameTest, TheCameraFitsTheScreensShapeAndADamagedLevelIsTheTutorial) {
  EXPECT_EQ(MergeGameController::CameraSizeFor(16.f / 9), 5.82f);
  EXPECT_EQ(MergeGameController::CameraSizeFor(2.37f), 5.82f);
  EXPECT_EQ(MergeGameController::CameraSizeFor(4.f / 3), 8.f);
  EXPECT_EQ(MergeGameController::CameraSizeFor(1.2f), 8.4f);
  // Just below a width of 1.2 heights there is no size at all, so a caller has to handle the empty
  // result.
  EXPECT_EQ(MergeGameController::CameraSizeFor(1.19f), std::nullopt);
  EXPECT_EQ(MergeGameController::LevelToPlay(-1), 0);
  EXPECT_EQ(MergeGameController::LevelToPlay(4), 4);
  // A number above the table's seven levels is passed on unchanged; a negative one becomes 0.
  EXPECT_EQ(MergeGameController::LevelToPlay(99), 99);
}

// A range includes its start and leaves out its end. The two colours together cover 0 to 9, enough
// for a climb of 10, while a climb of 11 lacks height 10. Starting the second colour at 5 opens a
// gap at 4.
TEST_F(MergeGameTest, EveryHeightOfTheClimbNeedsAColour) {
  std::vector<PlatformColor> colors(2);
  colors[0].heightRanges = {{0, 4}, {8, 10}};
  colors[1].heightRanges = {{4, 8}};
  EXPECT_EQ(PlatformsManager::FirstUncoveredHeight(colors, 10), std::nullopt);
  EXPECT_EQ(PlatformsManager::FirstUncoveredHeight(colors, 11), 10);
  colors[1].heightRanges = {{5, 8}};
  EXPECT_EQ(PlatformsManager::FirstUncoveredHeight(colors, 10), 4);
  EXPECT_EQ(PlatformsManager::FirstUncoveredHeight({}, 1), 0);
}

// A creature keeps one voice: an unforced sound waits for it to be over, a forced one cuts it short.
TEST_F(MergeGameTest, ACreatureSpeaksOverItselfOnlyWhenForced) {
  Spawn("template: audio/players");
  const Ref<MergeAnimal> animal = Spawn<MergeAnimal>("template: minigames/merge/Platform");
  ASSERT_TRUE(animal);
  std::vector<std::string> heard;
  // Each sound is reported by its kind and by its clip: the kinds are kept.
  AudioSystem::Instance().OnSoundPlayed.Add(animal.Get(), [&](std::string_view name) {
    if (name.find('#') == std::string_view::npos) heard.emplace_back(name);
  });
  animal->PlayAnimalSound(AnimalSounds::AnimalSleeping, false);
  animal->PlayAnimalSound(AnimalSounds::AnimalPickup, false);
  EXPECT_EQ(heard.size(), 1u);
  animal->PlayAnimalSound(AnimalSounds::AnimalDrop, true);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_THAT(heard.back(), testing::Eq("AnimalDrop"));
  // Lets the forced sound run out, so that the next unforced one is heard.
  RunSeconds(4);
  animal->PlayAnimalSound(AnimalSounds::AnimalPickup, false);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_THAT(heard.back(), testing::Eq("AnimalPickup"));
}

}  // namespace
}  // namespace MiniGames::Merge
