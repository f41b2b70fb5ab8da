// Prints what a busy frame costs: 2,000 sprites that all move and are all in sight, 200 of them steered by routines.
// The game thread's share, which includes culling, sorting and filling the draw list, should stay within 1 ms.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/base/maths/Random.h"
#include "engine/platform/clock/ThreadClock.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace {

constexpr int SPRITES = 2000;
constexpr int ROUTINES = 200;
constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 300;
constexpr float FRAME = 1.f / 60;
// Half the width and half the height: sprites start, and turn back, between -8 and 8 across and
// -4.5 and 4.5 up.
const Vec2 FIELD{8, 4.5f};

// Bounces about the field.
class Drifter : public Component {
 public:
  void OnUpdate() override {
    const Vec3 position = Object().LocalPosition() + Vec3(velocity, 0) * Time::Delta();
    for (int axis : {0, 1}) {
      // Multiplying by the sign tests only the edge being approached. At x = 8.1 and moving right,
      // 8.1 > 8 turns the sprite; on the next frame the product is negative, so it may travel back
      // in even if it is still outside. Comparing the bare distance would turn it again every
      // frame and hold it at the edge.
      if (position[axis] * Math::Sign(velocity[axis]) > FIELD[axis]) velocity[axis] = -velocity[axis];
    }
    Object().SetLocalPosition(position);
  }

  // It never returns: each pass turns the object by one frame's part of 90 degrees a second, then
  // gives control back until the next frame. Without the co_await the loop would hang the program.
  Routine Spin() {
    for (;;) {
      Object().Rotate(90 * Time::Delta());
      co_await NextFrame();
    }
  }

 private:
  Vec2 velocity = Math::Direction(Random::Range(0.f, 360.f));
  INLINE_DESIGNER_FIELDS(Drifter, Component)
};

void BuildScene() {
  const Ref<GameObject> camera = GameObject::Create("Camera");
  camera->SetPosition({0, 0, -10});
  camera->AddComponent<Camera>();

  // All the sprites share this one sprite and its texture.
  const Asset<Sprite> sprite = Sprite::Create(Texture::Create(32, 32, {255, 160, 190, 200}));
  for (int i = 0; i < SPRITES; ++i) {
    const Ref<GameObject> object = GameObject::Create("Sprite");
    object->SetPosition({Random::Range(-FIELD.x, FIELD.x), Random::Range(-FIELD.y, FIELD.y), Random::Range(0.f, 5.f)});
    object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    const Ref<Drifter> drifter = object->AddComponent<Drifter>();
    // Only the first ROUTINES objects spin; the others just drift.
    if (i < ROUTINES) drifter->StartRoutine(drifter->Spin());
  }
}

// It takes the values by copy, so sorting leaves the caller's list alone. They must not be empty
// and the percentage must stay below 100: of 300 values, 99 gives index 297.
double Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

}  // namespace

int main() {
  const Window window({.offscreen = true});
  Engine engine;
  Graphics::AttachContext();
  Graphics::SetDrawsScreen(true);
  // This must come before BuildScene, which draws the positions and the drifters' headings from
  // Random.
  Random::Seed(1);
  BuildScene();

  std::vector<double> updateMs;
  std::vector<double> frameMs;
  for (int frame = -WARM_UP_FRAMES; frame < MEASURED_FRAMES; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    const double workedBefore = ThreadMilliseconds();
    engine.RunFrame(FRAME);
    // Taken before Finish, whose time belongs to the whole frame alone.
    const double worked = ThreadMilliseconds() - workedBefore - Graphics::Stats().deviceMilliseconds;
    Graphics::Finish();
    if (frame < 0) continue;
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    updateMs.push_back(worked);
  }
  fmt::print(R"({{"sprites":{},"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},"frame_ms_p50":{:.3f},"draw_calls":{}}})"
             "\n",
             Graphics::Stats().visibleRenderers, Percentile(updateMs, 50), Percentile(updateMs, 99),
             Percentile(frameMs, 50), Graphics::Stats().drawCalls);
}
