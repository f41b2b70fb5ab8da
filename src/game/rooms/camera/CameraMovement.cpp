#include "game/rooms/camera/CameraMovement.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(CameraMovement)

void CameraMovement::OnCreate() {
  initialPosY = Object().Position().y;
  RecalculateCameraSize();
}

void CameraMovement::RecalculateCameraSize() {
  if (!isZoomed) initialCamSize = cameraToMove->OrthographicSize();
  camHalfWidth = initialCamSize * cameraToMove->Aspect();
  UpdateEndStops();
  if (!isZoomed) Place(view ? view(Fit(true)) : PositionX(), true);
}

Camera& CameraMovement::CameraToMove() const { return *cameraToMove; }

float CameraMovement::PositionX() const { return cameraToMove->Object().Position().x; }

void CameraMovement::SetPosition(float x, bool clamp) {
  view = nullptr;
  Place(x, clamp);
}

void CameraMovement::ShowView(std::function<float(const ViewFit&)> where, bool clamp) {
  UpdateEndStops();
  view = std::move(where);
  Place(view(Fit(clamp)), clamp);
}

void CameraMovement::RefreshView() {
  if (view && !isZoomed && !isMovingTransition) Place(view(Fit(true)), true);
}

ViewFit CameraMovement::Fit(bool clamp) const {
  if (!clamp) return {.halfWidth = camHalfWidth, .lowest = -Math::INFINITE, .highest = Math::INFINITE};
  return {.halfWidth = camHalfWidth, .lowest = lowestX, .highest = highestX};
}

void CameraMovement::Place(float x, bool clamp) {
  Vec3 position = cameraToMove->Object().Position();
  position.x = clamp ? ClampX(x) : x;
  cameraToMove->Object().SetPosition(position);
}

float CameraMovement::MovePosition(float dx) {
  if (isMovingTransition) return 0;
  if (dx != 0) SetPosition(PositionX() + dx);
  return dx;
}

void CameraMovement::PanAtScreenEdge(float fingerX, float bandPixels) {
  constexpr float SPEED_AT_EDGE = 16;
  const float intoEdge = fingerX - Math::Clamp(fingerX, bandPixels, cameraToMove->PixelSize().x - bandPixels);
  // A mouse can leave the window, but scrolls no faster there.
  if (intoEdge != 0) MovePosition(Math::Clamp(intoEdge / bandPixels, -1, 1) * SPEED_AT_EDGE * Time::Delta());
}

// Not std::clamp: in a room narrower than the view the two limits cross.
float CameraMovement::ClampX(float x) const { return x < lowestX ? lowestX : std::min(x, highestX); }

void CameraMovement::UpdateBounds(float left, float right) {
  leftBound = left;
  rightBound = right;
  UpdateEndStops();
}

void CameraMovement::SetEndStops(std::function<Vec2(const ViewFit&)> stops) {
  endStops = std::move(stops);
  UpdateEndStops();
}

// Each stop only ever steps in from its bound, and not past the other stop.
void CameraMovement::UpdateEndStops() {
  lowestX = leftBound + camHalfWidth;
  highestX = rightBound - camHalfWidth;
  if (!endStops || lowestX >= highestX) return;
  const Vec2 stops = endStops({.halfWidth = camHalfWidth, .lowest = lowestX, .highest = highestX});
  const float low = Math::Clamp(stops.x, lowestX, highestX);
  const float high = Math::Clamp(stops.y, lowestX, highestX);
  if (low <= high) std::tie(lowestX, highestX) = std::pair(low, high);
}

// While it is switched off, nothing that a finger does then is made up for once it is on again.
void CameraMovement::BeginDragging(const SharedTouch& finger) {
  if (!IsActiveAndEnabled() || isMovingTransition || (touch && touch->active)) return;
  // What stands at the ends may have been drawn anew since, or have moved.
  UpdateEndStops();
  touch = finger;
  lastX = FingerOffset();
}

// From the screen, since the touch's place in the world goes stale when something else moves the camera.
float CameraMovement::FingerOffset() const {
  return cameraToMove->ScreenToWorld(Vec2(touch->screenPos)).x - PositionX();
}

// A finger that is held off is still followed, so that the view does not jump once it may drag again.
void CameraMovement::OnUpdate() {
  if (!touch) return;
  const float previous = std::exchange(lastX, FingerOffset());
  if (allowMovement) MovePosition(previous - lastX);
  if (!touch->active) ClearTouch();
}

void CameraMovement::MoveCameraTo(float x, float time, Move move) {
  const auto complete = [move] {
    if (move.owner && move.onComplete) move.onComplete();
  };
  if (isMovingTransition) return complete();

  if (move.clamp) {
    UpdateEndStops();
    x = ClampX(x);
  }
  view = nullptr;
  const float wallToWall = rightBound - leftBound - 2 * RoomBase::WALL_INSET;
  isMovingTransition = true;
  Tween::MoveX(cameraToMove, x, std::abs(PositionX() - x) / wallToWall * time)
      .Ease(move.ease)
      .OnComplete(this, [this, complete] {
        isMovingTransition = false;
        complete();
      });
}

void CameraMovement::ZoomCameraTo(float x, float y, float camSize, float time, EaseType ease) {
  if (isMovingTransition) return;
  view = nullptr;
  isZoomed = true;
  Glide({x, y}, camSize, time, ease);
}

void CameraMovement::ResetZoom(float time, EaseType ease) {
  Tween::CancelAll(cameraToMove);
  Glide({ClampX(PositionX()), initialPosY}, initialCamSize, time, ease).OnComplete(this, [this] {
    ClearTouch();
    isZoomed = false;
    OnZoomReset.Raise();
  });
}

// Place and size share one tween, so both have arrived when its listeners hear of it.
Tween CameraMovement::Glide(Vec2 to, float camSize, float time, EaseType ease) {
  isMovingTransition = true;
  const Ref<Camera> camera = cameraToMove;
  const auto get = [camera] { return Vec3(Vec2(camera->Object().Position()), camera->OrthographicSize()); };
  const auto set = [camera](Vec3 view) {
    camera->Object().SetPosition({view.x, view.y, camera->Object().Position().z});
    camera->SetOrthographicSize(view.z);
  };
  return Tween::Property(camera, Vec3(to, camSize), time, get, set).Ease(ease).OnComplete(this, [this] {
    isMovingTransition = false;
  });
}
