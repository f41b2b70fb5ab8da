#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/minigames/MergeSceneTest.h"
#include "game/minigames/merge/MergeBackground.h"

namespace MiniGames::Merge {
namespace {

class MergeBackdropTest : public MergeSceneTest {};

// From the first moment of a level, before the tower has risen, the nursery's wall has its roof, and above it the
// day's sky rather than a blank.
TEST_F(MergeBackdropTest, ALevelOpensOnTheRoofUnderTheDaysSky) {
  OpenLevel(2, 1);
  ASSERT_EQ(game->Platforms().Rises(), 0);
  const Ref<MergeBackgroundController> backdrop = FindComponent<MergeBackgroundController>();
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(backdrop->IsRoofSpawned());

  const Ref<GameObject> sky = game->MainCamera().Object().Find("Backdrop");
  ASSERT_TRUE(sky);
  for (const char* tag : {"_SkyTop", "_SkyBottom"}) {
    const std::optional<Vec4> color = sky->GetComponent<Renderer>()->Properties().FindValue(tag);
    ASSERT_TRUE(color) << tag;
    EXPECT_LT(color->r, 0.7f) << tag << " is not the day's blue";
    EXPECT_GT(color->b, 0.95f) << tag << " is not the day's blue";
  }
}

}  // namespace
}  // namespace MiniGames::Merge
