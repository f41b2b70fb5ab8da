/*
 * Decides who answers the back key. Overlays share one stack whose top may claim the key once per
 * frame, while a scene's action needs that stack empty.
 */
#include "game/core/scenes/UIManagerBase.h"

#include "engine/input/Input.h"
#include "game/ads/core/AdServices.h"
#include "game/core/scenes/SceneTransitionController.h"

#include <algorithm>
#include <vector>

#include "engine/base/routines/Time.h"

#include "engine/base/Singleton.h"

REGISTER(UIManagerBase)

namespace {

struct Overlays : Singleton<Overlays> {
  std::vector<const void*> up;  // the last on top
  int64_t backKeyTaken = -1;    // the frame
};

}  // namespace

void UIManagerBase::SetOverlayUp(const void* overlay, bool up) {
  std::vector<const void*>& overlays = Overlays::Instance().up;
  // Erasing first keeps an overlay from being listed twice: showing one again moves it to the top,
  // and hiding an absent one changes nothing.
  std::erase(overlays, overlay);
  if (up) overlays.push_back(overlay);
}

bool UIManagerBase::TakeBackKey(const void* overlay) {
  Overlays& overlays = Overlays::Instance();
  if (!Input::KeyWentDown(KeyCode::Escape) || overlays.backKeyTaken == Time::FrameCount() || overlays.up.empty() ||
      overlays.up.back() != overlay)
    return false;
  // If the taker now closes, the overlay below becomes the top; the stored frame keeps it from
  // taking the same press.
  overlays.backKeyTaken = Time::FrameCount();
  return true;
}

bool UIManagerBase::IsOverlayUp() { return !Overlays::Instance().up.empty(); }

void UIManagerBase::CheckEscape(const std::function<void()>& custom) {
  if (!Input::KeyWentDown(KeyCode::Escape) || SceneTransitionController::Instance().RaycastBlockActive() ||
      IsOverlayUp())
    return;
  if (Quobblix::AdServices::Instance().state != Quobblix::AdServices::STATE_SHOWING_AD) custom();
}
