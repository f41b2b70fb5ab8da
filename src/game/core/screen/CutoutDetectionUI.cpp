/*
 * Keeps the element clear by recomputing its place from scratch: each pass restores the positions
 * stored by Init, then adds a sideways shift for each cut-out that overlaps, so repeated passes do
 * not pile up. Passes start from the delayed call in OnCreate and from the two events of a
 * DeviceOrientationChange, which Init finds or adds. Init must run while everything is still in
 * its home place.
 */
#include "game/core/screen/CutoutDetectionUI.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/screen/CanvasHelper.h"
#include "game/core/screen/DeviceOrientationChange.h"

REGISTER(CutoutDetectionUI)

namespace {

constexpr float RECHECK_DELAYS[] = {1, 2};

bool IsOnLeftHalf(float x) { return x < static_cast<float>(Screen::Width() / 2); }

}  // namespace

void CutoutDetectionUI::OnCreate() {
  if (initialized) return;
  Init();
  CallAfter(delayedDetection, &CutoutDetectionUI::CarryFromNotch);
}

void CutoutDetectionUI::Init() {
  rectTransform = GetComponent<RectTransform>();
  if (rectTransform) originalAnchoredPosition = rectTransform->AnchoredPosition();
  // CarryFromNotch pairs the two lists by index, so this one is rebuilt whole and in the same
  // order.
  pinnedTransformsPositions.clear();
  for (const auto& pinned : pinnedTransforms) pinnedTransformsPositions.push_back(pinned->AnchoredPosition());

  Ref<DeviceOrientationChange> watcher = FindComponent<DeviceOrientationChange>();
  if (!watcher) watcher = Object().AddComponent<DeviceOrientationChange>();
  for (Event<>* change : {&watcher->OnOrientationChange, &watcher->OnCutoutsPositionChange}) {
    // Removing first keeps a second Init from subscribing twice.
    change->Remove(this);
    change->Add(this, &CutoutDetectionUI::CarryFromNotchDelayed);
  }
  initialized = true;
}

void CutoutDetectionUI::CarryFromNotchDelayed() {
  CarryFromNotch();
  for (const float delay : RECHECK_DELAYS) CallAfter(delay, &CutoutDetectionUI::CarryFromNotch);
}

void CutoutDetectionUI::CarryFromNotch() {
  if (!initialized) Init();
  if (!rectTransform) return;
  rectTransform->SetAnchoredPosition(originalAnchoredPosition);
  for (size_t i = 0; i < pinnedTransforms.size(); ++i)
    pinnedTransforms[i]->SetAnchoredX(pinnedTransformsPositions[i].x);

  for (const Rect& cutout : Screen::Cutouts()) {
    if (!RectOverlaps(*rectTransform, cutout)) continue;
    const Rect element = WorldRect(*rectTransform);
    const float y = element.Center().y;
    // Both ends lie on the element's centre line, so a cut-out that only touches it above or below
    // that line gives 0.
    const float pixels = OverlapWidth({element.x, y, 0}, {element.Max().x, y, 0}, cutout);
    // Pixels become canvas units: on a screen twice UI_REFERENCE_HEIGHT high, 80 pixels move it by
    // 40.
    MoveAllBy((IsOnLeftHalf(cutout.x) ? pixels : -pixels) * UI_REFERENCE_HEIGHT / Screen::Size().y);
  }
}

void CutoutDetectionUI::MoveAllBy(float distance) {
  for (const auto& pinned : pinnedTransforms) pinned->SetAnchoredX(pinned->AnchoredPosition().x + distance);
  rectTransform->SetAnchoredX(rectTransform->AnchoredPosition().x + distance);
}

float CutoutDetectionUI::OverlapWidth(Vec3 btnMin, Vec3 btnMax, const Rect& notch) {
  const Vec2 min = notch.Min(), max = notch.Max();
  if (btnMax.x < min.x || btnMin.x > max.x || btnMax.y < min.y || btnMin.y > max.y) return 0;
  // On the left, an element from 20 to 120 and a notch from 0 to 80 give 80 - 20 = 60, which puts
  // its left edge at 80.
  return IsOnLeftHalf((btnMin.x + btnMax.x) / 2) ? max.x - btnMin.x : btnMax.x - min.x;
}

// Through the canvas, so that it also holds where a world unit is not a pixel.
Rect CutoutDetectionUI::WorldRect(const RectTransform& rectangle) {
  return Rect::Around(rectangle.ScreenPosition(), rectangle.ScreenRect().Size());
}

bool CutoutDetectionUI::RectOverlaps(const RectTransform& rectangle, const Rect& other) {
  return WorldRect(rectangle).Overlaps(other);
}
