#pragma once

#include <vector>

#include "game/core/input/Touchable.h"

class AnimalBehaviour;
class Camera;
class HoverFeedback;
class SpineObjectOptimiser;

// Anything that a room places once it has been earned: a toy, a bed, a machine, the portal, a holder of seats.
// Its template extends toys/Item. See docs/toys.md.
class UnlockableItem : public Touchable {
 public:
  static constexpr const char* COL_BOTTOM_TAG = "Bottom";
  static constexpr const char* FOREGROUND_TAG = "Foreground";

  // The room calls it once the item stands in its place. The first item after a gift box springs up from nothing.
  // An override calls this first.
  virtual void Init();
  virtual void Disable() { Object().SetActive(false); }
  // A finger has let go of a creature over `area`, one of the item's 2D colliders. The creature is falling by now, and
  // goes on falling unless the item takes it.
  virtual void OnAnimalDropped(AnimalBehaviour& /*animal*/, GameObject& /*area*/) {}

  GameObject& ItemTransform() const { return Object(); }
  // May be empty.
  Ref<HoverFeedback> Hover() const { return hoverFeedback; }
  // What a held creature can light up: its own hover or, if it has none, those of its seats.
  std::vector<Ref<HoverFeedback>> Hovers() const;
  // The x that the room reaches for good once this stands in it.
  float RoomBoundsExtension() const { return roomBoundsExtension; }

 protected:
  // To be called each frame: calls OnTouchEnd for a tap, a touch that ended on the item near where it began.
  virtual void CheckForTouchEnd();
  // Whether it holds a touch that CheckForTouchEnd has yet to judge, and so must go on calling that.
  bool WatchesTouch() const { return activeTouch && judgedTouch != activeTouch; }
  // The room's, or else the scene's.
  static Camera& MainCam();

  OptionalRef<HoverFeedback> hoverFeedback;
  OptionalRef<Collideable> collideable;  // The touch area that a tap must stay on.
  float roomBoundsExtension = 0;
  bool scaleInOnUnlock = true;

  bool scaleInAnimInProgress = false;

 private:
  SharedTouch judgedTouch;
  SHOWN_STATE(scaleInAnimInProgress)
  DESIGNER_FIELDS(UnlockableItem, Touchable, hoverFeedback, collideable, roomBoundsExtension, scaleInOnUnlock)
};

// An item with a skeleton that rests while it is far out of sight.
class ISpineItem {
 public:
  virtual Ref<SpineObjectOptimiser> SpineOptimizer() const = 0;

 protected:
  ~ISpineItem() = default;
};

// An item that can wear a second look, as at Christmas.
class ICustomizableToy {
 public:
  virtual void ApplyCustomSkin() = 0;

 protected:
  ~ICustomizableToy() = default;
};
