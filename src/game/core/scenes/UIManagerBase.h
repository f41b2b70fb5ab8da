#pragma once

#include "engine/scene/Component.h"

// The base of a scene's UI manager: it answers the back key.
class UIManagerBase : public Component {
 public:
  // Runs the action if the back key went down in this frame, and neither the loading screen nor an ad is in the way.
  static void CheckEscape(const std::function<void()>& custom);

  // A screen over every scene, such as the grown-ups' gate, answers the back key itself while it is up: the scene
  // under it then does not. Of several, the one that came up last takes it, and none other in that frame.
  static void SetOverlayUp(const void* overlay, bool up);
  static bool IsOverlayUp();
  static bool TakeBackKey(const void* overlay);

  void OnUpdate() override {
    CheckEscape([this] { CustomCloseLogic(); });
  }

 protected:
  // What the back key does in this scene.
  virtual void CustomCloseLogic() = 0;

  DESIGNER_FIELDS(UIManagerBase, Component)
};
