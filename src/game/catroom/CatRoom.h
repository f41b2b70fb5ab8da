#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "game/core/scenes/AspectRatioManager.h"
#include "game/core/scenes/Scenes.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/GamesList.h"
#include "game/rooms/core/RoomID.h"

class CameraMovement;
class CatRoomChristmasEventController;
class CustomizationSkinsManager;
class GamesManager;
class HoverFeedbackController;
class PopupsManager;
class RoomAreaData;
class RoomBackgroundLoader;
class RoomUIManager;
class TouchableEvent;

// The cat's own room. It is no RoomBase: while it is open there is no room, and it starts and leaves by itself. It
// is left for the kitchen, or the main room while the kitchen is shut, by its sign, the home button and the back key;
// for any place by the map, and for a game by the games list. Only the first of those counts.
class CatRoom : public AspectRatioManager {
 public:
  static constexpr float ROOM_EDGE_LEFT = -15.25f;
  static constexpr float ROOM_EDGE_RIGHT = 15.25f;
  static constexpr float LEFT_WALL_POS = -12;
  static constexpr float RIGHT_WALL_POS = 14.25f;

  // Who visits when nobody has been brought: the grown Super, else any grown creature, else Super all the same.
  static AnimalTypes GetDefaultAnimalTypeForCatRoom();

  // One record for each place of the house, for the map.
  const std::vector<Asset<RoomAreaData>>& RoomAreasData() const { return roomAreasData; }
  // Where it is being left for; None until then.
  Scenes PlayScene() const { return playScene; }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void UpdateAssets() override;

 private:
  void InitChristmas();
  void ShowMapPopup();
  void OnGamePlay(GamesList game);
  void OnMapButtonClick(RoomDestination room);
  void OnPopupOpen();
  void OnAnimalDrop();
  void OnBack();
  void GoBack();
  void UnloadAssetsAndGoToScene();
  void UnloadAssets();
  Routine WaitForBackgroundUnload();

  Ref<GameObject> leftWall;
  Ref<GameObject> rightWall;
  Ref<::CameraMovement> cameraMovement;
  Ref<GameObject> roomParent;
  Ref<RoomBackgroundLoader> backgroundLoader;
  Ref<::HoverFeedbackController> hoverFeedbackController;
  Ref<::PopupsManager> popupsManager;
  Ref<RoomUIManager> uiManager;
  Ref<::GamesManager> gamesManager;
  Ref<CustomizationSkinsManager> skinsManager;
  std::vector<Asset<RoomAreaData>> roomAreasData;
  Ref<TouchableEvent> backSign;
  // Forgotten at the start, unless the event is on.
  OptionalRef<CatRoomChristmasEventController> christmasEventController;

  Scenes playScene = Scenes::None;
  // Who visits: the creature that was brought, or else the one chosen at the start.
  AnimalTypes type = AnimalTypes::None;
  DESIGNER_FIELDS(CatRoom, AspectRatioManager, leftWall, rightWall, cameraMovement, roomParent, backgroundLoader,
                  hoverFeedbackController, popupsManager, uiManager, gamesManager, skinsManager, roomAreasData,
                  backSign, christmasEventController)
  SHOWN_STATE(playScene, type)
};
