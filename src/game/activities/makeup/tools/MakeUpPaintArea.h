#pragma once

#include "engine/animation/Bezier.h"
#include "engine/scene/Component.h"
#include "game/skins/cache/MakeUpPaintTarget.h"

class LineRenderer;
class SpriteRenderer;

// A part of the face that takes one type of make-up. Its object lies on the middle of that make-up's picture, and is
// switched on only while it is the child's turn to paint there. It is complete when enough of its mask is painted or,
// for make-up that fades in, when that is opaque.
class MakeUpPaintArea : public Component, public MakeUpPaintTarget {
 public:
  static constexpr const char* MAKEUP_AREA_TAG = "MakeUpPaintArea";

  FaceDirection AreaSide() const override { return faceSide; }
  MakeUpSlot AreaSlot() const override { return slot; }
  bool IsAreaSideEqualTo(const std::vector<FaceDirection>& directions) const;

  void SetRenderTexture(Asset<::RenderTexture> mask, Asset<::Texture> picture, Asset<Material> material,
                        MakeUpApplyMode applyMode, bool flipTexture) override;
  void SetSpineTintMaterial(Asset<Material> material, MakeUpApplyMode applyMode) override;
  const Asset<::RenderTexture>& RenderTexture() const { return renderTexture; }
  const Asset<::Texture>& Texture() const { return texture; }
  // Lets go of the mask, and with it of the copy that counting reads.
  void DestroyReadTexture();

  // Begins a pass.
  void Initialize();
  bool IsInitialized() const { return isInitialized; }
  void SetMaterialColor(Color color) { spineTintMaterial->SetColor(COLOR_PROPERTY, color); }
  // These two read the mask back from the device, which is slow.
  bool TryCompleteArea();
  bool IsDrawn();
  // Shows the make-up in full.
  void CompleteArea();
  bool IsCompleted() const { return isCompleted; }

  // After each TryCompleteArea that failed: brings the hint back for a child who is not getting on.
  void TryShowHint(float timerDelay);
  void ShowHint(bool isEnabled, float hideDelay = 0);
  // Until it has faded away.
  bool IsHintShown() const { return isHintShown; }

  void OnCreate() override;

 private:
  bool FadesIn() const { return makeUpApplyMode == MakeUpApplyMode::FadeIn; }
  void UpdateCounter();
  // True when the child is not getting on.
  bool CheckLastFrameProgress() const;
  void StartHint();
  void FadeOutHint(float delay);
  void StopHintTool();

  MakeUpSlot slot = MakeUpSlot::Main;
  FaceDirection faceSide = FaceDirection::Front;
  int completionThreshold = 0;  // Complete once fewer of the mask's pixels than this are unpainted.
  OptionalRef<LineRenderer> hintRenderer;
  OptionalRef<GameObject> toolHintObject;
  Ref<SpriteRenderer> toolHintSprite;
  std::array<Vec3, 4>
      toolHintMovePoints{};      // A cubic curve, in this object's space: the hint's line and its tool's way.
  float hintToolMoveLocalX = 0;  // How far the hint's tool rubs sideways.

  MakeUpApplyMode makeUpApplyMode = MakeUpApplyMode::Paint;
  Asset<::RenderTexture> renderTexture;
  Asset<::Texture> texture;
  Asset<Material> spineTintMaterial;
  Bezier toolHintPath{};
  int transparentPixels = 0;
  int initTransparentPixels = 0;
  int lastFramePixels = 0;  // What the count must fall below to be progress.
  float hintShowTimer = 0;
  bool isInitialized = false;
  bool isCompleted = false;
  bool isHintShown = false;
  bool isHintLeaving = false;
  SHOWN_STATE(isCompleted, isHintShown, transparentPixels, initTransparentPixels)
  DESIGNER_FIELDS(MakeUpPaintArea, Component, slot, faceSide, completionThreshold, hintRenderer, toolHintObject,
                  toolHintSprite, toolHintMovePoints, hintToolMoveLocalX)
};
