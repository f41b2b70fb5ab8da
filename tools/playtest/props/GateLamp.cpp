#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Shows what a button behind a gate was told: lit for a right answer, dark for a wrong one or a close.
class GateLamp : public Component {
  void Light() { Set(true); }
  void Dark() { Set(false); }
  void Set(bool lit) {
    light->SetActive(lit);
    Log::Info("Gate lamp {}", lit ? "lit" : "dark");
  }

  Ref<GameObject> light;
  DESIGNER_FIELDS(GateLamp, Component, light)
  DESIGNER_ACTIONS(&GateLamp::Light, &GateLamp::Dark)
};

REGISTER(GateLamp)
