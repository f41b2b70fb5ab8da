#pragma once

#include "game/core/scenes/AspectRatioManager.h"

// The base of a scene's controller that also answers the back key.
class UIAndAspectManagerBase : public AspectRatioManager {
 public:
  void OnUpdate() override;

 protected:
  // While false, the back key is ignored.
  virtual bool CanClose() const { return true; }
  // What the back key does in this scene.
  virtual void CustomCloseLogic() = 0;

  DESIGNER_FIELDS(UIAndAspectManagerBase, AspectRatioManager)
};
