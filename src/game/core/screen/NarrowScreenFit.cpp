#include "game/core/screen/NarrowScreenFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

REGISTER(NarrowScreenFit)

void NarrowScreenFit::OnStart() {
  inWorld = !Object().GetComponent<RectTransform>();
  home = inWorld ? Object().LocalPosition() : Vec3(RectTransform::Of(Object()).AnchoredPosition(), 0);
  homeScale = Object().LocalScale();
}

// 0 while there is nothing to fit to yet.
float NarrowScreenFit::Aspect() {
  if (inWorld) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Aspect() : 0;
  }
  if (!frame) {
    const Ref<GameObject> parent = Object().Parent();
    if (!parent) return 0;
    frame = RectTransform::Of(*parent);
  }
  return frame->Height() > 0 ? frame->Width() / frame->Height() : 0;
}

void NarrowScreenFit::OnLateUpdate() {
  const float aspect = Aspect();
  if (aspect <= 0) return;
  // 0 on a wide screen, 1 on the narrowest.
  float narrowness = std::clamp((wide - aspect) / (wide - narrow), 0.f, 1.f);
  if (snaps) narrowness = narrowness >= 0.5f ? 1.f : 0.f;
  // Moving it passes the change on to all that it holds, so only a new shape of screen does.
  if (narrowness == fitted) return;
  fitted = narrowness;
  Place(narrowness);
}

void NarrowScreenFit::Place(float narrowness) {
  const float scale = 1 + (narrowScale - 1) * narrowness;
  Object().SetLocalScale({homeScale.x * scale, homeScale.y * scale, homeScale.z});
  const Vec3 moved = home + Vec3(narrowSlide, -narrowDrop, 0) * narrowness;
  if (inWorld) {
    Object().SetLocalPosition(moved);
  } else {
    RectTransform::Of(Object()).SetAnchoredPosition(Vec2(moved));
  }
}
