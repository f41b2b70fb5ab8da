#pragma once

#include "engine/scene/Component.h"

class RectTransform;

// Sizes a panel each frame: as high as a stack of rectangles or, with `aspectRatio`, as wide as two together while
// keeping its shape.
class ContainerResize : public Component {
 public:
  void OnLoaded() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<RectTransform> rTransform;
  std::vector<Ref<RectTransform>> rtList;
  float padding = 0;
  bool aspectRatio = false;
  float aspectPadding = 0;
  Vec2 aspectLimit{0, 1};  // the lowest and the highest factor on its first size
  OptionalRef<RectTransform> aspectTarget;
  OptionalRef<RectTransform> aspectTarget2;
  float aspect = 1;
  float startSize = 1;
  DESIGNER_FIELDS(ContainerResize, Component, rTransform, rtList, padding, aspectRatio, aspectPadding, aspectLimit,
                  aspectTarget, aspectTarget2)
};

// In its first frame, makes its rectangle as high as the content's children are spread.
class CanvasContainerResize : public Component {
 public:
  void OnUpdate() override;

 private:
  Ref<GameObject> contentTransform;
  bool updated = false;
  DESIGNER_FIELDS(CanvasContainerResize, Component, contentTransform)
};

// Keeps another rectangle's size a multiple of its own.
class MatchSizeDelta : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  OptionalRef<RectTransform> transformToMatch;
  float sizeMultiplier = 1;
  Ref<RectTransform> rect;
  DESIGNER_FIELDS(MatchSizeDelta, Component, transformToMatch, sizeMultiplier)
};
