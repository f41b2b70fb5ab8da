#include "engine/render/frame/Painter.h"

#include <chrono>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/frame/RenderWorld.h"

namespace {

constexpr Color BLANK_SCREEN{0, 0, 0, 1};

// Adds the time until it goes out of scope to a total.
class Stopwatch {
 public:
  explicit Stopwatch(double& milliseconds) : milliseconds(milliseconds) {}
  ~Stopwatch() { milliseconds += std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  double& milliseconds;
  Clock::time_point start = Clock::now();
};

}  // namespace

void Painter::Attach(std::function<void()> value) {
  Detach();
  attached = true;
  makeCurrent = std::move(value);
}

void Painter::Detach() {
  device.reset();
  attached = false;
}

GlDevice& Painter::Device() {
  if (!attached) throw std::logic_error("Nothing can be rasterised without a graphics context");
  if (!device) {
    if (makeCurrent) makeCurrent();
    device = std::make_unique<GlDevice>();
  }
  return *device;
}

void Painter::RenderFrame() {
  RenderWorld& world = RenderWorld::Instance();
  stats = {};
  Pass screen{.clear = BLANK_SCREEN};
  for (const Ref<Camera>& camera : Camera::All()) {
    const auto draws = [&] { return camera && camera->IsActiveAndEnabled(); };
    if (draws()) camera->preRender.Raise();
    if (!draws()) continue;
    Cull(*camera);
    world.MarkSeen(found);
    if (camera->Target()) {
      PaintTarget(*camera);
    } else if (attached && drawsScreen) {
      PaintScreen(camera.Get(), screen);
    }
  }
  world.FindOverlays(found);
  world.MarkSeen(found);
  if (attached && drawsScreen) PaintScreen(nullptr, screen);
  if (device) device->Textures().CollectGarbage();
  stats.visibleRenderers = world.PublishVisibility();
}

void Painter::RenderToTarget(const Camera& camera) {
  Cull(camera);
  PaintTarget(camera);
}

void Painter::Stretch(const Texture& source, const RenderTexture& target) {
  constexpr Rect WHOLE{0, 0, 1, 1};
  DrawList quad;
  quad.Reset(View::OfPixels(target.Size()));
  quad.AddQuad({.texture = &source, .blend = BlendMode::Opaque}, Mat4(1), Rect::FromMinMax({}, target.Size()), WHOLE,
               Color32(Color::WHITE));
  Device().Execute(quad, {.target = &target});
}

Bitmap Painter::Screenshot() {
  const Asset<RenderTexture> texture = RenderTexture::Create(Screen::Width(), Screen::Height());
  Pass screen{.target = texture.Get(), .clear = BLANK_SCREEN};
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->Target()) continue;
    Cull(*camera);
    PaintScreen(camera.Get(), screen);
  }
  RenderWorld::Instance().FindOverlays(found);
  PaintScreen(nullptr, screen);

  Bitmap picture = Read(*texture);
  for (Color32& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

void Painter::Cull(const Camera& camera) { RenderWorld::Instance().Cull(camera, camera.GetView(), found); }

void Painter::PaintTarget(const Camera& camera) {
  if (camera.Clears()) camera.Target()->Clear(camera.Background());
  if (attached && !found.empty()) Paint(&camera, {.target = camera.Target().Get()});
}

void Painter::PaintScreen(const Camera* camera, Pass& screen) {
  if (camera && camera->Clears()) screen.clear = camera->Background().WithAlpha(1);
  if (screen.clear || !found.empty()) Paint(camera, screen);
  screen.clear.reset();
}

void Painter::Paint(const Camera* camera, const Pass& pass) {
  list.Reset(camera ? camera->GetView() : View::OfPixels(Screen::Size()));
  order.Fill(list, found, camera);
  list.JoinBatches();
  stats.drawCalls += static_cast<int>(list.Batches().size());
  stats.triangles += static_cast<int>(list.Indices().size() / 3);
  const Stopwatch stopwatch(stats.deviceMilliseconds);
  Device().Execute(list, pass);
}

Bitmap Painter::Read(const RenderTexture& texture) { return Device().Textures().Read(texture); }

void Painter::Finish() {
  const Stopwatch stopwatch(stats.deviceMilliseconds);
  if (device) device->Finish();
}

RenderStats Painter::Stats() const {
  RenderStats result = stats;
  result.textureBytes = device ? device->Textures().Bytes() : 0;
  return result;
}
