#pragma once

#include <string>

#include "game/toys/framework/ToyBase.h"

class SkeletonAnimation;

// A toy that is a skeleton.
class SpineToyBase : public ToyBase, public ISpineItem {
 public:
  Ref<SpineObjectOptimiser> SpineOptimizer() const override { return spineOptimizer; }

 private:
  OptionalRef<SpineObjectOptimiser> spineOptimizer;
  DESIGNER_FIELDS(SpineToyBase, ToyBase, spineOptimizer)
};

// The same for an item that is no toy.
class UnlockableSpineItemBase : public UnlockableItem, public ISpineItem {
 public:
  Ref<SpineObjectOptimiser> SpineOptimizer() const override { return spineOptimizer; }

 private:
  OptionalRef<SpineObjectOptimiser> spineOptimizer;
  DESIGNER_FIELDS(UnlockableSpineItemBase, UnlockableItem, spineOptimizer)
};

// A toy whose skeleton has a skin to lay over its usual one.
class CustomizableToySkinBase : public SpineToyBase, public ICustomizableToy {
 public:
  // Does nothing when the skeleton has no skin of that name.
  void ApplyCustomSkin() override;
  bool IsCustomSkinApplied() const { return isCustomSkinApplied; }

 protected:
  Ref<SkeletonAnimation> skeleton;
  std::string customSkinName;

 private:
  bool isCustomSkinApplied = false;
  SHOWN_STATE(IsCustomSkinApplied())
  DESIGNER_FIELDS(CustomizableToySkinBase, SpineToyBase, skeleton, customSkinName)
};
