#include "game/core/screen/NarrowScreenFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

REGISTER(NarrowScreenFit)

void NarrowScreenFit::OnStart() { home = RectTransform::Of(Object()).AnchoredPosition(); }

void NarrowScreenFit::OnLateUpdate() {
  const Ref<GameObject> parent = Object().Parent();
  if (!parent) return;
  RectTransform& rectangle = RectTransform::Of(Object());
  const RectTransform& canvas = RectTransform::Of(*parent);
  const float height = canvas.Height();
  if (height <= 0) return;
  const float aspect = canvas.Width() / height;
  // 0 on a wide screen, 1 on the narrowest.
  float narrowness = std::clamp((wide - aspect) / (wide - narrow), 0.f, 1.f);
  if (snaps) narrowness = narrowness >= 0.5f ? 1.f : 0.f;
  // Moving it passes the change on to all that it holds, so only a new shape of screen does.
  if (narrowness == fitted) return;
  fitted = narrowness;
  const float scale = 1 + (narrowScale - 1) * narrowness;
  Object().SetLocalScale({scale, scale, 1});
  rectangle.SetAnchoredPosition(home + Vec2(narrowSlide, -narrowDrop) * narrowness);
}
