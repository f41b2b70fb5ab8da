#pragma once

#include "engine/render/Renderer.h"

// While it is enabled, `mr` is drawn as water that bends the picture of all that was drawn before it. That costs a
// copy of the screen in each frame in which the water is in sight.
class CommandBufferBlurRefraction : public Component {
  void OnCreate() override;
  void OnEnable() override { mr->SetEnabled(true); }
  void OnDisable() override;

  Ref<Renderer> mr;  // Gets materials/water, unless it has a material of its own that reads _GrabBlurTexture.
  DESIGNER_FIELDS(CommandBufferBlurRefraction, Component, mr)
};
