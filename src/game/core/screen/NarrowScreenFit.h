#pragma once

#include "engine/scene/Component.h"

// On a panel that holds popups (their own scale is their opening's): on a screen narrower than `wide`, shrinks it and
// lowers it from where content put it, down to `narrowScale` and `narrowDrop` (canvas units) at `narrow`. So the
// popups' tops stay clear of the coin bar, which keeps in front of them in the top right corner and comes nearer to the
// middle as the screen narrows.
class NarrowScreenFit : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Vec2 home{0};
  float fitted = -1;  // the narrowness last fitted to
  float wide = 16.f / 9;
  float narrow = 4.f / 3;
  float narrowScale = 0.84f;
  float narrowDrop = 70;
  DESIGNER_FIELDS(NarrowScreenFit, Component, wide, narrow, narrowScale, narrowDrop)
};
