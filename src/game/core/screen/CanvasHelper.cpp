/*
 * Polls a handheld's screen for turns and safe area changes against one shared record. Helpers
 * join its list at creation and leave it at destruction, and the first enabled one does the
 * polling. A turn raises an event, while a new safe area is applied to every listed helper,
 * enabled or not.
 */
#include "game/core/screen/CanvasHelper.h"

#include "engine/base/Singleton.h"
#include "engine/ui/canvas/Canvas.h"

using SdkCanvasHelper = Quobblix::CanvasHelper;

REGISTER(CanvasHelper)
REGISTER(SdkCanvasHelper)

namespace {

// Made by the first helper, with the screen as it is then.
struct ScreenWatch : Singleton<ScreenWatch> {
  Event<> onOrientationChange;
  bool isLandscape = false;
  std::vector<Ref<CanvasHelper>> helpers;
  ScreenOrientation lastOrientation = Screen::Metrics().orientation;
  Rect lastSafeArea = Screen::SafeArea();
};

}  // namespace

Event<>& CanvasHelper::OnOrientationChange() { return ScreenWatch::Instance().onOrientationChange; }

bool CanvasHelper::IsLandscape() { return ScreenWatch::Instance().isLandscape; }

void CanvasHelper::OnLoaded() {
  // ApplySafeArea uses the canvas without checking it, so a missing one is refused here.
  if (!GetComponent<Canvas>()) throw BadContent("a canvas helper needs a canvas on its object");
}

void CanvasHelper::OnCreate() {
  ScreenWatch::Instance().helpers.emplace_back(this);
  canvas = GetComponent<Canvas>();
}

void CanvasHelper::OnDestroy() { std::erase(ScreenWatch::Instance().helpers, this); }

void CanvasHelper::OnUpdate() {
  if (!Screen::Metrics().handheld) return;
  // One that is switched off cannot watch, so the job falls to the next.
  const ScreenWatch& watch = ScreenWatch::Instance();
  const auto isAwake = [](const Ref<CanvasHelper>& helper) { return helper->IsActiveAndEnabled(); };
  // This helper is listed and is itself awake while it updates, so the search finds at least one.
  if (*std::ranges::find_if(watch.helpers, isAwake) != this) return;
  if (Screen::Metrics().orientation != watch.lastOrientation) OrientationChanged();
  SafeAreaChanged();
}

void CanvasHelper::OrientationChanged() {
  ScreenWatch& watch = ScreenWatch::Instance();
  // The record is brought up to date before the event, so listeners that ask IsLandscape get the
  // new answer.
  watch.lastOrientation = Screen::Metrics().orientation;
  watch.isLandscape = watch.lastOrientation == ScreenOrientation::LandscapeLeft ||
                      watch.lastOrientation == ScreenOrientation::LandscapeRight;
  watch.onOrientationChange.Raise();
}

void CanvasHelper::SafeAreaChanged() {
  ScreenWatch& watch = ScreenWatch::Instance();
  // Compares and stores in one step, so each change is applied once.
  if (std::exchange(watch.lastSafeArea, Screen::SafeArea()) == Screen::SafeArea()) return;
  for (const Ref<CanvasHelper>& helper : watch.helpers) helper->ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
  if (!safeAreaTransform) return;
  const Rect safe = Screen::SafeArea();
  const Vec2 pixels = canvas->PixelRect().Size();
  // Anchors are fractions of the canvas: on 2000 by 1000 pixels, a safe area from (100, 0) to
  // (2000, 1000) gives (0.05, 0) to (1, 1).
  safeAreaTransform->SetAnchors({safe.Min() / pixels, safe.Max() / pixels});
}
