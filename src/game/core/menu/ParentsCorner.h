#pragma once

#include "engine/scene/Component.h"

class Button;
class PopupController;

namespace Quobblix {
class HandlePrivacyPolicy;
}

// The start menu's small button for grown-ups: behind the year-of-birth gate, a panel with the privacy policy and,
// when its address is set, the second page.
class ParentsCorner : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void OpenGate();
  void OnGate(bool passed);

  Ref<Button> button;
  Ref<PopupController> panel;
  Ref<Quobblix::HandlePrivacyPolicy> privacy;
  Ref<GameObject> secondPage;
  bool panelOpen = false;
  DESIGNER_FIELDS(ParentsCorner, Component, button, panel, privacy, secondPage)
};
