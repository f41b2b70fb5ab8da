#include "game/toys/framework/UnlockableItem.h"

#include <utility>

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/input/InputManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(UnlockableItem)

namespace {

constexpr float SCALE_IN_TIME = 1;

}  // namespace

void UnlockableItem::Init() {
  const bool fromGiftBox = std::exchange(TempDataManager::Instance().GiftboxUnpacked, false);
  if (!fromGiftBox || !scaleInOnUnlock) return;
  scaleInAnimInProgress = true;
  const Vec3 fullScale = Object().LocalScale();
  Object().SetLocalScale(0);
  Tween::Scale(this, fullScale, SCALE_IN_TIME).Ease(EaseType::easeOutElastic).OnComplete(this, [this] {
    scaleInAnimInProgress = false;
  });
}

std::vector<Ref<HoverFeedback>> UnlockableItem::Hovers() const {
  if (hoverFeedback) return {hoverFeedback};
  std::vector<Ref<HoverFeedback>> hovers;
  for (const Ref<UnlockableItem>& seat : Object().GetComponentsInChildren<UnlockableItem>(Inactive::Include)) {
    if (seat->hoverFeedback) hovers.push_back(seat->hoverFeedback);
  }
  return hovers;
}

void UnlockableItem::CheckForTouchEnd() {
  // The touch first: it lies on the item's first line, and most frames there is none.
  if (!TouchConcluded() || !collideable) return;
  // Only once: a touch that ended on something in front must not become a tap when that has moved away.
  if (std::exchange(judgedTouch, activeTouch) == activeTouch) return;
  if (!TouchStrayed() && InputManager::GetCollisionObject(activeTouch->pos) == &collideable->Object()) OnTouchEnd();
}

Camera& UnlockableItem::MainCam() {
  const Ref<RoomBase> room = RoomBase::Current();
  return room ? room->GameCamera() : *Camera::Main();
}
