#include "engine/render/frame/ScreenDamage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/textures/Texture.h"

namespace {

using PixelBox = ScreenDamage::PixelBox;

// A screen of 200 x 100 pixels with two quads of 10 x 10, one batch each.
class ScreenDamageTest : public testing::Test {
 protected:
  // The signature stands for its texture and material.
  struct Quad {
    Vec2 corner;
    std::string signature;
    Color32 color{255, 255, 255, 255};
  };

  std::vector<PixelBox> Frame(const std::vector<Quad>& quads, Vec2 screen = {200, 100}) {
    DrawList list;
    list.Reset(View::OfPixels(screen));
    std::vector<ScreenDamage::Signature> signatures;
    for (const Quad& quad : quads) {
      // Each its own texture, so that no two batches join.
      list.AddQuad({.texture = textures[signatures.size()].Get()}, Mat4(1), {quad.corner.x, quad.corner.y, 10, 10},
                   {0, 0, 1, 1}, quad.color);
      signatures.push_back(quad.signature);
    }
    damage.Begin(glm::ivec2(screen));
    damage.Add(list, signatures, "black", std::vector<bool>(quads.size(), mayLieBehind));
    return damage.Finish();
  }

  bool mayLieBehind = true;

  std::vector<Asset<Texture>> textures{Texture::Create(1, 1), Texture::Create(1, 1), Texture::Create(1, 1)};
  ScreenDamage damage;
  const std::vector<Quad> still{{{20, 20}, "a"}, {{150, 50}, "b"}};
};

// The expected box, or one that is a pixel larger on a side, as rounding may have it.
testing::Matcher<PixelBox> Around(PixelBox box) {
  return testing::AllOf(testing::Field(&PixelBox::x, testing::AllOf(testing::Ge(box.x - 1), testing::Le(box.x))),
                        testing::Field(&PixelBox::y, testing::AllOf(testing::Ge(box.y - 1), testing::Le(box.y))),
                        testing::Field(&PixelBox::z, testing::AllOf(testing::Ge(box.z), testing::Le(box.z + 1))),
                        testing::Field(&PixelBox::w, testing::AllOf(testing::Ge(box.w), testing::Le(box.w + 1))));
}

TEST_F(ScreenDamageTest, OnlyWhatMovedOrChangedIsPaintedAgain) {
  EXPECT_THAT(Frame(still), testing::ElementsAre(PixelBox(0, 0, 200, 100))) << "the first frame";
  EXPECT_THAT(Frame(still), testing::IsEmpty());

  // Where it was and where it is, with a pixel to spare; the other quad is left alone.
  const Quad moved{{24, 20}, "a"};
  EXPECT_THAT(Frame({moved, still[1]}), testing::ElementsAre(Around({19, 19, 35, 31})));
  EXPECT_THAT(Frame({moved, still[1]}), testing::IsEmpty());
  EXPECT_THAT(Frame({moved, {{150, 50}, "b", {255, 0, 0, 255}}}), testing::ElementsAre(Around({149, 49, 161, 61})));
  EXPECT_THAT(Frame({moved, {{150, 50}, "b tinted", {255, 0, 0, 255}}}),
              testing::ElementsAre(Around({149, 49, 161, 61})))
      << "the same triangles with other settings";

  // Far apart, both changed: two boxes, not one across the screen.
  EXPECT_THAT(Frame(still), testing::UnorderedElementsAre(Around({19, 19, 35, 31}), Around({149, 49, 161, 61})));
}

// A quad that creeps along is painted again once it has gone a quarter of a pixel from where it was painted, and until
// then drawn where it was.
TEST_F(ScreenDamageTest, WhatMovesLessThanAPixelWaitsUntilItsMovesAddUp) {
  Frame(still);
  const auto heldAt = [&] {
    std::vector<float> lefts;
    for (const ScreenDamage::Held& run : damage.HeldRuns()) lefts.push_back(run.corners[0].position.x);
    return lefts;
  };
  EXPECT_THAT(Frame({{{20.1f, 20}, "a"}, still[1]}), testing::IsEmpty());
  EXPECT_THAT(heldAt(), testing::ElementsAre(20));
  EXPECT_THAT(Frame({{{20.2f, 20}, "a"}, still[1]}), testing::IsEmpty())
      << "from where it was painted, not the last frame";
  EXPECT_THAT(heldAt(), testing::ElementsAre(20));
  EXPECT_THAT(Frame({{{20.3f, 20}, "a"}, still[1]}), testing::ElementsAre(Around({19, 19, 32, 31})));
  EXPECT_THAT(heldAt(), testing::IsEmpty());
  EXPECT_THAT(Frame({{{20.3f, 20}, "a"}, still[1]}), testing::IsEmpty());

  // Anything else that changes with it is painted at once.
  EXPECT_THAT(Frame({{{20.4f, 20}, "a", {255, 0, 0, 255}}, still[1]}), testing::ElementsAre(Around({19, 19, 32, 31})));
  EXPECT_THAT(heldAt(), testing::IsEmpty());
  EXPECT_THAT(Frame({{{20.4f, 20}, "a", {255, 0, 0, 255}}, {{150.1f, 50}, "b"}}), testing::IsEmpty());
  EXPECT_THAT(heldAt(), testing::ElementsAre(150));
  EXPECT_THAT(Frame({{{20.4f, 20}, "a", {255, 0, 0, 255}}, {{150.1f, 50}, "b"}}, {300, 100}),
              testing::ElementsAre(PixelBox(0, 0, 300, 100)))
      << "a whole screen paints everything where it is";
  EXPECT_THAT(heldAt(), testing::IsEmpty());
}

// Two quads drawn together, one creeping by less than a quarter of a pixel and the other fading in where it stands:
// the one that fades is painted at once, not held back with the one that creeps.
TEST_F(ScreenDamageTest, WhatChangesInPlaceIsNotHeldWithWhatCreepsBesideIt) {
  const auto frame = [&](float left, uint8_t alpha) {
    DrawList list;
    list.Reset(View::OfPixels({200, 100}));
    list.AddQuad({.texture = textures[0].Get()}, Mat4(1), {left, 20, 10, 10}, {0, 0, 1, 1}, {255, 255, 255, 255});
    list.AddQuad({.texture = textures[0].Get()}, Mat4(1), {150, 50, 10, 10}, {0, 0, 1, 1}, {255, 255, 255, alpha});
    EXPECT_EQ(list.Batches().size(), 1u) << "drawn together";
    damage.Begin({200, 100});
    damage.Add(list, {"a"}, "black", {true});
    return damage.Finish();
  };
  const auto covering = [](PixelBox inner) {
    return testing::Contains(testing::Truly([inner](PixelBox box) {
      return box.x <= inner.x && box.y <= inner.y && box.z >= inner.z && box.w >= inner.w;
    }));
  };
  frame(20, 0);
  EXPECT_THAT(frame(20, 0), testing::IsEmpty());
  EXPECT_THAT(frame(20.1f, 100), covering({150, 50, 160, 60}));
  EXPECT_THAT(damage.HeldRuns(), testing::IsEmpty());
  EXPECT_THAT(frame(20.1f, 200), covering({150, 50, 160, 60})) << "alone, it is painted as it fades";
  EXPECT_THAT(frame(20.2f, 200), testing::IsEmpty()) << "the creeping one alone still waits";
  EXPECT_THAT(damage.HeldRuns(), testing::SizeIs(1));
}

TEST_F(ScreenDamageTest, WhatComesOrGoesIsPaintedWhereItIsOrWas) {
  Frame(still);
  const Quad between{{80, 40}, "x"};
  EXPECT_THAT(Frame({still[0], between, still[1]}), testing::ElementsAre(Around({79, 39, 91, 51})));
  EXPECT_THAT(Frame({still[0], still[1]}), testing::ElementsAre(Around({79, 39, 91, 51})));
  EXPECT_THAT(Frame({still[0]}), testing::ElementsAre(Around({149, 49, 161, 61})));
}

TEST_F(ScreenDamageTest, TheWholeScreenWhenTheViewChangesOrAPictureIsSentAnew) {
  Frame(still);
  EXPECT_THAT(Frame(still, {300, 100}), testing::ElementsAre(PixelBox(0, 0, 300, 100)));
  Frame(still);
  damage.Begin({200, 100});
  DrawList panned;
  panned.Reset(
      {.worldToClip = glm::translate(View::OfPixels({200, 100}).worldToClip, {1, 0, 0}), .pixelSize = {200, 100}});
  damage.Add(panned, {}, "black");
  EXPECT_THAT(damage.Finish(), testing::ElementsAre(PixelBox(0, 0, 200, 100)));

  Frame(still);
  Frame(still);
  damage.Begin({200, 100});
  damage.MarkAll();
  EXPECT_THAT(damage.Finish(), testing::ElementsAre(PixelBox(0, 0, 200, 100)));
}

TEST_F(ScreenDamageTest, ManyChangesMakeFewBoxesThatDoNotOverlap) {
  std::vector<Quad> many, moved;
  textures.resize(20);
  for (int i = 0; i < 20; ++i) {
    textures[i] = Texture::Create(1, 1);
    many.push_back({{static_cast<float>(i * 10 % 190), static_cast<float>(i * 37 % 90)}, std::to_string(i)});
    moved.push_back({many.back().corner + Vec2(3, 1), many.back().signature});
  }
  Frame(many);
  const std::vector<PixelBox> boxes = Frame(moved);
  EXPECT_LE(boxes.size(), static_cast<size_t>(ScreenDamage::MOST_BOXES));
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const bool apart =
          boxes[i].z < boxes[j].x || boxes[j].z < boxes[i].x || boxes[i].w < boxes[j].y || boxes[j].w < boxes[i].y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  for (const Quad& quad : moved) {
    const glm::ivec2 corner(quad.corner);
    EXPECT_TRUE(std::ranges::any_of(boxes,
                                    [&](PixelBox box) {
                                      return box.x <= corner.x && box.y <= corner.y && box.z >= corner.x + 10 &&
                                             box.w >= corner.y + 10;
                                    }))
        << corner.x << "," << corner.y;
  }
}

// A quad that moves over one that stands still: once its box has stayed about the same for a while, the still one is
// kept behind it, until it changes.
TEST_F(ScreenDamageTest, WhatStaysBehindAMovingThingIsKeptWhileItStaysTheSame) {
  const auto frames = [&](int count, const Quad& back, bool ends) {
    for (int frame = 0; frame < count; ++frame) {
      const std::vector<PixelBox> boxes = Frame({back, {{22.f + static_cast<float>(frame % 2), 22}, "front"}});
      ASSERT_EQ(boxes.size(), 1u);
      ASSERT_EQ(damage.Starts().size(), 1u);
      if (ends && frame == count - 1) return;
      EXPECT_EQ(damage.Starts()[0], std::nullopt) << frame;
    }
  };
  Frame({still[0]});
  // Watched first while it lies outside any region, then while a region is made of it.
  frames(2 * ScreenDamage::FRAMES_WATCHED, still[0], true);
  ASSERT_EQ(damage.ToKeep().size(), 1u);
  EXPECT_EQ(damage.ToKeep()[0].end, (ScreenDamage::Place{0, 6})) << "after the still quad's two triangles";
  EXPECT_EQ(damage.Starts()[0], (ScreenDamage::Place{0, 6}));
  Frame({still[0], {{22, 22}, "front"}});
  EXPECT_TRUE(damage.ToKeep().empty()) << "painted once";
  EXPECT_EQ(damage.Starts()[0], (ScreenDamage::Place{0, 6}));

  Frame({{{20, 20}, "a", {0, 255, 0, 255}}, {{23, 22}, "front"}});
  EXPECT_EQ(damage.Starts()[0], std::nullopt) << "the quad behind changed";

  mayLieBehind = false;
  Frame({still[0]});
  frames(3 * ScreenDamage::FRAMES_WATCHED, still[0], false);
}

// Things drawn together that move in turn, as the letters of a word that hop one after the other: what lies behind
// them stays kept through their turns.
TEST_F(ScreenDamageTest, WhatIsKeptBehindThingsDrawnTogetherOutlastsTheirTurns) {
  std::vector<PixelBox> boxes;
  const auto frame = [&](Vec2 first, Vec2 second) {
    DrawList list;
    list.Reset(View::OfPixels({200, 100}));
    const Color32 white(255, 255, 255, 255);
    list.AddQuad({.texture = textures[0].Get()}, Mat4(1), {10, 10, 40, 30}, {0, 0, 1, 1}, white);
    for (Vec2 corner : {first, second}) {
      list.AddQuad({.texture = textures[1].Get()}, Mat4(1), {corner.x, corner.y, 10, 10}, {0, 0, 1, 1}, white);
    }
    ASSERT_EQ(list.Batches().size(), 2u);
    damage.Begin({200, 100});
    damage.Add(list, {"back", "letters"}, "black", {true, true});
    boxes = damage.Finish();
  };
  for (int i = 0; i < 3 * ScreenDamage::FRAMES_WATCHED; ++i) frame({22, 20}, {22.f + static_cast<float>(i % 2), 20});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(damage.Starts()[0], (ScreenDamage::Place{0, 6})) << "after the still quad behind";
  frame({22.5f, 20}, {22, 20});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(damage.Starts()[0], (ScreenDamage::Place{0, 6})) << "the first letter took its turn";
}

}  // namespace
