#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/render/View.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Component.h"

// Looks along its object's +z. Cameras draw by rising depth, onto the screen or into their target texture.
// Screen points are pixels and viewport points fractions, both from the bottom left; their z is the distance in front
// of the camera's plane, in world units.
class Camera : public Component {
 public:
  // The enabled camera tagged "MainCamera", or else the first that draws to the screen. Empty when there is none.
  static Ref<Camera> Main();
  // The enabled cameras, in the order they draw.
  static std::vector<Ref<Camera>> All();

  bool IsOrthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  // Half the height of the view, in world units.
  float OrthographicSize() const { return size; }
  void SetOrthographicSize(float value) { size = value; }
  // From the bottom of the view to its top, in degrees.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float value) { fieldOfView = value; }
  float NearClip() const { return nearClip; }
  float FarClip() const { return farClip; }
  float Depth() const { return depth; }
  void SetDepth(float value) { depth = value; }
  LayerMask Layers() const { return layers; }
  void SetLayers(LayerMask value) { layers = value; }
  // A camera that does not clear draws over what is there.
  bool Clears() const { return clears; }
  void SetClears(bool value) { clears = value; }
  Color Background() const { return background; }
  void SetBackground(Color value) { background = value; }
  const Asset<RenderTexture>& Target() const { return target; }
  void SetTarget(Asset<RenderTexture> value) { target = std::move(value); }

  Vec2 PixelSize() const;
  float Aspect() const;
  View GetView() const;

  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 pixel) const { return ScreenToWorld(Vec3(pixel, 0)); }
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToViewport(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;
  // Where the line of sight through `pixel` meets the plane at world `z`.
  Vec3 ScreenToPlane(Vec2 pixel, float z) const;
  // Half the width and height of what is seen at this distance.
  Vec2 HalfExtentsAt(float distance) const;

  // Draws into the target texture at once, enabled or not.
  void RenderNow();

  // Raised each frame just before this camera draws. Its target still holds what the last frame left.
  Event<> preRender;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool orthographic = true;
  float size = 5;
  float fieldOfView = 60;
  float nearClip = 0.1f;
  float farClip = 1000;
  float depth = 0;
  LayerMask layers;
  bool clears = true;
  Color background{0, 0, 0, 1};
  OptionalAsset<RenderTexture> target;
  DESIGNER_FIELDS(Camera, Component, orthographic, size, fieldOfView, nearClip, farClip, depth, layers, clears,
                  background, target)
};
