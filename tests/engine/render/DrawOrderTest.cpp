/*
 * Checks what lies in front of what: sorting by order, depth and group, cameras and overlays over
 * each other, masks, clips, and the culling of sprites out of sight. Scenes are mostly squares,
 * green or another colour against the default white, and a test reads the colour at a point of the
 * picture, in world units through SeenAt or in pixels from a screenshot. Overlays paint straight
 * into the draw list in pixels, so their numbers are on another scale than those of the sprites.
 */
#include "StageTest.h"
#include "engine/render/sprites/SortingGroup.h"
#include "engine/render/sprites/SpriteMask.h"

namespace {

using DrawOrderTest = StageTest;

// Paints whatever a test asks it to, over the whole screen.
class Scribble : public Renderer {
 public:
  void Draw(DrawList& list) override { draw(list); }
  Bounds WorldBounds() const override { return {}; }
  bool IsOverlay() const override { return true; }

  // Must be set before the next picture: Draw calls it unasked, and calling an empty std::function
  // throws.
  std::function<void(DrawList&)> draw;
  INLINE_DESIGNER_FIELDS(Scribble, Renderer)
};

// The identity matrix leaves the rectangle in the list's own units, which are pixels for an
// overlay.
void AddBox(DrawList& list, const Rect& rect, Color color = Color::WHITE) {
  list.AddQuad({}, Mat4(1), rect, {}, Color32(color));
}

TEST_F(DrawOrderTest, TheGreenSquareIsInFront) {
  // In each case the green square would lose if the rule named did not hold. In the group case B
  // has order 99 and lies nearer, but these count only inside G, which goes behind A as a whole
  // because -4 is below 0. In the nested case H's order of -6 stands for its own sprite too, so
  // that sprite's 50 does not lift it over B at -5.
  const std::pair<const char*, const char*> cases[] = {
      {"order holds over depth", R"([{name: A, position: [0, 0, 3], SpriteRenderer: {order: -1, color: "#00FF00"}},
                                     {name: B, SpriteRenderer: {order: -2}}])"},
      {"the least step in depth", R"([{name: A, position: [0, 0, 4.9999], SpriteRenderer: {color: "#00FF00"}},
                                      {name: B, position: [0, 0, 5], SpriteRenderer: {}}])"},
      {"depths on both sides of zero", R"([{name: A, position: [0, 0, -2], SpriteRenderer: {color: "#00FF00"}},
                                           {name: B, position: [0, 0, -1], SpriteRenderer: {}},
                                           {name: C, position: [0, 0, 1], SpriteRenderer: {}}])"},
      {"the later of equals", R"([{name: A, SpriteRenderer: {}}, {name: B, SpriteRenderer: {color: "#00FF00"}}])"},
      {"a group sorts as one", R"([{name: A, SpriteRenderer: {color: "#00FF00"}},
                                   {name: G, SortingGroup: {order: -4}, children: [
                                     {name: B, position: [0, 0, -5], SpriteRenderer: {order: 99}}]}])"},
      {"groups nest", R"([{name: A, SpriteRenderer: {order: 1}},
                          {name: G, SortingGroup: {order: 2}, children: [
                            {name: B, SpriteRenderer: {order: -5, color: "#00FF00"}},
                            {name: H, SortingGroup: {order: -6}, SpriteRenderer: {order: 50}}]}])"},
  };
  for (const auto& [name, children] : cases) {
    const Ref<GameObject> root = Squares(std::string("children: ") + children);
    EXPECT_THAT(SeenAt(0, 0), LooksLike(GREEN)) << name;
    // Gone at once, or this case's squares would still be in the next one's picture.
    root->DestroyNow();
  }
}

// What is found of the groups is kept from one picture to the next, until a group is switched on or off.
TEST_F(DrawOrderTest, AGroupSortsFromThePictureAfterItIsSwitchedOnOrOff) {
  const Ref<GameObject> root = Squares(R"(children: [
    {name: A, SpriteRenderer: {color: "#00FF00"}},
    {name: G, SortingGroup: {order: -4}, children: [{name: B, SpriteRenderer: {order: 99}}]}])");
  SortingGroup& group = *root->Child(1).GetComponent<SortingGroup>();
  // This picture makes the renderer find its groups, so that the switch after it has something
  // kept to outdate.
  EXPECT_THAT(SeenAt(0, 0), LooksLike(GREEN));
  // Without the group B stands on its own order of 99, over A at 0.
  group.SetEnabled(false);
  EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::WHITE));
  group.SetEnabled(true);
  EXPECT_THAT(SeenAt(0, 0), LooksLike(GREEN));
  // A group added later must be noticed as well: A now sorts at -9, behind G at -4.
  root->Child(0).AddComponent<SortingGroup>()->SetSortingOrder(-9);
  EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::WHITE));
}

TEST_F(DrawOrderTest, LaterCamerasAndTheOverlayDrawOverEarlierOnes) {
  // Red reaches 4 units from the middle, green 2 and blue half a unit, so the points at 3, 1 and 0
  // each show another layer on top. Red's order of 9 does not help it against green, since order
  // counts within one camera's picture.
  Squares(R"({scale: 4, SpriteRenderer: {order: 9, color: "#FF0000"}})");
  Squares(R"({layer: UI, scale: 2, SpriteRenderer: {color: "#00FF00"}})");
  camera->SetLayers(LayerMask::Of({Layer::DEFAULT}));
  // Does not clear, or the red drawn by the first camera would be gone.
  Spawn("{position: [0, 0, -10], Camera: {depth: 1, clears: false, layers: UI}}");
  Spawn("{}")->AddComponent<Scribble>()->draw = [](DrawList& list) { AddBox(list, {45, 45, 10, 10}, BLUE); };

  EXPECT_THAT(SeenAt(3, 0), LooksLike(RED));
  EXPECT_THAT(SeenAt(1, 0), LooksLike(GREEN));
  EXPECT_THAT(SeenAt(0, 0), LooksLike(BLUE));
}

// Switching a renderer off moves the last one listed into its place, overlay or not.
TEST_F(DrawOrderTest, TheOverlaysAreFoundAsRenderersComeAndGo) {
  const auto overlay = [&](float x, Color color) {
    const Ref<Scribble> scribble = Spawn("{}")->AddComponent<Scribble>();
    scribble->draw = [x, color](DrawList& list) { AddBox(list, {x, 0, 20, 100}, color); };
    return scribble;
  };
  const Ref<GameObject> first = Squares("{SpriteRenderer: {}}");
  // Squares and overlays are made in turn, so that the places they move to matter. With the first
  // square off, the right overlay takes its place at the front; with the left overlay off, the
  // second square takes that one's.
  const Ref<Scribble> left = overlay(0, BLUE);
  Squares("{SpriteRenderer: {}}");
  const Ref<Scribble> right = overlay(80, GREEN);
  const auto expect = [&](Color atLeft, Color atRight) {
    const Bitmap shot = Graphics::Screenshot();
    EXPECT_THAT(shot.At(10, 50), LooksLike(atLeft));
    EXPECT_THAT(shot.At(90, 50), LooksLike(atRight));
    EXPECT_THAT(shot.At(50, 50), LooksLike(Color::WHITE));
  };
  expect(BLUE, GREEN);
  first->GetComponent<SpriteRenderer>()->SetEnabled(false);
  expect(BLUE, GREEN);
  left->SetEnabled(false);
  expect(Color::BLACK, GREEN);
  right->SetEnabled(false);
  // Comes back at the end of the list, behind a square, and must be found there.
  left->SetEnabled(true);
  expect(BLUE, Color::BLACK);
}

TEST_F(DrawOrderTest, SpritesOfOnePageAreOneDrawCallAndThoseOutOfSightNone) {
  // The 41 centres run from -19.5 to 20.5. The squares are two units wide, so those centred from
  // -5.5 to 5.5 reach into view: 12, of two triangles each.
  for (int x = -20; x <= 20; ++x) Squares("{SpriteRenderer: {}}")->SetPosition({x + 0.5f, 0, 0});
  Graphics::SetDrawsScreen(true);
  RunFrames();
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);
  EXPECT_EQ(Graphics::Stats().triangles, 12 * 2);
}

TEST_F(DrawOrderTest, SpriteMasksCutByAlphaAndKeepToTheirGroup) {
  // At 10 pixels to a unit the mask is two units wide, with its opaque part from x = -1 to 0. A
  // cut by the sprite's box instead of its alpha would also show green at 0.5.
  Bitmap leftHalf(20, 20);
  leftHalf.Paste(Bitmap(10, 20, {255, 255, 255, 255}), 0, 0);
  // Tall is 16 units high and reaches over the upper group as well. If the upper mask let it
  // through, the point at (-0.5, 3) would be blue.
  const Ref<GameObject> root = Squares(R"(
    children:
      - {name: Top, position: [0, 3], SortingGroup: {}, SpriteMask: {}, children: [
          {name: In, scale: [4, 1], SpriteRenderer: {maskInteraction: Inside, color: "#00FF00"}},
          {name: Out, scale: [4, 1], SpriteRenderer: {maskInteraction: Outside, color: "#FF0000"}}]}
      - {name: Bottom, position: [0, -3], SortingGroup: {}, SpriteMask: {}, children: [
          {name: Tall, scale: 8, SpriteRenderer: {maskInteraction: Inside, color: "#0000FF"}}]})");
  for (const auto& mask : root->GetComponentsInChildren<SpriteMask>()) {
    mask->SetSprite(Sprite::Create(Texture::Create(leftHalf), {.pixelsPerUnit = 10}));
  }

  EXPECT_THAT(SeenAt(-0.5f, 3), LooksLike(GREEN));
  EXPECT_THAT(SeenAt(0.5f, 3), LooksLike(RED));
  // Beyond the mask's picture altogether, which counts as outside.
  EXPECT_THAT(SeenAt(-3, 3), LooksLike(RED));
  EXPECT_THAT(SeenAt(-0.5f, -3), LooksLike(BLUE));
  EXPECT_THAT(SeenAt(0.5f, -3), LooksLike(Color::BLACK));
}

TEST_F(DrawOrderTest, MasksAndClipsNestAndLeaveNothingBehind) {
  constexpr Rect ALL{0, 0, 100, 100};
  Spawn("{}")->AddComponent<Scribble>()->draw = [&](DrawList& list) {
    // Keeps everything until PopClip to y below 50, which is why (30, 70) stays black.
    list.PushClip({Vec3(0, 0, 0), {0, 50, 0}, {100, 50, 0}, {100, 0, 0}});
    // Boxes added between BeginMask and EndMask shape the mask and are not painted. What follows
    // is cut by it until PopMask.
    list.BeginMask();
    AddBox(list, {20, 0, 60, 100});
    // Where two shapes overlap the mask must still let through, not cancel out: (30, 20) lies in
    // both and is green.
    AddBox(list, {20, 0, 30, 100});  // overlaps the first
    list.EndMask();
    // An inverted mask inside the first: it takes x from 40 to 60 out of the 20 to 80 left, so
    // green shows on both sides and (50, 20) is black.
    list.BeginMask(true);
    AddBox(list, {40, 0, 20, 100});
    list.EndMask();
    AddBox(list, ALL, GREEN);
    list.PopMask();
    // Only the inner mask is gone here, so blue fills the hole at (50, 5) but not (10, 5), outside
    // the outer one.
    AddBox(list, {0, 0, 100, 10}, BLUE);
    list.PopMask();
    list.PopClip();

    // A fresh mask after all is popped. Red at x = 10, 30 and 50 shows that no trace of the
    // earlier masks is left.
    list.BeginMask();
    AddBox(list, {0, 30, 100, 10});
    list.EndMask();
    AddBox(list, ALL, RED);
    list.PopMask();
  };

  const Bitmap shot = Graphics::Screenshot();
  const std::tuple<int, int, Color> expected[] = {
      {10, 20, Color::BLACK}, {30, 20, GREEN},       {50, 20, Color::BLACK}, {70, 20, GREEN}, {30, 70, Color::BLACK},
      {50, 5, BLUE},          {10, 5, Color::BLACK}, {10, 35, RED},          {30, 35, RED},   {50, 35, RED}};
  for (const auto& [x, y, color] : expected) EXPECT_THAT(shot.At(x, y), LooksLike(color)) << x << ", " << y;
}

}  // namespace

// A sprite just out of sight comes into it by each of these; culling must see its box as it is now.
TEST_F(DrawOrderTest, ASpriteIsCulledByItsBoxAsItIsNow) {
  const Asset<Sprite> fromLeftEdge =
      Sprite::Create(Texture::Create(20, 20, Color32(Color::WHITE)), {.pivot = {0, 0.5f}, .pixelsPerUnit = 10});
  const Asset<Sprite> wide = SolidSprite(Color::WHITE, {6, 2});
  struct Case {
    const char* what;
    float x;  // where the sprite, two units wide from its left edge, begins
    std::function<void(GameObject& parent, SpriteRenderer& sprite)> change;
  };
  // From 5.5 the sprite reaches right to 7.5, outside the view. Turned or flipped about its left
  // edge it reaches back to 3.5 instead. From -7.5 it ends at -5.5, and at a width of 6 it ends at
  // -1.5.
  const Case cases[] = {
      {"its parent moves", 5.5f,
       [](GameObject& parent, SpriteRenderer&) {
         parent.SetPosition({-2, 0, 0});
       }},
      {"it turns", 5.5f, [](GameObject&, SpriteRenderer& sprite) { sprite.Object().SetAngle(180); }},
      {"it flips", 5.5f, [](GameObject&, SpriteRenderer& sprite) { sprite.SetFlipX(true); }},
      {"it grows", -7.5f,
       [](GameObject&, SpriteRenderer& sprite) {
         sprite.SetSize({6, 2});
       }},
      {"its picture changes", 5.5f, [&](GameObject&, SpriteRenderer& sprite) { sprite.SetSprite(wide); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Ref<GameObject> parent = Spawn("{children: [{name: Sprite, SpriteRenderer: {}}]}");
    GameObject& object = parent->Child(0);
    object.SetPosition({each.x, 0, 0});
    SpriteRenderer& sprite = *object.GetComponent<SpriteRenderer>();
    sprite.SetSprite(fromLeftEdge);
    // A frame must pass before the change, so that a box has already been worked out and could be
    // out of date.
    RunFrames();
    ASSERT_FALSE(sprite.IsVisible());
    each.change(*parent, sprite);
    RunFrames();
    EXPECT_TRUE(sprite.IsVisible());
    parent->Destroy();
  }
}
