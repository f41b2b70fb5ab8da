#pragma once

#include "game/rooms/hud/RoomUIManager.h"

class TouchableEvent;

// The cat room's controls: the home button and the back key do as a tap on the sign in the room does, and the games
// are there from the first visit on, as nobody comes here before a creature has grown up.
class CatRoomUIManager : public RoomUIManager {
 public:
  DesignerEvent<>& OnBackButtonClick() const override { return signClickEvent; }
  void ToggleGamesButton(bool isOn) override;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnGoBack();

  OptionalRef<TouchableEvent> backSign;
  mutable DesignerEvent<> signClickEvent;
  DESIGNER_FIELDS(CatRoomUIManager, RoomUIManager, backSign)
};
