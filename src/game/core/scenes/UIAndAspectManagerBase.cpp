/*
 * Adds the back key to the aspect fitting, with CanClose asked first.
 */
#include "game/core/scenes/UIAndAspectManagerBase.h"

#include "game/core/scenes/UIManagerBase.h"

REGISTER(UIAndAspectManagerBase)

void UIAndAspectManagerBase::OnUpdate() {
  if (CanClose()) UIManagerBase::CheckEscape([this] { CustomCloseLogic(); });
}
