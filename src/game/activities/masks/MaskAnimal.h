#pragma once

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/creatures/AnimalTypes.h"

class BoneDriver;
class PolygonCollider2D;
class SkeletonAnimation;
class SpriteRenderer;

// A creature of the mask grid, and the copy that is decorated: its saved mask, the mask being made, and its gaze.
class MaskAnimal : public Component {
 public:
  SkeletonAnimation& GetSkeletonAnimation() const { return *skeletonAnimation; }
  GameObject& MaskParent() const { return *maskParent; }
  SpriteRenderer& MaskRenderer() const { return *spriteRenderer; }

  void EquipMask(Asset<Sprite> maskSprite);
  void ShowExistingMask(Asset<Sprite> maskSprite);
  void HideExistingMask() { ShowExistingMask(nullptr); }
  // A fresh outline of the mask now worn.
  Ref<PolygonCollider2D> SetUpCollider();
  // The eyes look at a point of the world, and back ahead.
  void MoveEyeFollower(Vec3 position);
  void StopEyeFollower();

  AnimalTypes Type = AnimalTypes::None;

 private:
  Ref<SpriteRenderer> existingMask;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<GameObject> eyeFollower;
  Ref<GameObject> maskParent;
  Vec3 initialEyePos{0};
  DESIGNER_FIELDS(MaskAnimal, Component, existingMask, spriteRenderer, skeletonAnimation, eyeFollower, maskParent)
  SHOWN_STATE(Type)
};
