/*
 * Remembers the touch it was given and the pixel where it began, and answers questions about them
 * until OnTouchEnd clears both.
 */
#include "game/core/input/Touchable.h"

#include "engine/physics/2d/Physics2D.h"

REGISTER(Touchable)
REGISTER(Collideable)

void Touchable::OnTouch(const SharedTouch& touch) {
  activeTouch = touch;
  firstTouchPos = touch->touch.position;
}

void Touchable::OnTouchEnd() {
  activeTouch = nullptr;
  firstTouchPos = Vec2(0);
}

bool Touchable::TouchStrayed() const {
  if (!activeTouch) return false;
  // The axes are measured apart: 25 pixels across and 25 up have not strayed, though the finger is
  // some 35 pixels away.
  const Vec2 way = glm::abs(activeTouch->touch.position - firstTouchPos);
  return way.x > SWIPE_DELTA || way.y > SWIPE_DELTA;
}

bool Touchable::TouchIsOverSelf() const {
  return activeTouch && std::ranges::any_of(Physics2D::OverlapPointAll(activeTouch->pos), [this](const auto& collider) {
           const Ref<Collideable> area = collider->template GetComponent<Collideable>();
           return area && area->GetTouchable() == this;
         });
}
