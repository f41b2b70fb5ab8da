/*
 * Shows a creature's saved or new mask and turns its eyes. SetUpCollider must run before
 * StopEyeFollower, which returns the eyes to the position stored there.
 */
#include "game/activities/masks/MaskAnimal.h"

#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(MaskAnimal)

void MaskAnimal::EquipMask(Asset<Sprite> maskSprite) {
  spriteRenderer->SetSprite(std::move(maskSprite));
  spriteRenderer->Object().SetActive(true);
}

void MaskAnimal::ShowExistingMask(Asset<Sprite> maskSprite) {
  existingMask->SetSprite(maskSprite);
  // Without a sprite the whole object is switched off.
  existingMask->Object().SetActive(static_cast<bool>(maskSprite));
}

Ref<PolygonCollider2D> MaskAnimal::SetUpCollider() {
  initialEyePos = eyeFollower->Position();
  GameObject& mask = spriteRenderer->Object();
  // The old collider goes at once, so the mask never carries two.
  if (const Ref<PolygonCollider2D> old = mask.GetComponent<PolygonCollider2D>()) old->DestroyComponentNow();
  return mask.AddComponent<PolygonCollider2D>();
}

void MaskAnimal::MoveEyeFollower(Vec3 position) {
  if (!eyeFollower->IsActiveSelf()) eyeFollower->SetActive(true);
  eyeFollower->SetPosition({position.x, position.y, eyeFollower->Position().z});
}

void MaskAnimal::StopEyeFollower() { eyeFollower->SetPosition(initialEyePos); }
