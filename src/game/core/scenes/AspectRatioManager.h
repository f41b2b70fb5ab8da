#pragma once

#include "engine/scene/Component.h"

class Camera;
class CanvasScaler;
class Image;
class SpriteRenderer;

// The base of a scene's controller: keeps its canvases and backgrounds fitted to the screen's shape.
// A subclass that overrides one of these hooks calls this one from it.
class AspectRatioManager : public Component {
 public:
  Camera& MainCamera() const;
  // Width over height, as last fitted; 0 before that.
  float CurrentAspect() const { return currentAspect; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Every fit starts from the sizes at creation, so fitting never adds up.
  virtual void UpdateAssets();
  // Whether the aspect has changed.
  bool TryUpdateAspect();
  void TryUpdateAssets();

 private:
  struct SpriteData {
    Vec3 scale;
    Bounds bounds;
  };
  using Sprites = std::vector<Ref<SpriteRenderer>>;

  static std::vector<SpriteData> Measure(const Sprites& sprites);
  void UpdateSpriteBackgrounds(const std::vector<SpriteData>& spritesData, const Sprites& backgrounds,
                               bool preserveInitialHeight) const;
  Routine AspectListener();

  Ref<Camera> mainCamera;
  std::vector<Ref<CanvasScaler>> scalers;
  std::vector<Ref<Image>> imageBackground;
  Sprites spriteBackgrounds;
  Sprites preservableSpriteBackgrounds;  // Only ever widened.

  std::vector<SpriteData> originalSpriteRendererData;
  std::vector<SpriteData> originalPreservablesSpriteRendererData;
  std::vector<Vec2> originalImageSizes;
  RoutineHandle aspectListener;
  float currentAspect = 0;
  DESIGNER_FIELDS(AspectRatioManager, Component, mainCamera, scalers, imageBackground, spriteBackgrounds,
                  preservableSpriteBackgrounds)
  SHOWN_STATE(CurrentAspect())
};
