#include "game/core/scenes/UIManagerBase.h"

#include "engine/input/Input.h"
#include "game/ads/core/AdServices.h"
#include "game/core/scenes/SceneTransitionController.h"

REGISTER(UIManagerBase)

void UIManagerBase::CheckEscape(const std::function<void()>& custom) {
  if (!Input::KeyWentDown(KeyCode::Escape) || SceneTransitionController::Instance().RaycastBlockActive()) return;
  if (Quobblix::AdServices::Instance().state != Quobblix::AdServices::STATE_SHOWING_AD) custom();
}
