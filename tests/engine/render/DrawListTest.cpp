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
