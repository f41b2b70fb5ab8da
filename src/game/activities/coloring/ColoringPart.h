#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Component.h"

class Camera;
class Collider2D;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

// One region of a picture to colour in: its line art, over a texture of its own that takes the strokes.
class ColoringPart : public Component {
 public:
  static constexpr float BACKGROUND_SIZE_OFFSET = 1.3f;

  const Asset<Sprite>& MainSprite() const { return sprite; }
  void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
  MeshRenderer& Renderer() const;
  void SetMeshRenderer(Ref<MeshRenderer> value) { rend = value; }
  // White at the start, and empty before it. It covers only the part of the picture that has ink.
  const Asset<::RenderTexture>& RenderTexture() const { return rt; }
  // That part, in world units about the region's own place.
  Rect PaintedRect() const;
  // The whole picture's size in pixels, margins included, at the resolution it was baked at.
  Vec2i BakedSize() const;
  // Makes the camera draw into the texture, seeing exactly the inked part from `distance` in front.
  void AimCamera(Camera& camera, float distance) const;
  void SetRenderTexture(Asset<::RenderTexture> value) { rt = std::move(value); }
  void SetParticleSystemRenderer(Ref<ParticleSystem> value) { particleRenderer = value; }
  // Without it the renderer is kept at the picture's own size.
  // The paper behind all other regions, which takes a touch only where none of them lies.
  bool IsBackground() const { return background; }
  bool IsCustomScale() const { return isCustomScale; }
  void SetIsCustomScale(bool value) { isCustomScale = value; }

  // Makes its line art and the texture that takes the paint, and sends them to the device on another thread; done at
  // its start unless done before.
  void MakeTextures();
  // Whether the device has its textures, once they are made, so that the frame that first draws it has nothing to send.
  bool IsReadyToShow() const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  OptionalAsset<Sprite> sprite;
  Ref<MeshRenderer> rend;
  OptionalRef<ParticleSystem> particleRenderer;
  bool background = false;

  Asset<::RenderTexture> rt;
  Asset<Texture> lineArt;
  bool isCustomScale = false;
  DESIGNER_FIELDS(ColoringPart, Component, sprite, rend, particleRenderer, background)
};

// The root of a picture to colour in.
class PictureDrawArea : public Component {
 public:
  Ref<Collider2D> DrawAreaCollider() const { return drawAreaCollider; }
  void SetDrawAreaCollider(Ref<Collider2D> value) { drawAreaCollider = value; }
  // Its size places the picture on the screen.
  Ref<SpriteRenderer> FramePictureRenderer() const { return framePicture; }
  void SetFrameRenderer(Ref<SpriteRenderer> value) { framePicture = value; }
  // Holds the part behind all others.
  Ref<GameObject> Canvas() const { return canvas; }
  void SetPictureCanvas(Ref<GameObject> value) { canvas = value; }

 private:
  Ref<Collider2D> drawAreaCollider;
  Ref<SpriteRenderer> framePicture;
  Ref<GameObject> canvas;
  DESIGNER_FIELDS(PictureDrawArea, Component, drawAreaCollider, framePicture, canvas)
};
