#pragma once

#include "engine/scene/Component.h"
#include "game/rooms/core/RoomID.h"
#include "game/rooms/hud/map/MapButtonLockSprite.h"

class Button;
class Image;
class RectTransform;
class RoomAreaData;

// One place on the map: its picture in a frame, grey and with a lock while it is shut.
class MapPopupAreaButton : public Component {
 public:
  RoomDestination Room() const { return room; }
  MapButtonLockStates State() const { return state; }

  void SetData(RoomAreaData& data);
  // Before the state that it goes with.
  void SetLockIcon(const MapButtonLockSprite& icon);
  void SetLockState(MapButtonLockStates value);

  void OnCreate() override;
  void OnDisable() override;

  Event<MapPopupAreaButton&> OnRoomAreaSelected;

 private:
  static constexpr float LOCK_ICON_PULSATE_SCALE = 1.08f;

  void ToggleLock(bool isLocked);
  void OnButtonClick();

  Ref<Button> button;
  Ref<Image> innerBtnImage;
  Ref<Image> border;
  Ref<Image> borderBow;
  Ref<Image> lockIcon;
  Ref<RectTransform> lockIconEffects;

  RoomDestination room;
  MapButtonLockStates state = MapButtonLockStates::None;
  bool isAnimationEnabled = false;
  DESIGNER_FIELDS(MapPopupAreaButton, Component, button, innerBtnImage, border, borderBow, lockIcon, lockIconEffects)
  SHOWN_STATE(state)
};
