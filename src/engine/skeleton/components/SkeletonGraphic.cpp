/*
 * Shows a skeleton as a UI graphic: OnAnimate moves it on and Draw hands it to DrawSkeleton, both
 * doing nothing until there is skeleton data.
 */
#include "engine/skeleton/components/SkeletonGraphic.h"

REGISTER(SkeletonGraphic)

void SkeletonGraphic::OnLoaded() {
  Graphic::OnLoaded();
  CheckNames();
}

void SkeletonGraphic::OnCloned(const Component& original) {
  CopyLookFrom(static_cast<const SkeletonGraphic&>(original));
}

void SkeletonGraphic::OnAnimate() {
  if (skeletonData) Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void SkeletonGraphic::Draw(DrawList& list, Color tint) {
  if (skeletonData) DrawSkeleton(list, {Object().WorldMatrix(), color * tint, material.Get()});
}
