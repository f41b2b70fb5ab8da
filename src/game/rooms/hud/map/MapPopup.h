#pragma once

#include <functional>
#include <vector>

#include "game/core/popups/PopupController.h"
#include "game/rooms/core/RoomID.h"
#include "game/rooms/hud/map/MapButtonLockSprite.h"

class Button;
class MapPopupAreaButton;
class RoomAreaData;

// The picture of the house. A tap on a place goes there, or shows what unlocks it.
class MapPopup : public PopupController {
 public:
  // The places get the buttons in this order. Those that the map does not offer yet get none, as each opening finds.
  void Init(std::vector<Asset<RoomAreaData>> areas);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A place in another room was chosen, or the main room for the kitchen's door. An open room is left by the popup
  // itself; other scenes listen.
  Event<RoomDestination> OnMapBtnClick;

 private:
  struct MapButtonLockState {
    RoomDestination place;
    MapButtonLockSprite sprite;
    std::function<bool()> condition;
    std::function<void()> onClickAction;
  };

  size_t PlaceCount() const { return std::min(mapButtons.size(), places.size()); }
  const RoomAreaData& AreaOf(RoomDestination place) const;
  void AddLockState(RoomDestination place, MapButtonLockStates type, std::function<bool()> condition,
                    std::function<void()> onClickAction);
  void UpdateLock(MapPopupAreaButton& button) const;
  void OnMapButtonClick(MapPopupAreaButton& button);
  void PanTo(RoomDestination place);
  void LeaveFor(RoomDestination place);
  void ShowKitchenDoorHint();

  std::vector<Ref<MapPopupAreaButton>> mapButtons;
  Ref<Button> exitButton;

  std::vector<Asset<RoomAreaData>> roomAreasData;
  std::vector<Asset<RoomAreaData>> places;              // Those that it offers, as it last opened.
  std::vector<MapButtonLockState> mapButtonLockStates;  // A place shows the first of its own that holds.
  DESIGNER_FIELDS(MapPopup, PopupController, mapButtons, exitButton)
};
