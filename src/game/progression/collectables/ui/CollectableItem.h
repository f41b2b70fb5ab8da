#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "game/core/input/Touchable.h"

class SpriteRenderer;
class Template;
class TrailRenderer;

// One collectable in a room. It glows, wiggles now and then, and reports its first touch.
class CollectableItem : public Touchable {
 public:
  // Once it has reached its place. Until then it takes no touch, for nobody listens yet.
  void EnableAnimations();

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;

  Event<> OnTouched;

 private:
  void Sparkle(Ref<GameObject> parent) const;
  Routine Beckon();

  Asset<Template> fxTemplate;
  Ref<SpriteRenderer> glow;
  Ref<TrailRenderer> trail;
  Vec3 fxTemplatePosOffset{0, -0.5f, 0};

  bool isInteractable = false;
  RoutineHandle beckoning;
  SHOWN_STATE(isInteractable)
  DESIGNER_FIELDS(CollectableItem, Touchable, fxTemplate, glow, trail, fxTemplatePosOffset)
};
