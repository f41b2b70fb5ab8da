#pragma once

#include "game/toys/framework/UnlockableItem.h"

class PopupsManager;

// The little calendar at the tree, which opens the big one.
class ToyCalendar : public UnlockableItem {
 public:
  void SetPopupManager(PopupsManager& manager);
  void ShowAdventCalendar() const;
  // It pulses while something waits to be opened.
  void EnableIdleAnimation(bool isEnabled);
  // Makes way for the fir.
  void ApplyAfterUnlockPosition() const;
  // It sinks away for a party, and comes back.
  void Show(bool isEnabled);
  void HidePermanently(bool playAnimation);

 private:
  void OnUpdate() override { CheckForTouchEnd(); }
  void OnTouchEnd() override;
  void PlayPulsateAnimation();

  // Both are its siblings.
  Ref<GameObject> moveTransform;
  Ref<GameObject> afterUnlockTransform;

  Ref<PopupsManager> popupsManager;
  bool isDeactivated = false;
  bool isPulsateAnimEnabled = false;
  SHOWN_STATE(isPulsateAnimEnabled)
  DESIGNER_FIELDS(ToyCalendar, UnlockableItem, moveTransform, afterUnlockTransform)
};
