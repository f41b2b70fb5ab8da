#pragma once

#include "engine/scene/Component.h"

class RectTransform;

// On a screen narrower than `wide`, shrinks a thing and moves it from where content put it, down to `narrowScale`,
// `narrowDrop` and `narrowSlide` (down and to the right) at `narrow`: in canvas units for a thing on a canvas, and in
// the world's for one that the main camera sees. On a panel that holds popups (their own scale is their opening's), it
// keeps their tops clear of the coin bar, which stays in front of them in the top right corner and comes nearer to the
// middle as the screen narrows. One whose way there would cross its neighbours `snaps`: it takes its narrow place all
// at once, at the shape halfway between the two.
class NarrowScreenFit : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void OnParentChanged() override { frame = nullptr; }
  float Aspect();
  void Place(float narrowness);

  // On a canvas, the parent's rectangle that it fits to: found on the first fitting and again under a new parent.
  Ref<RectTransform> frame;
  Vec3 home{0};
  Vec3 homeScale{1};
  bool inWorld = false;
  float fitted = -1;  // the narrowness last fitted to
  float wide = 16.f / 9;
  float narrow = 4.f / 3;
  float narrowScale = 0.84f;
  float narrowDrop = 70;
  float narrowSlide = 0;
  bool snaps = false;
  DESIGNER_FIELDS(NarrowScreenFit, Component, wide, narrow, narrowScale, narrowDrop, narrowSlide, snaps)
};
