#pragma once

#include "engine/scene/Component.h"

class Button;

// The colouring palette's button for watching an ad.
class PaletteAdButton : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  Event<> OnAdButtonClick;

 private:
  Ref<Button> button;
  DESIGNER_FIELDS(PaletteAdButton, Component, button)
};
