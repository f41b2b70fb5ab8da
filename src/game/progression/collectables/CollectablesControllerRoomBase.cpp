/*
 * Runs the collectables of a room from their placing to the last find. Init restores those still
 * saved, while SpawnCollectables prepares the first time and leaves the start of the camera
 * sequence to an override. Both ways end in CreateCollectables, which puts an item at each saved
 * spot, and a tap then sends the item to the bar. The saved list says what to create;
 * availableCollectables is the working list that taps shrink and the map hint reads. When the last
 * flight lands, the controller checks whether it can give up the bar.
 */
#include "game/progression/collectables/CollectablesControllerRoomBase.h"

#include "engine/base/maths/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/SoundController.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/core/util/MathHelper.h"
#include "game/minigames/list/GamesManager.h"
#include "game/progression/collectables/ui/CollectableItem.h"
#include "game/progression/collectables/ui/CollectablesBar.h"
#include "game/progression/collectables/ui/CollectablesHintsPopupController.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(CollectablesControllerRoomBase)

namespace {

constexpr float SPAWN_CAMERA_TIME = 1.5f;
constexpr float HINT_CAMERA_TIME = 2;
// Scales the flights: an item that crosses a quarter of the distance between the walls takes 2 s.
constexpr float WALL_TO_WALL_FLIGHT_TIME = 8;
constexpr float FLIGHT_ARC = 1.5f;
constexpr float PICK_UP_SWELL = 1.3f;
constexpr float SWELL_TIME = 0.1f;
constexpr float SHRINK_TIME = 0.25f;
constexpr float TO_BAR_TIME = 0.5f;

// Starts a game that still hides one, or else points out the first that is locked.
void SelectRandomAvailableGame(const OrderedMap<GamesList, bool>& hidingPlaces) {
  GamesManager& games = RoomBase::Instance().GamesManager();
  std::vector<GamesList> open;
  for (const auto& [game, hidesOne] : hidingPlaces) {
    if (hidesOne && games.IsGameAvailable(game)) open.push_back(game);
  }
  // Games that can be played now come before locked ones, which are looked at only if none is
  // open.
  if (!open.empty()) return games.PlayGame(Random::Pick(open));
  for (const auto& [game, hidesOne] : hidingPlaces) {
    if (!games.IsGameAvailable(game) && games.GetListGame(game)) return games.ShowGames(game);
  }
  games.ShowGames();
}

}  // namespace

void CollectablesControllerRoomBase::OnEnable() {
  // Empty if the object becomes active before EnableController has run. That method sets the popup
  // before it activates the object, so the handlers are added here in time.
  if (!hintsPopup) return;
  hintsPopup->OnMapHintClick().Add(this, &CollectablesControllerRoomBase::ShowMapHint);
  hintsPopup->OnMiniGameHintClick().Add(this, &CollectablesControllerRoomBase::ShowMiniGameHint);
}

void CollectablesControllerRoomBase::OnDisable() {
  if (!hintsPopup) return;
  hintsPopup->OnMapHintClick().Remove(this);
  hintsPopup->OnMiniGameHintClick().Remove(this);
}

void CollectablesControllerRoomBase::Init() {
  collectableBarIcon = CollectableBarIcon();
  availableCollectables = AvailableCollectablesData();
  EnableController(Popups::CollectableHints, hintsPopup);
  hintsPopup->ToggleMapButton(!availableCollectables.empty());
  hintsPopup->ToggleMiniGamesButton(!HasObtainedAllCollectablesInMinigames() && CanPointToAGame());
  if (availableCollectables.empty() && HasObtainedAllCollectablesInMinigames()) return;
  // These were spawned in an earlier visit, so they appear at their spots without a flight and can
  // be tapped at once.
  CreateCollectables(false);
  ShowGamesPopupStickers();
  // Raised after EnableController, since the manager gives the bar only to a controller that is
  // already collecting.
  OnCollectablesBarUpdate.Raise();
}

// Does not fill availableCollectables or create items; the first is up to the override, the second
// comes at the end of the spawn sequence.
void CollectablesControllerRoomBase::SpawnCollectables() {
  EnableController(Popups::CollectableHints, hintsPopup);
  collectableBarIcon = CollectableBarIcon();
  hintsPopup->ToggleMapButton(true);
  hintsPopup->ToggleMiniGamesButton(CanPointToAGame());
}

// A saved spot that the room no longer has wraps round, so that its collectable can still be found.
Ref<GameObject> CollectablesControllerRoomBase::Spot(int index) const {
  // With five spots, a saved index of 7 leads to spot 2. The list must not be empty, as the
  // remainder by zero is undefined.
  return collectableSpots[static_cast<size_t>(index) % collectableSpots.size()];
}

Vec2 CollectablesControllerRoomBase::GetMinMaxCollectables() const {
  std::vector<float> places;
  // Reads the saved list rather than the working one, so the span does not depend on Init having
  // run.
  for (const int index : AvailableCollectablesData()) places.push_back(Spot(index)->Position().x);
  return places.empty() ? Vec2(0) : Vec2(std::ranges::min(places), std::ranges::max(places));
}

void CollectablesControllerRoomBase::UpdateBar() {
  // Set before the base passes it to the bar. ObtainedCollectablesCount gives those still missing,
  // so 10 in total with 4 missing shows 6.
  collectablesCount = FoundCount();
  CollectablesControllerBase::UpdateBar();
}

// With no hint left to give, the bar only flashes: a popup of nothing but its close button would be a dead end.
void CollectablesControllerRoomBase::OnCollectablesBarClick() {
  CollectablesControllerBase::OnCollectablesBarClick();
  hintsPopup->HasAnyHint() ? ShowHintsPopup(Popups::CollectableHints) : FlashCollectablesBar();
}

void CollectablesControllerRoomBase::OnLockedObjectTouch() {
  OnCollectablesBarClick();
  FlashCollectablesBar();
}

void CollectablesControllerRoomBase::FlashCollectablesBar() { bar->Flash(); }

void CollectablesControllerRoomBase::StartCollectablesSpawnSequence(float x) {
  ShowGamesPopupStickers();
  StartRoutine(ShowSpawnPlace(x));
}

// It is asked for while the room is still starting, behind the loading screen.
Routine CollectablesControllerRoomBase::ShowSpawnPlace(float x) {
  co_await NextFrame();
  co_await Until([] { return !SceneTransitionController::Instance().FadeActive(); });
  const float target = RoomBase::Instance().ViewOfEgg(x, x);
  // When the camera arrives, its movement is switched off so that the view stays put. Only
  // OnCollectablesSpawnSequenceEnd switches it on again here, so an override of
  // WaitAndSpawnInCollectables has to reach that call.
  cameraMovement->MoveCameraTo(
      target, SPAWN_CAMERA_TIME,
      {.ease = EaseType::easeOutQuad, .clamp = false, .owner = this, .onComplete = [this, target, x] {
         RoomBase::Instance().HoldEggView(target, x);
         cameraMovement->SetEnabled(false);
         StartRoutine(WaitAndSpawnInCollectables());
       }});
}

Routine CollectablesControllerRoomBase::WaitAndSpawnInCollectables() {
  // Nothing to wait for by default. The co_return below is what makes this function a coroutine.
  OnCollectablesSpawnSequenceEnd();
  co_return;
}

void CollectablesControllerRoomBase::OnCollectablesSpawnSequenceEnd() {
  CreateCollectables(true);
  cameraMovement->SetEnabled(true);
  OnCollectablesBarUpdate.Raise();
  SoundController::Instance().PlayAnimalSound(AnimalSounds::EggHatch);
}

void CollectablesControllerRoomBase::CreateCollectables(bool playInitFlyAnimation) {
  // The saved list has to be filled by now, or the spawn sequence ends with no items.
  for (const int index : AvailableCollectablesData()) {
    const auto item = Instantiate<CollectableItem>(collectableTemplate, {.parent = Spot(index)});
    playInitFlyAnimation ? FlyToSpot(item, index) : InitCollectable(item, index);
  }
}

void CollectablesControllerRoomBase::FlyToSpot(Ref<CollectableItem> item, int index) {
  const RoomBase& room = RoomBase::Instance();
  const Vec3 source = InitialSpawnedCollectablesPosition();
  // Read before the item is moved: it was created at its spot, so this is where it has to return
  // to. The start takes over its z, which keeps the flight at the item's own depth.
  const Vec3 end = item->Object().Position();
  const Vec3 start(source.x, source.y, end.z);
  const float wallToWall = glm::distance(room.RightWall().Position(), room.LeftWall().Position());
  item->Object().SetPosition(start);
  Tween::Value(item, 0, 1, glm::distance(end, source) / wallToWall * WALL_TO_WALL_FLIGHT_TIME)
      .Ease(EaseType::easeOutQuad)
      .OnUpdate(this, [=](float t) { item->Object().SetPosition(MathHelper::Parabola(start, end, FLIGHT_ARC, t)); })
      .OnComplete(this, [this, item, index] { InitCollectable(item, index); });
}

void CollectablesControllerRoomBase::InitCollectable(Ref<CollectableItem> item, int index) {
  item->EnableAnimations();
  item->OnTouched.Add(this, [this, item, index] { OnCollectableClick(index, item->Object()); });
}

bool CollectablesControllerRoomBase::OnCollectableClick(int index, GameObject& item) {
  // A second tap on the same item finds its index gone, erases nothing and starts no second
  // flight.
  if (std::erase(availableCollectables, index) == 0) return false;
  StartRoutine(FlyToBar(item));
  return true;
}

Routine CollectablesControllerRoomBase::FlyToBar(Ref<GameObject> item) {
  // Counts flights that overlap. With two under way, the first to finish brings the count to 1 and
  // stops there; the last one makes the bar clickable again and checks for the end.
  ++flyingToBar;
  bar->SetInteractable(false);
  // The bar lies in screen space and the item in the world, so the goal is converted once, at the
  // start of the flight.
  const Vec2 target = cameraMovement->CameraToMove().ScreenToWorld(RectTransform::Of(bar->Object()).ScreenPosition());
  // The item swells for 0.1 s and shrinks for 0.25 s, so it is down to nothing at 0.35 s of the
  // 0.5 s move.
  Tween::Scale(item, item->LocalScale() * PICK_UP_SWELL, SWELL_TIME).Ease(EaseType::easeOutQuad);
  Tween::Scale(item, 0.f, SHRINK_TIME).Delay(SWELL_TIME);
  co_await Tween::Move(item, {target, item->Position().z}, TO_BAR_TIME).Ease(EaseType::easeOutQuad).Finished();
  // Counted on arrival rather than at the tap, because an override saves the find only after
  // OnCollectableClick has returned true.
  co_await bar->SetCollectablesCount(FoundCount()).Finished();
  item->Destroy();
  if (--flyingToBar > 0) co_return;
  hintsPopup->ToggleMapButton(!availableCollectables.empty());
  bar->SetInteractable(true);
  TryDisableController();
}

void CollectablesControllerRoomBase::TryDisableController() {
  if (!HasObtainedAllCollectables()) return;
  hintsPopup->ForceClose();
  // Raised while this controller still counts as collecting, so that the bar can be passed on
  // before the object goes off.
  OnCollectablesBarHide.Raise(*this);
  DisableController();
}

void CollectablesControllerRoomBase::ShowGamesPopupStickers() const {
  // Goes through the entries without a collectable too, which hides the stickers of games already
  // emptied.
  for (const auto& [game, hidesOne] : CollectableUnlockingMinigames())
    SetGameSticker(game, CollectableSticker(), hidesOne);
}

bool CollectablesControllerRoomBase::CanPointToAGame() const {
  return std::ranges::any_of(CollectableUnlockingMinigames(),
                             [](const auto& place) { return place.second && GamesManager::HasScene(place.first); });
}

// The last of the list is shown only once it is the only one left.
void CollectablesControllerRoomBase::ShowMapHint() {
  if (const auto count = static_cast<int>(availableCollectables.size()); count > 0) {
    const int index = availableCollectables[count > 1 ? Random::Range(0, count - 1) : 0];
    // Pans along x alone. With nothing left in the room the camera stays, and the popup closes all
    // the same.
    cameraMovement->MoveCameraTo(Spot(index)->Position().x, HINT_CAMERA_TIME, {.ease = EaseType::easeOutSine});
  }
  hintsPopup->Close();
}

void CollectablesControllerRoomBase::ShowMiniGameHint() {
  // Checked again on the click, as the button was set when the controller started and a game may
  // have been emptied since.
  if (HasObtainedAllCollectablesInMinigames() || !CanPointToAGame()) return hintsPopup->Close();
  SelectRandomAvailableGame(CollectableUnlockingMinigames());
}
