#pragma once

#include "game/progression/badges/NotificationKeys.h"
#include "game/toys/framework/SpineToyBase.h"

class NotificationController;

// A toy that shuts a creature in and leads to a dress-up screen. It wears a badge while it holds new clothes.
class WardrobeToyBase : public SpineToyBase {
 public:
  void OnTouch(const SharedTouch& touch) override;
  // The creature stays until the room is left.
  void BeginRemove() override {}

 protected:
  void OnEnable() override;
  // The room can neither be scrolled nor touched from here on.
  void BeginEquip(AnimalBehaviour& obj) override;
  static void SetRoomTouchable(bool isTouchable);
  void SelectAnimalForDressUp() const;

  Ref<SkeletonAnimation> skeletonAnimation;

 private:
  Ref<NotificationController> notification;
  DressupNotificationLocation location = DressupNotificationLocation::Wardrobe;
  DESIGNER_FIELDS(WardrobeToyBase, SpineToyBase, skeletonAnimation, notification, location)
};
