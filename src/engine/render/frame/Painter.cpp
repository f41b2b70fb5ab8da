#include "engine/render/frame/Painter.h"

#include <stdexcept>
#include <utility>

#include "engine/base/routines/Time.h"
#include "engine/platform/clock/ThreadClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/frame/RenderWorld.h"

namespace {

constexpr Color BLANK_SCREEN{0, 0, 0, 1};
constexpr size_t MOST_KEPT_UNDRAWN = 1024;
// In heights of the screen. A larger screen needs larger pages.
constexpr float POOL_SIDE = 4;
constexpr int FRAMES_BETWEEN_LOOKS_AHEAD = 8;

// Adds what the thread works until it goes out of scope to a total.
class Stopwatch {
 public:
  explicit Stopwatch(double& milliseconds) : milliseconds(milliseconds) {}
  ~Stopwatch() { milliseconds += ThreadMilliseconds() - start; }

 private:
  double& milliseconds;
  double start = ThreadMilliseconds();
};

}  // namespace

void Painter::Attach(std::function<void()> value) {
  Detach();
  attached = true;
  makeCurrent = std::move(value);
}

void Painter::Detach() {
  keptUndrawn.clear();
  pages.reset();
  device.reset();
  attached = false;
}

GlDevice& Painter::Device() {
  if (!attached) throw std::logic_error("Nothing can be rasterised without a graphics context");
  if (!device) {
    if (makeCurrent) makeCurrent();
    device = std::make_unique<GlDevice>();
    device->SetPaintsIntoWindow(windowKeepsPicture);
  }
  return *device;
}

void Painter::SetWaitsForLoader(bool value) {
  waitsForLoader = value;
  if (pages) pages->SetWaitsForLoader(value);
}

void Painter::SetWindowKeepsPicture(bool value) {
  windowKeepsPicture = value;
  if (device) device->SetPaintsIntoWindow(value);
}

std::vector<DrawList::PixelBox> Painter::TakeChangedBoxes() {
  return device ? device->TakeChangedBoxes() : std::vector<DrawList::PixelBox>{};
}

PageKeeper& Painter::Pages() {
  GlTextures& textures = Device().Textures();
  if (poolsPages && !textures.Pool()) textures.OpenPool(static_cast<int>(POOL_SIDE * Screen::Size().y));
  if (!pages) {
    pages = std::make_unique<PageKeeper>(Device());
    pages->SetWaitsForLoader(waitsForLoader);
  }
  return *pages;
}

// A pool opened for a larger screen than this one would keep its memory for good: it is closed, with the pages on it,
// and made anew for this screen.
void Painter::PreparePool() {
  if (!attached || !drawsScreen) return;
  const int side = static_cast<int>(POOL_SIDE * Screen::Size().y);
  GlTextures& textures = Device().Textures();
  if (textures.PoolIsLargerThanFor(side) && pages) {
    pages->GiveBackPooled();
    textures.ClosePool();
  }
  textures.PreparePool(side);
}

void Painter::Prefetch(const Texture& texture, bool whole) {
  if (attached && drawsScreen) Pages().Expect(texture, whole);
}

void Painter::KeepAtHand(const Texture& texture) {
  if (!attached) return;
  if (drawsScreen) return Pages().Keep(texture);
  // A play may go undrawn through many scenes, each naming its pictures anew.
  if (keptUndrawn.size() >= MOST_KEPT_UNDRAWN)
    std::erase_if(keptUndrawn, [](const auto& kept) { return kept.first.expired(); });
  keptUndrawn.emplace_back(texture.weak_from_this(), &texture);
}

void Painter::SendAhead(const Texture& texture) {
  if (attached && drawsScreen) Device().Textures().SendAhead(texture);
}

bool Painter::IsOnItsWay(const Texture& texture) const { return device && device->Textures().IsComing(texture); }

bool Painter::Foresee(DrawList& filled) {
  return !attached || !drawsScreen || (!Pages().Expect(filled) && Device().Rehearse(filled));
}

void Painter::RenderFrame() {
  RenderWorld& world = RenderWorld::Instance();
  stats = {};
  // What the last frame deleted is let go of before this one paints anything: run right after a frame's painting, the
  // errand's first draw waited for the driver's threads to finish that frame, tens of milliseconds in a window.
  if (pages) {
    const Stopwatch stopwatch(stats.deviceMilliseconds);
    device->LetGoOfDeleted();
  }
  if (attached && drawsScreen) {
    for (const auto& [owner, texture] : std::exchange(keptUndrawn, {})) {
      if (!owner.expired()) Pages().Keep(*texture);
    }
  }
  Pass screen{.clear = BLANK_SCREEN};
  for (const Ref<Camera>& camera : Camera::All()) {
    const auto draws = [&] { return camera && camera->IsActiveAndEnabled(); };
    if (draws()) camera->preRender.Raise();
    if (!draws()) continue;
    world.Cull(*camera, camera->GetView(), found, RenderWorld::Sighting::Counted);
    if (camera->Target()) {
      PaintTarget(*camera);
    } else if (attached && drawsScreen) {
      PaintScreen(camera.Get(), screen);
      if (Time::FrameCount() % FRAMES_BETWEEN_LOOKS_AHEAD == 0) LookAhead(*camera);
    }
  }
  world.FindOverlays(found, RenderWorld::Sighting::Counted);
  if (attached && drawsScreen) {
    PaintScreen(nullptr, screen);
    ShowScreen();
  }
  if (pages) {
    const Stopwatch stopwatch(stats.deviceMilliseconds);
    pages->Update();
    device->Textures().CollectGarbage();
  }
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
  Execute(quad, {.target = &target});
}

Bitmap Painter::Screenshot() {
  const Asset<RenderTexture> texture = RenderTexture::Create(Screen::Width(), Screen::Height());
  Pass screen{.target = texture.Get(), .clear = BLANK_SCREEN};
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->Target()) continue;
    Cull(*camera);
    PaintScreen(camera.Get(), screen);
  }
  RenderWorld::Instance().FindOverlays(found, RenderWorld::Sighting::Uncounted);
  PaintScreen(nullptr, screen);

  Bitmap picture = Read(*texture);
  for (Color32& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

// For a picture taken on the side, which the frame's visibility does not hear of.
void Painter::Cull(const Camera& camera) {
  RenderWorld::Instance().Cull(camera, camera.GetView(), found, RenderWorld::Sighting::Uncounted);
}

void Painter::PaintTarget(const Camera& camera) {
  if (camera.Clears()) camera.Target()->Clear(camera.Background());
  if (attached && !found.empty()) Paint(&camera, {.target = camera.Target().Get()});
}

void Painter::PaintScreen(const Camera* camera, Pass& screen) {
  if (camera && camera->Clears()) screen.clear = camera->Background().WithAlpha(1);
  if (screen.clear || !found.empty()) screen.target ? Paint(camera, screen) : Queue(camera, screen.clear);
  screen.clear.reset();
}

// The window's passes are painted together once all are known, since each may have to be painted again only where
// some other has changed. Their pages come in order, as the lists are made.
void Painter::Queue(const Camera* camera, std::optional<Color> clear) {
  if (queued.size() == screenLists.size()) screenLists.push_back(std::make_unique<DrawList>());
  DrawList& filled = *screenLists[queued.size()];
  filled.Reset(camera ? camera->GetView() : View::OfPixels(Screen::Size()));
  order.Fill(filled, found, camera);
  PageKeeper& keeper = Pages();
  if (keeper.Expect(filled)) {
    const Stopwatch stopwatch(stats.deviceMilliseconds);
    keeper.Provide(false);
  }
  queued.push_back({.list = &filled, .clear = clear});
}

void Painter::ShowScreen() {
  if (queued.empty()) return;
  for (ScreenPass& pass : queued) {
    DrawList& filled = *screenLists[&pass - queued.data()];
    pages->Redirect(filled);
    filled.JoinBatches();
    stats.drawCalls += static_cast<int>(filled.Batches().size());
    stats.triangles += static_cast<int>(filled.Indices().size() / 3);
  }
  const Stopwatch stopwatch(stats.deviceMilliseconds);
  device->PaintScreen(queued, Vec2i(Screen::Size()));
  queued.clear();
}

Bitmap Painter::ReadScreen() { return Device().ReadScreen(Vec2i(Screen::Size())); }

void Painter::Paint(const Camera* camera, const Pass& pass) {
  list.Reset(camera ? camera->GetView() : View::OfPixels(Screen::Size()));
  order.Fill(list, found, camera);
  Execute(list, pass);
}

// What is about to come into sight fills a list that is never painted, which tells its pages and how large they show.
void Painter::LookAhead(const Camera& camera) {
  list.Reset(camera.GetView());
  RenderWorld::Instance().FindNear(camera, list.GetView(), found);
  for (Renderer* renderer : found) Guard(*renderer, [&] { list.AddRenderer(*renderer); });
  Pages().ExpectNear(list);
}

void Painter::Execute(DrawList& filled, const Pass& pass) {
  PageKeeper& keeper = Pages();
  if (keeper.Expect(filled)) {
    const Stopwatch stopwatch(stats.deviceMilliseconds);
    keeper.Provide(pass.target != nullptr);
  }
  keeper.Redirect(filled);
  filled.JoinBatches();
  stats.drawCalls += static_cast<int>(filled.Batches().size());
  stats.triangles += static_cast<int>(filled.Indices().size() / 3);
  const Stopwatch stopwatch(stats.deviceMilliseconds);
  device->Execute(filled, pass);
}

Bitmap Painter::Read(const RenderTexture& texture) { return Device().Textures().Read(texture); }

void Painter::Finish() {
  const Stopwatch stopwatch(stats.deviceMilliseconds);
  if (device) device->Finish();
}

RenderStats Painter::Stats() const {
  RenderStats result = stats;
  result.textureBytes = device ? device->Textures().Bytes() : 0;
  result.programs = device ? device->ProgramCount() : 0;
  return result;
}
