#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/maths/Math.h"

// How the picture is turned, and how the device itself is held.
NAMED_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight)
NAMED_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown)

// What the window knows about the display. All rectangles are in pixels from the bottom left.
struct ScreenMetrics {
  int width = 1280;
  int height = 720;
  float dpi = 96;
  Vec4 safeInsets{0};  // left, bottom, right, top
  std::vector<Rect> cutouts{};
  bool handheld = false;  // a phone or a tablet
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
};

// The surface that the game is shown on. The window sets it; so may a test.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  static float Aspect();
  static float Dpi();
  static Rect SafeArea();
  static const std::vector<Rect>& Cutouts();

  static const ScreenMetrics& Metrics();
  static void SetMetrics(ScreenMetrics metrics);
  static void SetSize(int width, int height);

  // Raised after the size has changed.
  static Event<>& Resized();
};
