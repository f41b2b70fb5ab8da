#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasTree.h"
#include "engine/ui/pointer/Raycaster.h"

// Screen: drawn over all cameras, and a world position is a pixel. Camera: fills a camera's view, so it shares the
// world with the sprites and is sorted among them. World: stays where it is put, at the size of its rectangle.
NAMED_ENUM(CanvasSpace, Screen, Camera, World)

// Draws the graphics below it, and finds the ones under a finger. A canvas inside another lives in the outer one's
// space but has its own `order`, and is not cut by the masks above it.
class Canvas : public Renderer, public Raycaster {
 public:
  // Fitted before the components below it are created.
  static constexpr int EXECUTION_ORDER = -100;

  // Fits all the enabled canvases. The engine calls it before drawing, when the cameras have moved.
  static void FitAll();
  void FitToScreen();

  CanvasSpace Space() const { return Root().space; }
  // The main camera unless one is set; empty in screen space.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> value);
  View GetView() const;
  Rect PixelRect() const;
  // Pixels to a canvas unit; 1 in world space.
  float ScaleFactor() const;
  // Off, it is still drawn but fingers go through it.
  bool CatchesTouches() const { return catchesTouches; }
  void SetCatchesTouches(bool value) { catchesTouches = value; }

  void Raycast(Vec2 pixel, std::vector<PointerHit>& hits) const override;
  Rank RaycastRank() const override;
  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;
  bool IsOverlay() const override { return Space() == CanvasSpace::Screen; }
  bool ShowsTo(const Camera& viewer) const override;
  bool ChoosesItsCameras() const override { return true; }

  void OnLoaded() override { FitToScreen(); }
  void OnEnable() override;
  void OnStart() override { FitToScreen(); }
  void OnDisable() override;

 private:
  const Canvas& Root() const;
  RectTransform& Rectangle() const;

  CanvasSpace space = CanvasSpace::Screen;
  OptionalRef<Camera> camera;
  float distance = 1;  // in front of the camera
  bool catchesTouches = true;
  mutable Ref<RectTransform> rectTransform;
  mutable CanvasTree tree;  // what it draws, found again when the objects below change
  DESIGNER_FIELDS(Canvas, Renderer, space, camera, distance, catchesTouches)
};
