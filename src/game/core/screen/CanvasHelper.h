#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

class Canvas;
class RectTransform;

// The height that all the interface is laid out for, in canvas units.
constexpr float UI_REFERENCE_HEIGHT = 1536;

// On a canvas: keeps one of its panels inside the screen's safe area. The oldest helper watches the screen for all.
class CanvasHelper : public Component {
 public:
  static Event<>& OnOrientationChange();
  // As of the last turn.
  static bool IsLandscape();

  static void OrientationChanged();
  static void SafeAreaChanged();

  void OnLoaded() override;
  void OnCreate() override;
  void OnStart() override { ApplySafeArea(); }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ApplySafeArea();

  OptionalRef<RectTransform> safeAreaTransform;
  Ref<Canvas> canvas;
  DESIGNER_FIELDS(CanvasHelper, Component, safeAreaTransform)
};

namespace Quobblix {

// What the services' own screens know about their safe area. Content calls it SdkCanvasHelper.
class CanvasHelper : public Component {
 public:
  Rect safeAreaRect;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  DESIGNER_FIELDS(CanvasHelper, Component, safeAreaRect, orientation)
};

}  // namespace Quobblix
