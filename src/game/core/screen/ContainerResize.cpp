/*
 * Sizes rectangles from other rectangles: each frame from a stack or a pair, once from the spread
 * of children, or in the late update as a multiple.
 */
#include "game/core/screen/ContainerResize.h"

#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"

REGISTER(ContainerResize)
REGISTER(CanvasContainerResize)
REGISTER(MatchSizeDelta)

void ContainerResize::OnLoaded() {
  if (aspectRatio && !(aspectTarget && aspectTarget2)) throw BadContent("aspectRatio needs both aspect targets");
}

void ContainerResize::OnStart() {
  if (!aspectRatio) return;
  // Measured once, so the factor in OnUpdate applies to the first width and does not compound. The
  // width must not be zero, as it is a divisor.
  startSize = rTransform->Size().x;
  aspect = rTransform->Size().y / startSize;
}

void ContainerResize::OnUpdate() {
  if (aspectRatio) {
    const float room = aspectTarget2->Size().x + aspectTarget->Size().x - aspectPadding;
    // From a first width of 400 with limits 0 and 1, room for 300 gives factor 0.75 and width 300;
    // room for 500 stays at 400.
    const float width = startSize * Math::Clamp(room / startSize, aspectLimit.x, aspectLimit.y);
    rTransform->SetSize({width, width * aspect});
    return;
  }
  float height = padding;
  for (const Ref<RectTransform>& item : rtList) {
    // Hidden or empty entries take no height, so the panel closes up around them.
    if (item && item->Object().IsActiveInHierarchy()) height += item->Size().y;
  }
  rTransform->SetSize({rTransform->Size().x, height});
}

void CanvasContainerResize::OnUpdate() {
  if (std::exchange(updated, true)) return;
  // Both ends start at 0, so the origin counts as part of the spread: children at -100 and -500
  // give a height of 500, not 400.
  float yMin = 0, yMax = 0;
  for (const Ref<GameObject>& child : contentTransform->Children()) {
    const float y = RectTransform::Of(*child).AnchoredPosition().y;
    Log::Debug("child.anchoredPosition.y {}", y);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  }
  Log::Debug("finalSize {} yMin {} yMax {}", yMax - yMin, yMin, yMax);
  RectTransform& rectangle = RectTransform::Of(Object());
  rectangle.SetSize({rectangle.Size().x, yMax - yMin});
}

void MatchSizeDelta::OnStart() { rect = &RectTransform::Of(Object()); }

void MatchSizeDelta::OnLateUpdate() {
  if (transformToMatch) transformToMatch->SetSize(rect->Size() * sizeMultiplier);
}
