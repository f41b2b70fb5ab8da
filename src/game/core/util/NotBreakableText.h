#pragma once

#include "engine/scene/Component.h"

// Keeps the words of the text on its object together on one line.
class NotBreakableText : public Component {
 public:
  void OnStart() override;
  DESIGNER_FIELDS(NotBreakableText, Component)
};
