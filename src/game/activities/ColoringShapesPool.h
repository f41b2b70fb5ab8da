#pragma once

#include <vector>

#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
class Template;

// One dab of a brush: a circle about its position, or a square that reaches from there along its right axis.
class ColoringShape : public Component {
 public:
  static constexpr float DRAW_TEXTURE_SIZE = 128;  // Pixels across, at scale 1.

  ::SpriteRenderer& SpriteRenderer() const;

 private:
  Ref<::SpriteRenderer> spriteRenderer;
  DESIGNER_FIELDS(ColoringShape, Component, spriteRenderer)
};

// The few shapes that all strokes are made of. A camera that never clears draws them into a texture, so a shape is
// free again as soon as it has been seen. They are handed out in turn, and none is reserved.
class ColoringShapesPool : public Component {
 public:
  void OnLoaded() override;
  void Init();

  ColoringShape& GetCircleShape() { return circlePool.Next(); }
  ColoringShape& GetRectangleShape() { return rectanglePool.Next(); }
  // Takes them all out of sight.
  void ResetShapesPositions();
  void ResetShapesMaterials();

 private:
  struct Pool {
    ColoringShape& Next();

    std::vector<Ref<ColoringShape>> shapes;
    size_t iterator = 0;
  };

  Pool CreatePool(const Asset<Template>& prefab, int count) const;
  std::vector<Ref<ColoringShape>> AllShapes() const;

  int poolSize = 5;  // Circles; one rectangle fewer joins them.
  Vec3 initialPoolPosition{50, 50, 0};
  OptionalAsset<Material> defaultShapeMaterial;
  Asset<Template> prefabDrawCircle;
  Asset<Template> prefabDrawRect;

  Pool circlePool;
  Pool rectanglePool;
  DESIGNER_FIELDS(ColoringShapesPool, Component, poolSize, initialPoolPosition, defaultShapeMaterial, prefabDrawCircle,
                  prefabDrawRect)
};
