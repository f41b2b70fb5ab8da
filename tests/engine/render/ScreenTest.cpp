#include "StageTest.h"

namespace {

using ScreenTest = StageTest;

// The window keeps what it was last given and is given again only what has changed, so after every frame its picture
// must be the one that painting everything anew would give.
TEST_F(ScreenTest, TheKeptPictureIsAlwaysTheWholeFrame) {
  Graphics::SetDrawsScreen(true);
  const Ref<GameObject> walker = Squares(R"({position: [-3, -3], SpriteRenderer: {color: "#FF0000", alpha: 0.7}})");
  const Ref<GameObject> still = Squares(R"({position: [3, 3], SpriteRenderer: {color: "#00FF00"}})");
  const Ref<GameObject> cover = Squares(R"({position: [0, 0], scale: 2, SpriteRenderer: {order: 1, alpha: 0.5}})");
  const std::vector<std::function<void()>> changes = {
      [] {},
      [&] {
        walker->SetPosition({-2.5f, -3, 0});
      },
      [&] {
        walker->SetPosition({-1, -0.5f, 0});
      },  // under the cover
      [&] { still->GetComponent<SpriteRenderer>()->SetColor(BLUE); },
      [&] { cover->GetComponent<SpriteRenderer>()->SetEnabled(false); },
      [&] {
        walker->SetPosition({4, -4, 0});
      },
      [&] { cover->GetComponent<SpriteRenderer>()->SetEnabled(true); },
      [&] { Screen::SetSize(120, 80); },
      [&] {
        walker->SetPosition({0, 4, 0});
      },
      [] {},
  };
  for (size_t step = 0; step < changes.size(); ++step) {
    changes[step]();
    RunFrames();
    const Bitmap whole = Graphics::Screenshot();
    const Bitmap kept = Graphics::ScreenBuffer();
    ASSERT_EQ(kept.Width(), whole.Width());
    ASSERT_EQ(kept.Height(), whole.Height());
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y) {
      for (int x = 0; x < whole.Width(); ++x) {
        const Color32 a = whole.At(x, y), b = kept.At(x, y);
        differing += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    EXPECT_EQ(differing, 0) << "after change " << step;
  }
}

}  // namespace
