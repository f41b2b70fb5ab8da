/*
 * Declares the box as an asset of the unwrapping: it inherits the hidden start from Init, and adds
 * a skin and two animations played in turn.
 */
#pragma once

#include "engine/skeleton/AnimationRef.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBoxAsset.h"

class SkeletonAnimation;

// The box that every present comes in.
class ChristmasConsumableGiftBox : public ChristmasConsumableGiftBoxAsset {
 public:
  void SetSkin(const std::string& name) const;
  void OpenAndDisappear() const;

 private:
  Ref<SkeletonAnimation> skeleton;
  AnimationRef giftOpen;
  AnimationRef giftDisappear;
  DESIGNER_FIELDS(ChristmasConsumableGiftBox, ChristmasConsumableGiftBoxAsset, skeleton, giftOpen, giftDisappear)
};
