#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

// A hint that stands over the floor by its button grows faint while a creature or a newborn is behind it, so that the
// child still sees who is there, and comes back whole once the way is clear.
class FaintOverCreatures : public Component {
 public:
  bool IsFaint() const { return faint; }

 protected:
  void OnLateUpdate() override;

 private:
  bool CoversACreature() const;

  Ref<CanvasGroup> group;
  float faintAlpha = 0.3f;
  float fadeTime = 0.2f;
  bool faint = false;
  DESIGNER_FIELDS(FaintOverCreatures, Component, group, faintAlpha, fadeTime)
  SHOWN_STATE(faint)
};
