/*
 * Builds the tweens that move or resize a rectangle, each by giving ChangeRectangle a getter and a
 * setter of RectTransform.
 */
#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

// The target gets a rectangle if it has none. Both closures copy the Ref and the accessors, as
// they are used after this call has returned.
template <class T, class Get>
Tween ChangeRectangle(TweenTarget target, T to, float time, Get get, void (RectTransform::*set)(T)) {
  const Ref<RectTransform> rectangle = RectTransform::Of(target.object);
  return Tween::Property(
      rectangle, to, time, [=] { return std::invoke(get, *rectangle); }, [=](T value) { (*rectangle.*set)(value); });
}

}  // namespace

Tween Tween::MoveAnchored(TweenTarget target, Vec2 to, float time) {
  return ChangeRectangle(target, to, time, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// The setter reads y afresh at each step, so this can run beside a tween of y.
Tween Tween::MoveAnchoredX(TweenTarget target, float to, float time) {
  const auto get = [](const RectTransform& rectangle) { return rectangle.AnchoredPosition().x; };
  return ChangeRectangle(target, to, time, get, &RectTransform::SetAnchoredX);
}

Tween Tween::MoveAnchoredY(TweenTarget target, float to, float time) {
  const auto get = [](const RectTransform& rectangle) { return rectangle.AnchoredPosition().y; };
  return ChangeRectangle(target, to, time, get, &RectTransform::SetAnchoredY);
}

// On a stretched axis `to` is what is added to the span of the anchors.
Tween Tween::Resize(TweenTarget target, Vec2 to, float time) {
  return ChangeRectangle(target, to, time, &RectTransform::Size, &RectTransform::SetSize);
}
