/*
 * Builds a fixed set of circles and rectangles once and lends them out in turn, so that painting
 * creates no objects. Init has to run before the first shape is asked for, since both pools start
 * empty.
 */
#include "game/activities/ColoringShapesPool.h"

#include "engine/animation/Tween.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"

REGISTER(ColoringShape)
REGISTER(ColoringShapesPool)

SpriteRenderer& ColoringShape::SpriteRenderer() const { return *spriteRenderer; }

ColoringShape& ColoringShapesPool::Pool::Next() {
  // With five shapes the sixth call gives the first one again, wherever it then lies.
  if (iterator >= shapes.size()) iterator = 0;
  return *shapes.at(iterator++);
}

void ColoringShapesPool::OnLoaded() {
  // There is one rectangle fewer than circles, so a pool of one would have none to join dots with.
  if (poolSize < 2) throw BadContent("a stroke needs at least two circles");
}

void ColoringShapesPool::Init() {
  circlePool = CreatePool(prefabDrawCircle, poolSize);
  rectanglePool = CreatePool(prefabDrawRect, poolSize - 1);
}

auto ColoringShapesPool::CreatePool(const Asset<Template>& prefab, int count) const -> Pool {
  Pool pool;
  for (int i = 0; i < count; i++) {
    pool.shapes.push_back(Instantiate<ColoringShape>(prefab, {.parent = Object(), .position = initialPoolPosition}));
  }
  return pool;
}

std::vector<Ref<ColoringShape>> ColoringShapesPool::AllShapes() const {
  std::vector<Ref<ColoringShape>> all = circlePool.shapes;
  all.insert(all.end(), rectanglePool.shapes.begin(), rectanglePool.shapes.end());
  return all;
}

void ColoringShapesPool::ResetShapesPositions() {
  for (const Ref<ColoringShape>& shape : AllShapes()) {
    // A tween still running would overwrite the scale set below.
    Tween::CancelAll(shape);
    shape->Object().SetLocalScale(1);
    shape->Object().SetPosition(initialPoolPosition);
  }
}

void ColoringShapesPool::ResetShapesMaterials() {
  for (const Ref<ColoringShape>& shape : AllShapes()) shape->SpriteRenderer().SetMaterial(defaultShapeMaterial);
}
