#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class Collider;
class SpriteRenderer;
class Touchable;

NAMED_ENUM(VacuumPickableType, Trash, Dirt)

// Something on the floor that the vacuum cleaner picks up. Its object needs the tag, and a 3D trigger.
class VacuumCollectable : public Component {
 public:
  static constexpr const char* TAG = "VacuumCollectable";

  VacuumPickableType Type() const { return type; }
  // Trash does what it does when it is touched; dirt fades away.
  void Collect();

 private:
  void OnLoaded() override;

  VacuumPickableType type = VacuumPickableType::Trash;
  OptionalRef<Touchable> touchable;            // For trash.
  OptionalRef<SpriteRenderer> spriteRenderer;  // For dirt.
  Ref<Collider> col;
  DESIGNER_FIELDS(VacuumCollectable, Component, type, touchable, spriteRenderer, col)
};
