#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/building/Template.h"
#include "game/catroom/CatRoomSounds.h"
#include "game/core/scenes/AspectRatioManager.h"
#include "game/core/scenes/Scenes.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/GamesList.h"
#include "game/rooms/core/RoomID.h"

class AnimalsFXManager;
class CameraMovement;
class Cat;
class CatRoomAnimal;
class CatRoomChristmasEventController;
class CatFoodItem;
class CatRoomGiftbox;
class CatRoomToy;
class CustomizationSkinsManager;
class GamesManager;
class HoverFeedbackController;
class PopupsManager;
class RoomAreaData;
class RoomBackgroundLoader;
class RoomUIManager;
class TouchableEvent;
class ToyCatPool;

// The cat's own room. It is no RoomBase: while it is open there is no room, and it starts and leaves by itself. It
// is left for the kitchen, or the main room while the kitchen is shut, by its sign, the home button and the back key;
// for any place by the map, and for a game by the games list. Only the first of those counts.
class CatRoom : public AspectRatioManager {
 public:
  static constexpr float ROOM_EDGE_LEFT = -15.25f;
  static constexpr float ROOM_EDGE_RIGHT = 15.25f;
  static constexpr float LEFT_WALL_POS = -12;
  static constexpr float RIGHT_WALL_POS = 14.25f;
  // Where both creatures may walk, and where the visitor first stands.
  static constexpr Vec2 WALK_BOUNDS{-10, 13.25f};
  static constexpr Vec3 VISITOR_START{5, 0, 0};

  // Who visits when nobody has been brought: the grown Super, else any grown creature, else Super all the same.
  static AnimalTypes GetDefaultAnimalTypeForCatRoom();

  // One record for each place of the house, for the map.
  const std::vector<Asset<RoomAreaData>>& RoomAreasData() const { return roomAreasData; }
  // Where it is being left for; None until then.
  Scenes PlayScene() const { return playScene; }
  Ref<::Cat> Cat() const { return cat; }
  Ref<CatRoomAnimal> Visitor() const { return animal; }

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
  void OnObjectMoveCamera(float dx);
  void OnCatTouch();
  void OnCatToyEquip(CatRoomToy& toy);
  void OnToyUnbox(CatRoomToy& toy);
  // While the cat is in the bath, nothing else in the room can be used.
  void OnWashingActivityToggle(bool toggleOn);
  Ref<ToyCatPool> Pool() const;
  void AddAnimalCallbacks();
  void RemoveAnimalCallbacks();
  void OnBack();
  void GoBack();
  void UnloadAssetsAndGoToScene();
  void UnloadAssets();
  Routine WaitForBackgroundUnload();

  Ref<GameObject> leftWall;
  Ref<GameObject> rightWall;
  Ref<::CameraMovement> cameraMovement;
  Ref<GameObject> roomParent;
  Asset<Template> animalPrefab;
  Ref<RoomBackgroundLoader> backgroundLoader;
  Ref<::HoverFeedbackController> hoverFeedbackController;
  Ref<::PopupsManager> popupsManager;
  Ref<RoomUIManager> uiManager;
  Ref<GameObject> interactableFoodItems;
  Ref<::GamesManager> gamesManager;
  Ref<CustomizationSkinsManager> skinsManager;
  Ref<::AnimalsFXManager> animalsFXManager;
  std::vector<Asset<RoomAreaData>> roomAreasData;
  Ref<TouchableEvent> backSign;
  Ref<::Cat> cat;
  std::vector<Ref<CatRoomToy>> toys;
  std::vector<Ref<CatRoomGiftbox>> giftboxes;
  std::vector<Ref<CatFoodItem>> foodItems;
  // Forgotten at the start, unless the event is on.
  OptionalRef<CatRoomChristmasEventController> christmasEventController;
  Asset<CatRoomSoundListData> soundData;

  Scenes playScene = Scenes::None;
  // Who visits: the creature that was brought, or else the one chosen at the start.
  AnimalTypes type = AnimalTypes::None;
  Ref<CatRoomAnimal> animal;
  DESIGNER_FIELDS(CatRoom, AspectRatioManager, leftWall, rightWall, cameraMovement, roomParent, animalPrefab,
                  backgroundLoader, hoverFeedbackController, popupsManager, uiManager, interactableFoodItems,
                  gamesManager, skinsManager, animalsFXManager, roomAreasData, backSign, cat, toys, giftboxes,
                  foodItems, christmasEventController, soundData)
  SHOWN_STATE(playScene, type)
};
