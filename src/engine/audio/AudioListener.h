#pragma once

#include "engine/scene/Component.h"

// The ear for positional sources; it belongs on a camera that moves. The one enabled last is used, and without any the
// ear is at x = 0.
class AudioListener : public Component {
 public:
  // A factor on everything that is heard.
  static float Volume();
  static void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override;

  DESIGNER_FIELDS(AudioListener, Component)
};
