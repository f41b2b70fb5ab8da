#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/materials/Material.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/skeleton/Rig.h"

// A texture that attachments draw from, and the material that they draw it with (none: the skeleton's).
struct AtlasPage {
  std::string name;
  Asset<Texture> texture;
  Asset<Material> material{};
  bool onDemand = false;  // its loads are counted by the skeleton data
};

// A picture fitted to a slot: a quad on the slot's bone, or, where the slot bends, a mesh between two bones.
// It never changes, so any number of skins may share it.
class Attachment {
 public:
  struct Point {
    Vec2 position;  // in the space of the slot's bone
    Vec2 uv;
    float bend = 0;  // how much it goes with the bending bone
  };

  // Where a picture goes in its slot.
  struct Fit {
    Affine placement;
    std::optional<Vec2> joint{};  // the bending bone's place, in the space of the slot's bone
  };

  Attachment(std::string name, const Fit& fit, Asset<Sprite> sprite, std::shared_ptr<AtlasPage> page);

  // Another picture in the same place, at its own size, on a page of its own that is named after `material`.
  std::shared_ptr<const Attachment> Remapped(Asset<Sprite> picture, Asset<Material> material) const;

  const std::string& Name() const { return name; }
  const Asset<Sprite>& GetSprite() const { return sprite; }
  const AtlasPage& Page() const { return *page; }
  const Asset<Material>& GetMaterial() const { return page->material; }

  // A quad has four points: bottom left, top left, top right, bottom right.
  bool IsMesh() const { return fit.joint.has_value(); }
  const std::vector<Point>& Points() const { return points; }
  // The box around the points, in the space of the slot's bone.
  const Rect& PointsBox() const { return pointsBox; }
  bool Bends() const { return bends; }
  static std::span<const uint16_t> MeshTriangles();

 private:
  void AddPoint(Vec2 fraction);
  void WeighPoints();
  void MeasurePoints();

  std::string name;
  Fit fit;
  Asset<Sprite> sprite;
  std::shared_ptr<AtlasPage> page;
  std::vector<Point> points;
  Rect pointsBox;
  bool bends = false;  // some point goes with the bending bone
};

using SharedAttachment = std::shared_ptr<const Attachment>;
