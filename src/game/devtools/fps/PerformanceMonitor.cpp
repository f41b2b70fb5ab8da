/*
 * Draws each frame's time as a green column in one of two textures that scroll left side by side,
 * and writes the average rate as text. Every update counts the frame, paints its column, looks for
 * a press in the corner and then moves the images. Painting goes on while the graph is hidden, so
 * its history is current when it returns.
 */
#include "game/devtools/fps/PerformanceMonitor.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bridges/TimeUtils.h"

REGISTER(PerformanceMonitor)

namespace {

constexpr Color BACKGROUND_COLOR{0, 0, 0, 0.2f};
constexpr Color BAR_COLOR{0, 1, 0};
// As fractions of the screen, from its bottom left.
constexpr Vec2 SWITCH_CORNER{0.12f, 0.935f};
constexpr int LABEL_LINES_ON_SCREEN = 15;

}  // namespace

void PerformanceMonitor::OnCreate() {
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
  CreateImages();
}

void PerformanceMonitor::OnUpdate() {
  CalculateFps();
  LogUpdate();
  CheckToTurnOffOnGraph();
  MoveImages();
  label->SetFontSize(static_cast<float>(Screen::Height()) / LABEL_LINES_ON_SCREEN);
}

void PerformanceMonitor::CreateImages() {
  RectTransform::Of(*graph).SetSize(Vec2(maxMsCount, 2 * maxMsCount));
  for (const Ref<Image> image : images) {
    const Asset<Texture> texture = Texture::Create(maxMsCount, 2 * maxMsCount, Color32(BACKGROUND_COLOR));
    texture->SetFilter(FilterMode::Point);
    image->SetTexture(texture);
    image->SetNativeSize();
  }
}

void PerformanceMonitor::CalculateFps() {
  ++frameCount;
  deltaTime += TimeUtils::capped_unscaled_delta_time();
  // Taking off one period, not all the time, carries the rest over. At one update a second, 60
  // frames in 1.01 s show 59.4 and leave 0.01 s.
  if (deltaTime <= 1 / fpsUpdateRate) return;
  label->SetText(fmt::format("{:.1f} fps", static_cast<float>(frameCount) / deltaTime));
  deltaTime -= 1 / fpsUpdateRate;
  frameCount = 0;
}

void PerformanceMonitor::LogUpdate() {
  Texture& texture = *images[currentImage]->GetTexture();
  // With a height of 600 and a limit of 0.1 s, a frame of 0.05 s reaches row 300. Longer frames
  // than the limit just fill the column.
  const int bar = Math::ToInt(Time::UnscaledDelta() * static_cast<float>(texture.Height()) / maxDeltaTime);
  for (int row = 0; row < texture.Height(); ++row)
    texture.SetPixel(msCount, row, row <= bar ? BAR_COLOR : BACKGROUND_COLOR);
  texture.Apply();
  if (++msCount < maxMsCount) return;
  msCount = 0;
  currentImage = 1 - currentImage;
}

void PerformanceMonitor::CheckToTurnOffOnGraph() {
  const Vec2 place = Input::PointerPosition() / Screen::Size();
  if (Input::PointerWentDown() && place.x <= SWITCH_CORNER.x && place.y >= SWITCH_CORNER.y)
    graph->SetActive(!graph->IsActiveSelf());
}

// The newest column is always the graph's rightmost.
void PerformanceMonitor::MoveImages() {
  // With 300 columns and msCount at 100, this image stands at 200 and the other at -100. Its
  // columns not yet repainted lie beyond 300, past the graph's right edge.
  images[currentImage]->Rectangle().SetAnchoredX(static_cast<float>(maxMsCount - msCount));
  images[1 - currentImage]->Rectangle().SetAnchoredX(static_cast<float>(-msCount));
}
