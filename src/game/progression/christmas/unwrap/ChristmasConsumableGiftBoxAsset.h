#pragma once

#include "engine/animation/Tween.h"

// Something that lives for one unwrapping: the box, or what comes out of it. The kinds are in shows/.
class ChristmasConsumableGiftBoxAsset : public Component {
 public:
  // It stays out of sight until the box opens.
  virtual void Init() { Object().SetActive(false); }
  virtual void OnGiftBoxOpened() { Object().SetActive(true); }
  // At the end, whether it stays or not.
  virtual void Unload() {}
  bool IsDestroyedOnUnload() const { return destroyOnUnload; }

 protected:
  // One leg of the way out of the box, to be awaited.
  static Until MoveTo(TweenTarget mover, const Ref<GameObject>& point, float time, EaseType ease) {
    return Tween::Move(mover, point->Position(), time).Ease(ease).Finished();
  }
  // Up to the first point, and bouncing down to the second.
  static Routine BounceOut(Ref<GameObject> mover, Ref<GameObject> top, Ref<GameObject> landing);

 private:
  bool destroyOnUnload = true;
  DESIGNER_FIELDS(ChristmasConsumableGiftBoxAsset, Component, destroyOnUnload)
};
