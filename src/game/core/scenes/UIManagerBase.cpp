#include "game/core/scenes/UIManagerBase.h"

#include "engine/input/Input.h"
#include "game/ads/core/AdServices.h"
#include "game/core/scenes/SceneTransitionController.h"

#include <set>

#include "engine/base/Singleton.h"

REGISTER(UIManagerBase)

namespace {

struct Overlays : Singleton<Overlays> {
  std::set<const void*> up;
};

}  // namespace

void UIManagerBase::SetOverlayUp(const void* overlay, bool up) {
  if (up)
    Overlays::Instance().up.insert(overlay);
  else
    Overlays::Instance().up.erase(overlay);
}

bool UIManagerBase::IsOverlayUp() { return !Overlays::Instance().up.empty(); }

void UIManagerBase::CheckEscape(const std::function<void()>& custom) {
  if (!Input::KeyWentDown(KeyCode::Escape) || SceneTransitionController::Instance().RaycastBlockActive() ||
      IsOverlayUp())
    return;
  if (Quobblix::AdServices::Instance().state != Quobblix::AdServices::STATE_SHOWING_AD) custom();
}
