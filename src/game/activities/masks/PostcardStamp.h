#pragma once

#include <functional>

#include "engine/render/sprites/Sprite.h"
#include "game/core/input/Touchable.h"
#include "game/creatures/AnimalTypes.h"

class Camera;
class PolygonCollider2D;
class RenderTexture;
class SpriteRenderer;

// A sticker on the mask. It follows the finger, stays in view, and is dropped when let go off the mask.
class PostcardStamp : public Touchable {
 public:
  static constexpr float VIEWPORT_MARGIN = 0.85f;

  // A point of the world kept inside the screen, less the margin.
  static Vec3 ClampStickerToVieport(Vec3 position);

  void Init(Ref<Camera> camera, int sortingOrder, Asset<Sprite> sprite, float scaleMult, bool flip);
  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;

  SpriteRenderer& Renderer() const { return *spriteRenderer; }
  const SharedTouch& ActiveTouch() const { return activeTouch; }
  bool IsOnHat() const;
  bool Mirrored() const { return Object().LocalScale().x < 0; }
  // In the world, once it has grown in.
  Vec2 FullSize() const;
  Ref<PolygonCollider2D> Outline() const { return polygonCollider2D; }

  float forceZ = -6;
  std::function<void()> OnStickerRelease;
  std::function<void(Vec3)> OnStckerTouch;
  std::function<void(PostcardStamp&)> OnStickerSort;
  std::function<void(PostcardStamp&)> OnStickerRemove;
  std::function<bool(const PolygonCollider2D&)> OnHatCheck;

 protected:
  void OnUpdate() override;

 private:
  Ref<SpriteRenderer> spriteRenderer;
  Vec3 touchOffset{0};
  float fullScale = 1;
  Ref<PolygonCollider2D> polygonCollider2D;
  Ref<Camera> gameCamera;
  DESIGNER_FIELDS(PostcardStamp, Touchable, forceZ, spriteRenderer)
  SHOWN_STATE(forceZ, Mirrored())
};

// On the camera that takes the picture of the finished mask.
class PostcardSave : public Component {
 public:
  Camera& Cam() const { return *cam; }
  void SetAnimalType(AnimalTypes kind) { animal = kind; }
  bool ShouldRender = false;
  AnimalTypes animal = AnimalTypes::None;

  void ConvertToImage();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void BeforeRender();

  Ref<Camera> cam;
  Asset<RenderTexture> postcardRT;  // Made at the picture's size, and cleared to transparent at every frame.
  int imageWidth = 512;
  int imageHeight = 512;
  DESIGNER_FIELDS(PostcardSave, Component, cam, imageWidth, imageHeight)
  SHOWN_STATE(ShouldRender, animal)
};
