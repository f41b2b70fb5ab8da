#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "game/core/input/CameraDrag.h"
#include "game/rooms/camera/ViewFit.h"

class Camera;
class Tween;

// Slides a room's camera along x, by a finger or by a tween, and zooms it in on something and back. A clamped move
// never shows what lies beyond the bounds. Disabling the component stops only the finger.
class CameraMovement : public Component, public CameraDrag {
 public:
  struct Move {
    EaseType ease = EaseType::linear;
    bool clamp = true;
    // Dropped when its owner has gone by then.
    Ref<const Tracked> owner = nullptr;
    std::function<void()> onComplete = {};
  };

  Camera& CameraToMove() const;
  float PositionX() const;
  // Of the view when it is not zoomed.
  float CameraHalfWidth() const { return camHalfWidth; }
  float InitialCamSize() const { return initialCamSize; }
  void SetInitialCamSize(float value) { initialCamSize = value; }
  float InitialPosY() const { return initialPosY; }
  void SetInitialPosY(float value) { initialPosY = value; }
  // Whether a finger may drag it.
  bool AllowMovement() const { return allowMovement; }
  void SetAllowMovement(bool value) { allowMovement = value; }
  // While a move or a zoom runs, drags and further moves are refused.
  bool IsMovingTransition() const { return isMovingTransition; }
  bool IsZoomed() const { return isZoomed; }

  void BeginDragging(const SharedTouch& finger) override;
  void ClearTouch() override { touch = nullptr; }
  bool IsDragging() const override { return touch != nullptr; }

  // Gives dx back, or 0 while a tween runs.
  float MovePosition(float dx);
  // Each frame while a finger carries something: the nearer it is to a side of the screen, the faster the view goes.
  void PanAtScreenEdge(float fingerX, float bandPixels = 128);
  void SetPosition(float x, bool clamp = true);
  // A view worked out for the screen's shape: the camera stands where `where` puts it, given the view's half width and
  // where the bounds let it stand, now and again after each change of the shape, until a finger, a move, a zoom or
  // another place takes it elsewhere. Unclamped, it may stand beyond the bounds for now.
  void ShowView(std::function<float(const ViewFit&)> where, bool clamp = true);
  bool ShowsWorkedOutView() const { return static_cast<bool>(view); }
  // Works the view out again, as the things in it or the bounds have changed.
  void RefreshView();
  // The view's half width and where the bounds let it stand, or anywhere.
  ViewFit Fit(bool clamp = true) const;
  float ClampX(float x) const;
  // Leaves the camera where it is.
  void UpdateBounds(float left, float right);
  // How far in from the bounds the view's middle stops at either end, for a given view: worked out again whenever the
  // bounds or the screen's shape change. Without it, the view goes as far as the bounds.
  void SetEndStops(std::function<Vec2(const ViewFit&)> stops);
  // After a change of the screen's shape.
  void RecalculateCameraSize();

  // `time` is what crossing the whole room would take. A refused move completes at once.
  void MoveCameraTo(float x, float time, Move move);
  void ZoomCameraTo(float x, float y, float camSize, float time, EaseType ease);
  // Cuts short whatever move is running.
  void ResetZoom(float time, EaseType ease);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { ClearTouch(); }

  Event<> OnZoomReset;

 private:
  float FingerOffset() const;
  Tween Glide(Vec2 to, float camSize, float time, EaseType ease);

  void Place(float x, bool clamp);
  void UpdateEndStops();

  Ref<Camera> cameraToMove;

  SharedTouch touch;
  std::function<float(const ViewFit&)> view;
  std::function<Vec2(const ViewFit&)> endStops;
  float lastX = 0;  // The finger's, from the middle of the view.
  float camHalfWidth = 0;
  float leftBound = 0;
  float rightBound = 0;
  // Where the view's middle may go.
  float lowestX = 0;
  float highestX = 0;
  float initialCamSize = 0;
  float initialPosY = 0;
  bool allowMovement = true;
  bool isMovingTransition = false;
  bool isZoomed = false;
  DESIGNER_FIELDS(CameraMovement, Component, cameraToMove)
  SHOWN_STATE(PositionX(), isMovingTransition, isZoomed, allowMovement, ShowsWorkedOutView())
};
