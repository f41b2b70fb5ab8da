/*
 * Takes a piece of trash or dirt off the floor once; the check at load makes sure that Collect
 * finds the reference its type needs.
 */
#include "game/toys/vacuum/VacuumCollectable.h"

#include "engine/animation/Tween.h"
#include "engine/physics/3d/Physics.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/input/Touchable.h"

REGISTER(VacuumCollectable)

namespace {

constexpr float FADE_TIME = 0.5f;

}  // namespace

void VacuumCollectable::OnLoaded() {
  if (type == VacuumPickableType::Trash ? !touchable : !spriteRenderer) {
    throw BadContent("trash needs a touchable, and dirt a spriteRenderer");
  }
}

void VacuumCollectable::Collect() {
  if (!col->IsActiveAndEnabled()) return;
  // With the collider off, a second Collect returns at the check above.
  col->SetEnabled(false);
  if (type == VacuumPickableType::Trash) {
    touchable->OnTouch(nullptr);
  } else {
    Tween::Alpha(spriteRenderer, 0, FADE_TIME);
  }
}
