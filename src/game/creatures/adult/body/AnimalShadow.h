#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class AnimalBehaviour;
class Skeleton;
class SkeletonData;
class SpriteRenderer;

// The skeleton carries its shadow at its feet. When the creature leaves the floor that one fades, and the sprite on
// this object stays below in its place, which shows the child where it will come down.
class AnimalShadow : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  // Where the skeleton's own shadow is among its slots, found again whenever the skeleton is given other data.
  int ShadowSlot(const Skeleton& skeleton, const Asset<SkeletonData>& data);

  Ref<AnimalBehaviour> animal;
  Ref<SpriteRenderer> sprite;
  Layer swimmingLayer;
  Asset<SkeletonData> shadowSlotData;
  int shadowSlot = 0;
  // What it last gave that slot, and the skeleton's slot stamp after: while both hold, the slot still shows it.
  float shadowAlpha = 0;
  uint64_t shadowStamp = 0;
  DESIGNER_FIELDS(AnimalShadow, Component, animal, sprite)
};
