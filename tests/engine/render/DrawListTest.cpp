#include "engine/render/frame/DrawList.h"

#include "engine/render/textures/Texture.h"
#include "support/EngineTest.h"

class DrawListTest : public EngineTest {
 protected:
  DrawListTest() { list.Reset(View::OfPixels({1000, 100})); }

  // Fur, a face on it, and fur again over that.
  void AddCreature(float x) {
    for (const auto& page : {fur, face, fur}) {
      list.AddQuad({.texture = page.Get()}, Mat4(1), {x, 0, 50, 50}, {0, 0, 1, 1}, Color32(Color::WHITE));
    }
  }

  // The numbers of the quads, in the order in which they are painted.
  std::vector<uint32_t> JoinedOrder() {
    list.JoinBatches();
    std::vector<uint32_t> quads;
    for (size_t i = 0; i < list.Indices().size(); i += 6) quads.push_back(list.Indices()[i] / 4);
    return quads;
  }

  Asset<Texture> fur = Texture::Create(1, 1), face = Texture::Create(1, 1);
  DrawList list;
};

TEST_F(DrawListTest, WhatStandsApartIsDrawnTogether) {
  AddCreature(0);
  list.AddQuad({}, Mat4(1), {900, 0, 10, 10}, {}, Color32(Color::WHITE));
  AddCreature(100);
  EXPECT_THAT(JoinedOrder(), testing::ElementsAre(0, 4, 1, 5, 2, 6, 3));
  EXPECT_EQ(list.Batches().size(), 4u);
}

TEST_F(DrawListTest, WhatOverlapsOrIsMaskedKeepsItsOrder) {
  AddCreature(0);
  AddCreature(40);
  list.BeginMask();
  AddCreature(500);
  list.EndMask();
  AddCreature(500);
  list.PopMask();
  AddCreature(800);
  EXPECT_TRUE(std::ranges::is_sorted(JoinedOrder()));
}

// Two pictures that come to lie on one page become one batch, which must still lie under all that covers either.
TEST_F(DrawListTest, BatchesThatComeToShareAPageKeepWhatLiesOverEither) {
  const Asset<Texture> bark = Texture::Create(1, 1), shared = Texture::Create(2, 1);
  list.AddQuad({.texture = face.Get()}, Mat4(1), {500, 0, 50, 50}, {0, 0, 1, 1}, Color32(Color::WHITE));
  list.AddQuad({.texture = fur.Get()}, Mat4(1), {0, 0, 50, 50}, {0, 0, 1, 1}, Color32(Color::WHITE));
  const uint16_t square[] = {1, 2, 3, 3, 4, 1};  // the first of the five vertices goes unused
  const std::span<Vertex> right = list.AddTriangles({.texture = bark.Get()}, 5, square);
  const Vec3 corners[] = {{500, 0, 0}, {500, 50, 0}, {550, 50, 0}, {550, 0, 0}};
  for (int i = 0; i < 4; ++i) right[i + 1] = {corners[i], Vec2(i == 2), Color32(Color::WHITE)};
  list.AddQuad({.texture = face.Get()}, Mat4(1), {500, 0, 50, 50}, {0, 0, 1, 1}, Color32(Color::WHITE));
  ASSERT_EQ(list.Batches().size(), 4u);
  EXPECT_EQ(list.VerticesOf(list.Batches()[2]).data(), list.Vertices().data() + 9);
  EXPECT_EQ(list.VerticesOf(list.Batches()[2]).size(), 4u);

  list.MoveOntoTexture(1, {.texture = shared.Get()}, {0, 0}, {0.5f, 1});
  list.MoveOntoTexture(2, {.texture = shared.Get()}, {0.5f, 0}, {0.5f, 1});
  EXPECT_EQ(list.Vertices()[6].uv, Vec2(0.5f, 1));
  EXPECT_EQ(list.Vertices()[11].uv, Vec2(1, 1));
  // The last face lies over the right half of what is now one batch, so it cannot join the first.
  EXPECT_THAT(JoinedOrder(), testing::ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(list.Batches().size(), 3u);
}
