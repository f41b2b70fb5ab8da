/*
 * Notes the graphic's alpha on creation, then fades from 0 to it at each enabling.
 */
#include "game/core/widgets/FadeInOnEnable.h"

#include "engine/ui/Graphic.h"

REGISTER(FadeInOnEnable)

void FadeInOnEnable::OnCreate() { fullAlpha = GetComponent<Graphic>()->Alpha(); }

void FadeInOnEnable::OnEnable() {
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  graphic->SetAlpha(0);
  // An earlier fade might still be running and would write the same alpha.
  fade.Cancel();
  fade = Tween::Alpha(graphic, fullAlpha, time).IgnoreTimeScale();
}
