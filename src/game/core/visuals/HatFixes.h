#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;

// Sizes the quad that shows a mask's picture to that picture, as the scene starts.
class HatScaleFix : public Component {
 private:
  void OnStart() override;

  Ref<MeshRenderer> mRend;
  DESIGNER_FIELDS(HatScaleFix, Component, mRend)
};

// Keeps a mask's picture from being mirrored when its wearer turns round.
class HatFlipFix : public Component {
 private:
  void OnLateUpdate() override;
  DESIGNER_FIELDS(HatFlipFix, Component)
};
