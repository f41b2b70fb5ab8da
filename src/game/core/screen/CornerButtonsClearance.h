#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

// Keeps a thing in the room clear of the buttons in the screen's top corners: while it would come under one, it slides
// sideways towards the middle of the screen, by at most `reach` world units from its place, and back as the view moves.
class CornerButtonsClearance : public Component {
 public:
  // How far a corner button reaches in from the sides and down from the top, as a part of the screen's height.
  static constexpr float CORNER = 290.f / 1536;

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  std::vector<Ref<Renderer>> renderers;  // all that it holds, shown or not
  // The object's shape stamp when it last found none of them shown. Only a change of shape can show one again.
  uint64_t hiddenAtShape = UINT64_MAX;
  float shifted = 0;  // from its place, along x
  float reach = 1.4f;
  float gap = 0.1f;
  DESIGNER_FIELDS(CornerButtonsClearance, Component, reach, gap)
  SHOWN_STATE(shifted)
};
