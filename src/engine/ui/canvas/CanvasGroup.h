#pragma once

#include "engine/scene/Component.h"

// Fades or switches off all the graphics and controls on its object and below it.
class CanvasGroup : public Component, public Tintable {
 public:
  Color GetColor() const override { return Color::WHITE.WithAlpha(alpha); }
  void SetColor(Color value) override { alpha = value.a; }
  bool FadesChildren() const override { return true; }

  // Off, its controls still catch fingers but do nothing.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // Off, fingers go through to what lies behind.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  DESIGNER_FIELDS(CanvasGroup, Component, alpha, interactable, blocksRaycasts)
};
