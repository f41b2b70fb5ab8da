#pragma once

#include "engine/scene/Component.h"

// Lets its children, which are images, fall through the cell that opens next.
class SnowflakeParticles : public Component {
 public:
  void Play();
  void Stop() const;

 private:
  DESIGNER_FIELDS(SnowflakeParticles, Component)
};
