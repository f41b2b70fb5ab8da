#pragma once

#include <memory>
#include <optional>

#include "engine/render/frame/DrawList.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

class Camera;

// For a component that wants to know when a renderer on its object enters or leaves the sight of all cameras.
class VisibilityListener {
 public:
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  ~VisibilityListener() = default;
};

// The base of everything that is drawn. Renderers are painted by rising `order`, then from far to near by their
// object's position, then in the order they were made. A subclass that overrides OnEnable or OnDisable calls these.
class Renderer : public Component {
 public:
  // Adds this renderer's triangles, in world space. May be called for several cameras in a frame, or for none, so it
  // must change nothing that the game can see.
  virtual void Draw(DrawList& list) = 0;
  // A box around all that Draw would add.
  virtual Bounds WorldBounds() const = 0;
  // A box around WorldBounds that costs much less to find, for a renderer whose own box is dear: culling passes over
  // what it shows to be out of sight without asking for the other. None where there is no such box.
  virtual std::optional<Bounds> LooseWorldBounds() const { return {}; }
  // For a renderer whose box is no more than a rectangle of its object's x-y plane placed by the object's pose, and
  // whose rectangle changes only when it says BoxChanged: that rectangle. Culling then keeps it, and the box for as
  // long as the pose stays the same, without reading the renderer. None for any other.
  virtual std::optional<Rect> PosedRect() const { return {}; }
  // True for what is drawn over all cameras, in pixels, by order alone. Asked as the renderer is switched on, and
  // whenever it is culled if it ChoosesItsCameras.
  virtual bool IsOverlay() const { return false; }
  // By default, whether the camera shows this object's layer. Culling asks only a renderer that ChoosesItsCameras,
  // and looks at the layer of any other itself, without reading the renderer.
  virtual bool ShowsTo(const Camera& camera) const;
  // True for a renderer that overrides ShowsTo, or whose IsOverlay may change while it is switched on.
  virtual bool ChoosesItsCameras() const { return false; }

  int SortingOrder() const { return order; }
  void SetSortingOrder(int value) { order = value; }
  MaskInteraction GetMaskInteraction() const { return maskInteraction; }
  void SetMaskInteraction(MaskInteraction value) { maskInteraction = value; }

  // May be none, and may be shared with others.
  const Asset<Material>& GetMaterial() const { return material; }
  void SetMaterial(Asset<Material> value);
  // The material for changing: on first use it is replaced by a copy that only this renderer has.
  Material& OwnMaterial();
  // Values that hold over the material's, for this renderer alone.
  MaterialProperties& Properties();
  const MaterialProperties* PropertiesIfAny() const { return properties.get(); }

  // Whether some camera saw it in the last frame, drawn or not.
  bool IsVisible() const;
  // Cameras pass over such a renderer: a canvas above it draws it among its images, with DrawList::AddRenderer.
  bool DrawnByParent() const { return drawnByParent; }
  void SetDrawnByParent(bool value);

  // Rises in the order in which renderers were made.
  uint64_t Serial() const { return serial; }

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const Component& original) override;

 protected:
  Renderer();
  ~Renderer() override;
  // When its PosedRect has changed, or whether it has one.
  void BoxChanged();

  int order = 0;
  OptionalAsset<Material> material;
  MaskInteraction maskInteraction = MaskInteraction::None;

 private:
  friend class RenderWorld;

  std::unique_ptr<MaterialProperties> properties;
  uint64_t serial;
  size_t worldIndex = 0;
  bool ownsMaterial = false;
  bool drawnByParent = false;
  DESIGNER_FIELDS(Renderer, Component, order, material, maskInteraction)
};

// The upright box around a rectangle of the local x-y plane, or around a local box.
Bounds TransformedBounds(const Mat4& toWorld, const Rect& local);
Bounds TransformedBounds(const Mat4& toWorld, const Bounds& local);
