#include "StageTest.h"

namespace {

class ScreenTest : public StageTest {
 protected:
  // The picture the window keeps must be the one that painting everything anew would give.
  static void ExpectKeptIsWhole(size_t step) {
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
};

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
    ExpectKeptIsWhole(step);
  }
}

// Once what moves has stayed in front of the rest for a while, the picture of what lies behind it is kept and only
// what is in front of that is painted over it, until something behind changes too.
TEST_F(ScreenTest, WhatIsKeptBehindTheMovingThingsStaysTrue) {
  Graphics::SetDrawsScreen(true);
  Squares(R"({scale: 4, SpriteRenderer: {order: -2, color: "#336699"}})");
  const Ref<GameObject> glow = Squares(
      R"({position: [1, 1], scale: 2, SpriteRenderer: {order: -1, color: "#FF8800", alpha: 0.6,
          material: {blend: Additive}}})");
  const Ref<GameObject> breather = Squares(R"({position: [-1, -1], SpriteRenderer: {color: "#FF0000", alpha: 0.7}})");
  Squares(R"({scale: 1.5, SpriteRenderer: {order: 1, alpha: 0.5, material: {blend: Multiply}}})");
  for (int frame = 0; frame < 60; ++frame) {
    breather->SetPosition({-1 + 0.1f * static_cast<float>(frame % 7), -1 + 0.1f * static_cast<float>(frame % 5), 0});
    if (frame == 25) glow->GetComponent<SpriteRenderer>()->SetColor(GREEN);
    if (frame == 40) glow->SetPosition({0.5f, 1, 0});
    if (frame == 50) breather->GetComponent<SpriteRenderer>()->SetEnabled(false);
    RunFrames();
    ExpectKeptIsWhole(frame);
  }
}

// With a second camera drawing after the first, a box that begins as a copy of the kept picture goes on with the rest
// of the first camera's batches, whatever the second draws: once it drew fewer batches than the first keeps, the rest
// was left out, and what moved in front of the kept picture was gone from the window until it moved again.
TEST_F(ScreenTest, WhatIsKeptBehindStaysTrueUnderALaterCamera) {
  Graphics::SetDrawsScreen(true);
  camera->SetLayers(LayerMask::Of({Layer::DEFAULT}));
  Spawn<Camera>("{position: [0, 0, -10], Camera: {size: 5, depth: 1, clears: false, layers: [UI]}}");
  Squares(R"({scale: 4, SpriteRenderer: {order: -2, color: "#336699"}})");
  Squares(R"({position: [1, 1], scale: 2, SpriteRenderer: {order: -1, color: "#FF8800", alpha: 0.6,
              material: {blend: Additive}}})");
  const Ref<GameObject> breather = Squares(R"({position: [-1, -1], SpriteRenderer: {color: "#FF0000", alpha: 0.7}})");
  Squares(R"({position: [4, 4], layer: UI, SpriteRenderer: {color: "#00FF00"}})");
  for (int frame = 0; frame < 40; ++frame) {
    breather->SetPosition({-1 + 0.1f * static_cast<float>(frame % 7), -1 + 0.1f * static_cast<float>(frame % 5), 0});
    RunFrames();
    ExpectKeptIsWhole(frame);
  }
}

}  // namespace
