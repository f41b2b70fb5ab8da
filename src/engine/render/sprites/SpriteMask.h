#pragma once

#include "engine/render/frame/DrawList.h"
#include "engine/scene/Component.h"

// A shape for renderers whose maskInteraction is Inside or Outside; it is not seen itself. Several masks add up.
// Within a sorting group it masks that group alone, otherwise everything.
class SpriteMask : public Component {
 public:
  const Asset<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }

  void Draw(DrawList& list) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  OptionalAsset<Sprite> sprite;
  float alphaCutoff = 0.5f;
  DESIGNER_FIELDS(SpriteMask, Component, sprite, alphaCutoff)
};
