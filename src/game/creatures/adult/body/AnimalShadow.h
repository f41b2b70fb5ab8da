#pragma once

#include "engine/scene/Component.h"

class AnimalBehaviour;
class SpriteRenderer;

// The skeleton carries its shadow at its feet. When the creature leaves the floor that one fades, and the sprite on
// this object stays below in its place, which shows the child where it will come down.
class AnimalShadow : public Component {
 public:
  void OnLateUpdate() override;

 private:
  Ref<AnimalBehaviour> animal;
  Ref<SpriteRenderer> sprite;
  DESIGNER_FIELDS(AnimalShadow, Component, animal, sprite)
};
