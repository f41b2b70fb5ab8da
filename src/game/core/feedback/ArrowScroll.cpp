/*
 * Moves the list while the arrow is held, and eases the arrow's size either way in each update.
 */
#include "game/core/feedback/ArrowScroll.h"

#include "engine/ui/widgets/ScrollView.h"

REGISTER(ArrowScroll)

void ArrowScroll::OnUpdate() {
  if (scroll) {
    const Vec2 position = scrollRect->NormalizedPosition() + scrollSpeed * Time::Delta();
    scrollRect->SetNormalizedPosition(glm::clamp(position, 0.f, 1.f));
  }
  // At the default speed of 1, shrinking from 1 to 0.75 takes a quarter of a second.
  const float growth = (scroll ? -scaleSpeed : scaleSpeed) * Time::Delta();
  Object().SetLocalScale(Math::Clamp(Object().LocalScale().x + growth, minScale, maxScale));
}
