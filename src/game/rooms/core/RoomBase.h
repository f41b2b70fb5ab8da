#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SingleInstance.h"
#include "game/core/scenes/AspectRatioManager.h"
#include "game/core/scenes/Scenes.h"
#include "game/creatures/AnimalTypes.h"
#include "game/rooms/core/RestricedArea.h"
#include "game/rooms/core/RoomID.h"

class AnimalsManager;
class BirthdayController;
class CameraMovement;
class CollectablesManager;
class ChristmasConsumableGiftSequenceController;
class ChristmasEventController;
class CustomizationSkinsManager;
class FlyingHatSequenceController;
class EggRewardsController;
class GamesManager;
class GiftsManager;
class HoverFeedbackController;
class ItemsDisplayBase;
class Painting;
class PopupController;
class PopupsManager;
class RoomAreaData;
class RoomBackgroundLoader;
class RoomDoor;
struct ViewFit;
class RoomUIManager;
class ShopController;
class SpecialUnlockableToyData;
class Template;
class TrashManager;
class UnlockableItem;
enum class Popups;
enum class UnlockableItemType;

// The open room: the one way to its managers, its start-up, its edges and its exits. Outside the two rooms of the
// house there is none, so code that also runs elsewhere asks Current().
//
// A room is a strip along x that grows with what is in it. A span is a Vec2: x is its left end and y its right.
class RoomBase : public AspectRatioManager, public SingleInstance<RoomBase> {
 public:
  static constexpr float INITIAL_LEFT_BOUND = -12;
  static constexpr float INITIAL_RIGHT_BOUND = 8;
  // Between the outermost thing and the room's edge.
  static constexpr float ROOM_BOUND_PADDING = 6;
  // The walls stand this far inside the edges.
  static constexpr float WALL_INSET = 1;
  static constexpr float ROOM_PROJECTION_COF = 2.7475f;
  static constexpr const char* TUTORIAL_MODE = "tutorialMode";
  static constexpr const char* GAMES_UNLOCKED = "GamesUnlocked";

  // The floor is a ramp: what lies further back is drawn higher up.
  static constexpr float GetYFromZ(float z) { return z / ROOM_PROJECTION_COF; }
  static constexpr float GetZFromY(float y) { return y * ROOM_PROJECTION_COF; }
  static constexpr Vec3 FloorPoint(float x, float z) { return {x, GetYFromZ(z), z}; }

  // These two outlive the room. The first holds from leaving for anything but a room to the end of the next start-up.
  static bool ReturnedFromMinigame();
  static void SetReturnedFromMinigame(bool value);
  // The creature that has just been given a mask, which the next room shows off; None for nobody.
  static AnimalTypes HatRecipientAnimal();
  static void SetHatRecipientAnimal(AnimalTypes kind);

  Camera& GameCamera() const { return MainCamera(); }
  ::CameraMovement& CameraMovement() const;
  ::AnimalsManager& AnimalsManager() const;
  ItemsDisplayBase& ItemsDisplay() const;
  ::GiftsManager& GiftsManager() const;
  ::GamesManager& GamesManager() const;
  ::CollectablesManager& CollectablesManager() const;
  ::ShopController& ShopController() const;
  ::PopupsManager& PopupsManager() const;
  RoomUIManager& UIManager() const;
  ::CustomizationSkinsManager& CustomizationSkinsManager() const;
  ::TrashManager& TrashManager() const;
  ::BirthdayController& BirthdayController() const;
  ::FlyingHatSequenceController& FlyingHatSequenceController() const;
  // Only during the Christmas event.
  ChristmasConsumableGiftSequenceController& ConsumableGiftsSequenceController() const;
  ::HoverFeedbackController& HoverFeedbackController() const;
  // Empty until the toy loader has placed it.
  Ref<::RoomDoor> RoomDoor() const { return roomDoor; }
  // Creatures, gift boxes, coins and effects go under it.
  GameObject& GameParent() const { return *gameParent; }
  GameObject& LeftWall() const { return *leftWall; }
  GameObject& RightWall() const { return *rightWall; }
  const Asset<Template>& StarEffect() const { return starEffect; }
  const Asset<Template>& PoofEffect() const { return poofFX; }
  LayerMask GroundMask() const { return groundMask; }
  ::RoomID RoomID() const { return roomID; }
  float TimeInRoom() const { return timeInRoom; }
  // One record for each destination of the house.
  const std::vector<Asset<RoomAreaData>>& RoomAreasData() const { return roomAreasData; }
  bool IsAnyPaintingUnlocked() const;

  float RoomEdgeLeft() const { return edges.x; }
  float RoomEdgeRight() const { return edges.y; }
  // The edges as they would be without the saved extensions.
  float RoomEdgeLeftWithoutExt() const { return edgesWithoutExt.x; }
  float RoomEdgeRightWithoutExt() const { return edgesWithoutExt.y; }
  Vec2 InitialRoomWidth() const { return initialRoomWidth; }
  // Fixed at the room's start, by the share of its full width that is open.
  int MaxRoomAnimalCapacity() const { return activeMaxAnimalCount; }
  // Call after placing anything that may widen the room: it moves the edges, the walls and the camera's bounds.
  virtual void ExtendRoom(bool includeRoomExtensions);
  // Makes room at x until the next ExtendRoom. It starts from the edges without the saved extensions.
  void ExtendRoomWidth(float x);
  // The first strip that holds the position's x, active or not; null when there is none. For use on the spot.
  const RestricedArea* IsInRestrictedArea(Vec3 position) const;
  bool IsInValidPosition(Vec3 position) const;
  // Over water that would make a swimmer of a creature standing there.
  virtual bool IsInPool(Vec3 /*position*/) const { return false; }

  void SetCameraX(float x, bool clamp = true);
  // Where a view wants to stand, moved on just so far that neither side of the screen cuts into a toy or the door:
  // each is whole in it or out of sight. `keep` is whole in it in any case.
  float PlaceView(const ViewFit& fit, float wanted, std::optional<Vec2> keep = std::nullopt) const;
  // Where a glide to a show at x ends: the show, `halfWidth` to each side, whole in the view, and no toy cut at a side.
  float ViewOfShow(float x, float halfWidth) const;
  // Where a glide to a new egg ends: the egg at x whole in the middle half of the view and clear of the controls along
  // the screen's bottom, and from there as near to `wanted` as cuts no toy at a side.
  float ViewOfEgg(float wanted, float x) const;
  // Once a glide has shown a new egg at x: until something else moves the camera, a turned or resized screen shows it
  // again as ViewOfEgg would, for its new shape, as near to `wanted` as it can. Nothing while the camera moves or
  // zooms.
  void HoldEggView(float wanted, float x);
  // Of the free spots for a new egg, in their order, the first where some view shows it as ViewOfEgg would with no
  // toy cut at a side; the first of them where none does.
  float EggSpot(std::span<const float> spots) const;
  // Where the view's middle stops at either end of the room, for the given view and bounds: stepped in from the bounds
  // just so far that the toy nearest to that end is whole and no toy is cut at the other side, clear of the corners'
  // buttons where that can be had.
  Vec2 EndStops(const ViewFit& fit) const;
  // The spans along x of the placed toys, the door and the scenery's animals as they are drawn now, without riders.
  std::vector<Vec2> ToySpans() const;
  // Where the middle of a toy that rolls may go along x: it stays within the outermost of the other toys, which the
  // room's ends show whole at any shape of screen, or no further out than `home`, where it was put.
  Vec2 RollingRoom(const GameObject& rolling, float home) const;
  // Those and the spans of what of Christmas stands on the floor among them, such as the snowmen.
  std::vector<Vec2> WithDecorations(std::vector<Vec2> toySpans) const;
  bool ObjIsInCameraArea(const GameObject& object, float padding = 0) const;

  // Pays the player, and lets a coin fly from there into the bar.
  void AddCoinsFromWorld(int coins, Vec3 position, Ref<GameObject> parent);
  void AddHatchReward(Vec3 position);
  Ref<GameObject> CreateCoinInstance(Vec3 position);
  void SpawnStarParticles(Vec3 position);
  // Nothing happens when the toy is in the room already.
  void CreateItemLevelGift(UnlockableItemType toy);

  Ref<PopupController> ShowPopup(Popups type);
  void ShowMapPopup();
  // The egg shop's and the games' badges, each shown when it has something new.
  void TryShowNotifications();
  void HideNotifications();
  // Passed on to the egg shop, while there is one.
  void UpdateTeleportStatus(AnimalTypes kind) const;
  void TryActivateFoodUI();
  void TryActivateMapPopup();
  void TryShowKitchenDoorHint();
  // For StartRoutine; it waits in scaled time.
  static Routine DelayAction(float delay, std::function<void()> action);

  // Before leaving for the cat room: who visits it there, with that creature's pictures kept over the change.
  static void SetAnimalForCatRoom();
  // The first request to leave wins; later ones change nothing.
  void ToRoomScene(RoomDestination destination);
  void ToScene(Scenes scene);
  bool IsLeaving() const { return playScene != Scenes::None; }
  // To the start menu.
  void OnBack();

  // Whoever places a room object hands it over here, which ends with the object's Init.
  virtual void OnItemLoaded(UnlockableItem& item);
  virtual bool ShouldLoadSpecialItem(const SpecialUnlockableToyData& itemData) const = 0;

  void OnLoaded() override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { timeInRoom += Time::Delta(); }
  void OnApplicationQuit() override;

 protected:
  // The start-up, and the steps of it that the second room takes in an order of its own.
  virtual void GameStarted();
  void PrepareForAnimalSpawn();
  void LoadItems();
  void InitializeMapPopup();
  void SetMaxAnimalCount();
  void LoadAnimals();
  void InitEggRewards();
  virtual void OnAnimalSpawnCompleted();
  void LoadChristmasEventDecorations();
  void InitPaintings();
  void TryScrollToPaintings();
  // Jumps to something new on the wall, or to where it shows best, and showers it with stars once the loading screen
  // has opened.
  void ShowOff(Vec3 position, std::optional<float> cameraX = std::nullopt);
  void HideLoadingScreen(std::function<void()> onHidden = {});

  // Null when the house has no such place.
  const RoomAreaData* FindAreaData(RoomDestination destination) const;
  virtual void SetRoomAreaData();
  // The first view of a visit, which a change of the screen's shape works out again until something moves it.
  void ShowFirstView();
  void SetEggPositions(const RoomAreaData& area);
  // What a view keeps whole to show a new egg at x well.
  Vec2 EggKeep(const ViewFit& fit, float x) const;
  // What a view shows of an egg at x, if at all, to leave it clear of the controls along the screen's bottom.
  Vec2 EggClearOfControls(const ViewFit& fit, float x) const;
  // Those of the eggs and newborns that wait in the room, reward eggs too.
  std::vector<Vec2> WaitingEggSpans(const ViewFit& fit) const;
  void SetInitialRoomBounds(Vec2 bounds) { initialRoomWidth = bounds; }
  // The span of the room's contents, without padding; the edges stand a padding beyond its whole units.
  virtual Vec2 GetRoomWidth(bool includeRoomExtensions) const;
  virtual bool IsChristmasDecorationsBoundsCheckEnabled() const { return static_cast<bool>(christmasEventController); }
  Vec2 LimitToMaxSize(Vec2 span) const;
  // Saved for good; the edges follow at the next ExtendRoom(true).
  void CreatePermanentExtension(float x);
  void SetRoomEdgeLeftWithoutExt(float x) { edgesWithoutExt.x = x; }
  std::vector<RestricedArea>& RestricedAreas() { return restricedAreas; }
  void SetRoomDoor(::RoomDoor& door);
  void MoveCameraToDoor(EaseType ease, void (*onArrival)(::RoomDoor&));

  void UpdateAssets() override;
  virtual void UnloadAssetsAndGoToScene();
  virtual void OnMiniGamePlay() { SetReturnedFromMinigame(true); }

 private:
  // The placed toys, the door and the seats of the scenery's animals; with the ball, or only what stands.
  std::vector<Ref<GameObject>> Toys(bool rolling = true) const;
  void Subscribe();
  void InitChristmasEvent();
  void OnPopupShown();
  void OnPopupHidden();
  bool ArrivedThroughDoor() const;
  std::vector<Ref<Painting>> HungPaintings() const;
  void SetEdges(Vec2 span);
  Routine CloseLoadingScreen();
  Routine WaitForBackgroundUnload();
  void LoadIntro();
  // Takes back what the parties and shows have lent to the creatures.
  void UnloadEventAssets();

  ::RoomID roomID = ::RoomID::Main;
  // The cap of the room at its full width.
  int maxAnimalCount = 1;
  // How far its contents count, both as distances from 0.
  float maxRoomSizeLeft = -INITIAL_LEFT_BOUND;
  float maxRoomSizeRight = INITIAL_RIGHT_BOUND;
  std::vector<RestricedArea> restricedAreas;
  std::vector<Asset<RoomAreaData>> roomAreasData;
  std::vector<Ref<Painting>> paintings;
  Ref<GameObject> leftWall;
  Ref<GameObject> rightWall;
  Ref<GameObject> gameParent;
  LayerMask groundMask;
  Asset<Template> starEffect;
  Asset<Template> poofFX;
  Ref<::CameraMovement> camMovement;
  Ref<RoomUIManager> uiManager;
  Ref<::PopupsManager> popupsManager;
  Ref<::AnimalsManager> animalsManager;
  Ref<::CustomizationSkinsManager> customizationSkinsManager;
  Ref<ItemsDisplayBase> itemsDisplay;
  Ref<::GiftsManager> giftsManager;
  Ref<::GamesManager> gamesManager;
  Ref<::CollectablesManager> collectablesManager;
  Ref<EggRewardsController> eggRewardsController;
  Ref<::ShopController> shopController;
  Ref<::TrashManager> trashManager;
  Ref<::BirthdayController> bdayController;
  Ref<::FlyingHatSequenceController> flyingHatSequenceController;
  Ref<::HoverFeedbackController> hoverFeedbackController;
  Ref<RoomBackgroundLoader> backgroundLoader;
  Ref<ChristmasEventController> christmasEventController;  // Forgotten at the start-up, unless the event is on.

  Ref<::RoomDoor> roomDoor;
  Vec2 initialRoomWidth{INITIAL_LEFT_BOUND, INITIAL_RIGHT_BOUND};
  Vec2 edges = initialRoomWidth;
  Vec2 reach = initialRoomWidth;  // Where the outermost things stand, before that was cut to whole units.
  Vec2 edgesWithoutExt = initialRoomWidth;
  int activeMaxAnimalCount = 1;
  float timeInRoom = 0;
  Scenes playScene = Scenes::None;  // Where the room is being left for.
  DESIGNER_FIELDS(RoomBase, AspectRatioManager, roomID, maxAnimalCount, maxRoomSizeLeft, maxRoomSizeRight,
                  restricedAreas, roomAreasData, paintings, leftWall, rightWall, gameParent, groundMask, starEffect,
                  poofFX, camMovement, uiManager, popupsManager, animalsManager, customizationSkinsManager,
                  itemsDisplay, giftsManager, gamesManager, collectablesManager, eggRewardsController, shopController,
                  trashManager, bdayController, flyingHatSequenceController, hoverFeedbackController, backgroundLoader,
                  christmasEventController)
  SHOWN_STATE(RoomEdgeLeft(), RoomEdgeRight(), RoomEdgeLeftWithoutExt(), RoomEdgeRightWithoutExt(),
              MaxRoomAnimalCapacity(), activeMaxAnimalCount, timeInRoom, roomDoor, playScene)
};
