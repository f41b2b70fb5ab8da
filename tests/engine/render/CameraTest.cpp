/*
 * Checks how a camera converts between screen, viewport and world, which camera counts as the main
 * one, and when renderers come into and go out of sight. The tests build small scenes from text,
 * then compare computed points, or move things, run frames and read the marks that a listener
 * gathered. Visibility is settled by running frames, with no picture taken.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "support/GraphicsTest.h"

namespace {

using CameraTest = EngineTest;  // none of this needs a graphics context

// Sits on the same object as a renderer and writes down each change of its visibility in order, so
// a change told twice or wrongly shows up as an extra mark.
class Lookout : public Component, public VisibilityListener {
 public:
  void OnBecameVisible() override { heard += '+'; }
  void OnBecameInvisible() override { heard += '-'; }

  std::string heard;
  INLINE_DESIGNER_FIELDS(Lookout, Component)
};

// Compares by distance, so the tolerance of 0.01 covers all three axes together.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
  Screen::SetSize(200, 100);
  // Size 5 is half the height in world units, so 100 pixels span 10 units and 200 span 20. The top
  // right corner is then 10 right of and 5 above the camera: 3 + 10 = 13 and 1 + 5 = 6. A point at
  // x = -7 is on the left edge, 2 - -10 = 12 units ahead.
  const auto flat = Spawn<Camera>("{position: [3, 1, -10], Camera: {size: 5}}");
  ExpectNear(flat->ScreenToWorld(Vec2(200, 100)), {13, 6, -10});
  ExpectNear(flat->WorldToViewport({-7, 1, 2}), {0, 0.5f, 12});

  // At 90 degrees half the view's height equals the distance. Three units ahead that is 3, and 6
  // across, at z = -1 + 3 = 2; the plane z = 4 is 5 units ahead, so its bottom edge is at y = -5.
  const auto deep = Spawn<Camera>("{position: [0, 0, -1], Camera: {orthographic: false, fieldOfView: 90}}");
  ExpectNear(deep->ScreenToWorld(Vec3(200, 100, 3)), {6, 3, 2});
  ExpectNear(deep->ScreenToPlane({100, 0}, 4), {0, -5, 4});
}

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
  const Vec3 point(1.5f, -2, 4);
  for (const char* yaml : {"{position: [1, 3, -9], rotation: [20, 0, 5], scale: 3, Camera: {}}",
                           "{position: [1, 3, -9], rotation: [20, 10, 0], Camera: {orthographic: false}}"}) {
    const auto camera = Spawn<Camera>(yaml);
    const Vec3 pixel = camera->WorldToScreen(point);
    // WorldToPixel gives no depth, so the pixel's own is put in and only x and y are really
    // compared.
    ExpectNear(Vec3(camera->GetView().WorldToPixel(point), pixel.z), pixel);
    ExpectNear(camera->ScreenToWorld(pixel), point);
    ExpectNear(camera->ScreenToPlane(pixel, point.z), point);
  }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneOrTheFirstOnScreen) {
  EXPECT_FALSE(Camera::Main());
  // A camera that draws into a texture is passed over, although its depth is the lowest.
  Spawn<Camera>("Camera: {depth: -5}")->SetTarget(RenderTexture::Create(4, 4));
  Spawn("Camera: {depth: 2}");
  // Spawned after the camera of depth 2 but drawn before it, so depth decides and not age. The tag
  // then outweighs even depth 9.
  const auto first = Spawn<Camera>("Camera: {depth: 1}");
  EXPECT_EQ(Camera::Main(), first);
  const auto tagged = Spawn<Camera>("{tag: MainCamera, Camera: {depth: 9}}");
  EXPECT_EQ(Camera::Main(), tagged);
  tagged->Object().DestroyNow();
  EXPECT_EQ(Camera::Main(), first);
}

TEST_F(CameraTest, VisibilityIsKnownWithoutDrawing) {
  Spawn("{position: [0, 0, -10], Camera: {size: 5, layers: Default}}");
  const auto quad = Spawn<MeshRenderer>("{position: [0, 5.6], MeshRenderer: {}}");
  const auto lookout = quad->Object().AddComponent<Lookout>();
  const auto heardAt = [&](Vec3 position) {
    quad->Object().SetPosition(position);
    RunFrames(2);
    // Taking the marks also empties them, so each expectation sees just what its own step caused.
    return std::exchange(lookout->heard, "");
  };

  // The quad is one unit high and the view ends at y = 5: at 5.6 its lower edge is at 5.1,
  // outside, and at 5.4 it is at 4.9, inside.
  EXPECT_EQ(heardAt({0, 5.6f, 0}), "");
  EXPECT_EQ(heardAt({0, 5.4f, 0}), "+");
  EXPECT_TRUE(quad->IsVisible());
  // Behind the camera, which stands at z = -10.
  EXPECT_EQ(heardAt({0, 0, -11}), "-");
  EXPECT_EQ(heardAt({}), "+");
  quad->SetEnabled(false);
  EXPECT_EQ(heardAt({}), "-");
  quad->SetEnabled(true);
  quad->Object().SetLayer(Layer::UI);
  // It was already out of sight when switched off, and the camera does not show its new layer, so
  // there is no change to tell.
  EXPECT_EQ(heardAt({}), "");
  EXPECT_FALSE(quad->IsVisible());
}

// A sprite's box is kept while nothing moves it: whatever moves it, itself or a parent old or new, is seen.
TEST_F(CameraTest, ASpriteIsSeenWhereverItsParentsTakeIt) {
  Spawn("{position: [0, 0, -10], Camera: {size: 5, layers: Default}}");
  const Ref<GameObject> far = Spawn("{position: [0, 20]}");
  const Ref<GameObject> near = Spawn("{position: [0, 0]}");
  const Ref<GameObject> holder = GameObject::Create("Holder", far);
  const auto sprite = Spawn<SpriteRenderer>("SpriteRenderer: {}");
  sprite->SetSprite(Sprite::Create(Texture::Create(10, 10, Color32(Color::WHITE)), {.pixelsPerUnit = 10}));
  // Keeping the local pose takes the sprite along to its grandparent's place at y = 20, out of
  // sight before the first frame runs.
  sprite->Object().SetParent(holder, Keep::LocalPose);
  const auto lookout = sprite->Object().AddComponent<Lookout>();
  const auto heardAfter = [&](const std::function<void()>& move) {
    move();
    RunFrames(2);
    return std::exchange(lookout->heard, "");
  };

  EXPECT_EQ(heardAfter([] {}), "");
  EXPECT_EQ(heardAfter([&] { far->SetPosition({0, 1, 0}); }), "+") << "its grandparent brings it in";
  EXPECT_EQ(heardAfter([&] { holder->SetLocalPosition({30, 0, 0}); }), "-") << "its parent takes it out";
  // The holder keeps its local x of 30 under the new parent, so the sprite stays out of sight and
  // nothing is heard until that parent moves by -30.
  EXPECT_EQ(heardAfter([&] { holder->SetParent(near, Keep::LocalPose); }), "") << "under another, as far";
  EXPECT_EQ(heardAfter([&] { near->SetPosition({-30, 0, 0}); }), "+") << "its new parent brings it back";
  EXPECT_EQ(heardAfter([&] { far->SetPosition({0, 0, 0}); }), "") << "its old one no longer counts";
  EXPECT_EQ(heardAfter([&] {
              sprite->Object().SetLocalScale(0.01f);
              sprite->Object().SetLocalPosition({40, 0, 0});
            }),
            "-")
      << "itself";
}

TEST_F(CameraTest, APreRenderListenerMayDestroyCameras) {
  const auto first = Spawn<Camera>("Camera: {}");
  const auto second = Spawn<Camera>("Camera: {depth: 1}");
  second->preRender.Add(second.Get(), [] { ADD_FAILURE(); });
  // Runs before the second camera's turn, so the loop over the cameras must survive losing both
  // the one it is at and the one to come. The second's listener fails the test if it is still
  // called.
  first->preRender.Add(first.Get(), [&] {
    second->Object().DestroyNow();
    first->Object().DestroyNow();
  });
  RunFrames();
  // Also proves that the listener ran at all.
  EXPECT_FALSE(first);
}

}  // namespace
