// Prints what twenty dressed creatures cost when each plays on three tracks and keeps changing its animations.
// The game thread's share, which includes culling and filling the draw list, should stay within 0.3 ms.

#include <fmt/core.h>

#include <chrono>

#include "engine/app/Engine.h"
#include "engine/app/Installation.h"
#include "engine/assets/Content.h"
#include "engine/base/maths/Random.h"
#include "engine/platform/clock/ThreadClock.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/skeleton/components/SkeletonAnimation.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each creature wears a skin of its own, taken at index + 1, so the data must hold at least
// CREATURES + 1 skins, here 21.
constexpr int CREATURES = 20;
constexpr int TRACKS = 3;
constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 600;
constexpr float FRAME = 1.f / 60;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Play(SkeletonAnimation& creature, int track) {
  creature.Play(Random::Pick(creature.Data()->Animations()), true, track);
}

Ref<SkeletonAnimation> AddCreature(const Asset<SkeletonData>& data, int index) {
  const Ref<GameObject> object = GameObject::Create("Creature");
  // Seven stand in a row, and index / 7 is a whole-number division that picks the row. Index 9 is
  // column 2 of row 1: x = 2 * 2.4 - 7.2 = -2.4 and y = 1 * 3 - 4.5 = -1.5.
  object->SetPosition({index % 7 * 2.4f - 7.2f, index / 7 * 3 - 4.5f, 0});
  const Ref<SkeletonAnimation> creature = object->AddComponent<SkeletonAnimation>();
  creature->SetData(data);
  // The skin at 0 is passed over. The clothes go into a copy under a new name, and all four must
  // exist in the data, as what FindSkin returns is dereferenced unchecked.
  const SharedSkin skin = data->Skins()[index + 1]->Copy("dressed");
  for (const char* item : {"Hat", "Shirt", "Pants", "Shoes"}) skin->AddSkin(*data->FindSkin(item));
  creature->LoadSkin(skin);
  for (int track = 0; track < TRACKS; track++) Play(*creature, track);
  return creature;
}

}  // namespace

int main() {
  // Locals are destroyed in reverse order, so the engine goes while the window still stands.
  const Window window({.offscreen = true});
  Engine engine;
  Content::Instance().Mount(Installation::ContentFolder());
  Graphics::AttachContext();
  Graphics::SetDrawsScreen(true);
  Graphics::PoolPages();
  GameObject::Create("Camera")->AddComponent<Camera>()->Object().SetPosition({0, 0, -10});

  const Clock::time_point loading = Clock::now();
  const Asset<SkeletonData> data = Resources::Load<SkeletonData>("creatures/adult/Adult");
  const double loadMs = MillisecondsSince(loading);
  std::vector<Ref<SkeletonAnimation>> creatures;
  for (int i = 0; i < CREATURES; i++) creatures.push_back(AddCreature(data, i));

  std::vector<double> updateMs, frameMs;
  // Frames below zero do the same work but leave no sample. Exactly MEASURED_FRAMES samples
  // remain, which the fixed indices in the report count on.
  for (int frame = -WARM_UP_FRAMES; frame < MEASURED_FRAMES; frame++) {
    const Clock::time_point start = Clock::now();
    const double workedBefore = ThreadMilliseconds();
    Play(*Random::Pick(creatures), Random::Range(0, TRACKS));
    engine.RunFrame(FRAME);
    // This is read before Finish, so that waiting there counts towards the frame's time and not
    // towards the game thread's share.
    if (frame >= 0) updateMs.push_back(ThreadMilliseconds() - workedBefore - Graphics::Stats().deviceMilliseconds);
    Graphics::Finish();
    if (frame >= 0) frameMs.push_back(MillisecondsSince(start));
  }
  std::ranges::sort(updateMs);
  std::ranges::sort(frameMs);
  // The doubled braces print as single ones. With 600 sorted samples the median is at index 300
  // and the 99th percentile at 594, with five samples above it. The counts from Stats are read
  // once, after the last frame.
  fmt::print(R"({{"creatures":{},"animations":{},"load_ms":{:.1f},"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},)"
             R"("frame_ms_p50":{:.1f},"draw_calls":{},"texture_mb":{:.1f}}})"
             "\n",
             Graphics::Stats().visibleRenderers, data->Animations().size(), loadMs, updateMs[MEASURED_FRAMES / 2],
             updateMs[MEASURED_FRAMES * 99 / 100], frameMs[MEASURED_FRAMES / 2], Graphics::Stats().drawCalls,
             Graphics::Stats().textureBytes / 1e6);
}
