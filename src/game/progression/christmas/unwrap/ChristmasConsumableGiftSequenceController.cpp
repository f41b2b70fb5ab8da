/*
 * Runs the unwrapping of a present from start to finish. TryPlayGiftUnwrapSequence stores the type
 * and skin, and TryStartCelebration takes the controls away, picks a place, loads the box and the
 * gift, and sends the star over with the core routine. That routine opens the box, waits for the
 * dancing, unloads the assets and calls EndSequence, which gives the controls back. Abandon is the
 * other way out, for a show that is cut off. giftBoxAssets is set only while a gift still has to
 * be unloaded.
 */
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftSequenceController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/input/InputManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/progression/celebrations/effects/CelebrationParticlesController.h"
#include "game/progression/celebrations/effects/CelebrationSoundsController.h"
#include "game/progression/christmas/ChristmasConsumableGiftsDataManager.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBox.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"

REGISTER(ChristmasConsumableGiftSequenceController)

namespace {

constexpr float CAMERA_ZOOM_SIZE = 3.8f;
constexpr float CAMERA_ZOOM_HEIGHT = 1.4f;
constexpr float CAMERA_ZOOM_DURATION = 0.8f;
constexpr float CELEBRATE_ANIM_DURATION = 4;
constexpr float GIFTBOX_OPEN_ANIM_DURATION = 2.73f;
constexpr float FADE_ANIM_ALPHA = 0.2f;
constexpr float FADE_ANIM_DURATION = 2;
constexpr float GLOW_ALPHA = 0.28f;
constexpr float GLOW_TIME = 0.4f;
constexpr float VANISH_TIME = 0.25f;
constexpr Vec3 BOX_PUFF_OFFSET{0, 1, -1};

void ToggleControls(bool isOn) {
  RoomUIManager& ui = RoomBase::Instance().UIManager();
  isOn ? ui.InteractableItemsManager().TryShowAll() : ui.InteractableItemsManager().HideAll();
  ui.ToggleAllButtons(isOn);
  ui.ToggleTopBars(isOn);
  // Done before the input goes off, so that no creature is still being dragged when it does.
  if (!isOn) InputManager::Instance().DropAllDraggingAnimals();
  InputManager::Instance().SetEnabled(isOn);
}

}  // namespace

// A present without a show would never give the controls back.
void ChristmasConsumableGiftSequenceController::OnLoaded() {
  CelebrationSequenceBase::OnLoaded();
  for (const ChristmasGiftTypes type : EnumValues<ChristmasGiftTypes>()) {
    if (!EnumName(type).starts_with("ConsumableGift")) continue;
    // LoadGiftBoxAssets dereferences its search result without a test and relies on this check for
    // these types.
    if (std::ranges::count(loadableGiftBoxAssets, type, &LoadableGiftBoxAsset::giftType) == 0) {
      throw BadContent(EnumName(type) + " has no template");
    }
  }
}

void ChristmasConsumableGiftSequenceController::SetConsumableGiftsDataManager(
    ChristmasConsumableGiftsDataManager& manager) {
  consumableGiftsManager = manager;
}

bool ChristmasConsumableGiftSequenceController::TryPlayGiftUnwrapSequence(AnimalBehaviour& star,
                                                                          ChristmasGiftTypes type,
                                                                          ConsumableGiftSkins giftSkin) {
  // Comes before the two assignments, which would otherwise change the type and skin of the
  // running show.
  if (isInProgress) return false;
  currentGiftType = type;
  currentGiftSkin = giftSkin;
  if (!TryStartCelebration(star, CelebrationTypes::GiftUnwrapParty)) return false;
  // Used up only after the show has started, so a refused start leaves the present in place.
  consumableGiftsManager->ConsumeGift(type);
  return true;
}

bool ChristmasConsumableGiftSequenceController::IsEventInGarden() const {
  // Both bounds are exclusive, so the default of 0 and 0 contains no position and means no garden.
  return gardenAreaBounds.x < eventPositionX && eventPositionX < gardenAreaBounds.y;
}

bool ChristmasConsumableGiftSequenceController::IsGardenAreaUnlocked() const {
  // Without a picnic point the garden counts as locked, whatever the base class says.
  return picnicPartyPoint && CelebrationSequenceBase::IsGardenAreaUnlocked();
}

Vec3 ChristmasConsumableGiftSequenceController::ChooseEventPoint() const {
  if (IsInOpenGarden()) return RoomBase::FloorPoint(picnicPartyPoint->Position().x, ANIMAL_POS_Z_OFFSET_PICNIC);
  // A garden event that gets this far moves to the bridge point if there is one, and otherwise
  // keeps its own x.
  const float x = IsEventInGarden() && bridgeFallbackPoint ? bridgeFallbackPoint->Position().x : eventPositionX;
  // Beside a wall the creature and the gift, which stand to either side of the box, would end up beyond it.
  const RoomBase& room = RoomBase::Instance();
  // With room edges at -10 and 10, an event at 9 moves to 5.5. The limits are in order only if the
  // room is at least 9 wide.
  constexpr float MARGIN = 4.5f;
  return RoomBase::FloorPoint(Math::Clamp(x, room.RoomEdgeLeft() + MARGIN, room.RoomEdgeRight() - MARGIN),
                              ANIMAL_POS_Z_OFFSET);
}

bool ChristmasConsumableGiftSequenceController::TryStartCelebration(AnimalBehaviour& star,
                                                                    CelebrationTypes celebrationType) {
  if (!CelebrationSequenceBase::TryStartCelebration(star, celebrationType)) return false;
  ToggleControls(false);
  const Vec3 eventPoint = ChooseEventPoint();
  eventPositionX = eventPoint.x;
  RoomBase::Instance().CameraMovement().ZoomCameraTo(eventPositionX, CAMERA_ZOOM_HEIGHT, CAMERA_ZOOM_SIZE,
                                                     CAMERA_ZOOM_DURATION, EaseType::easeOutQuad);
  // Shifts the parent along x only: from 2 to an event at 5.5 it moves by 3.5, and its height and
  // depth stay.
  giftParent->Translate({eventPositionX - giftParent->Position().x, 0, 0});
  ManagePartyParticipants(eventPoint);
  LoadGiftBoxAssets();
  // Read after the shift, because the point hangs below giftParent and has moved with it.
  const Vec3 place = mainAnimalPoint->Position();
  MoveToPosition(star, RoomBase::FloorPoint(place.x, place.z), StartCoreCelebrationSequence());
  particlesController->PlayConfettiParticles(eventPositionX);
  soundController->PlaySound(CelebrationSounds::StartBirthday, eventPositionX);
  soundController->PlaySound(CelebrationSounds::ConfettiChimes, eventPositionX);
  ActivateColliders(true, star.Object().Position());
  return true;
}

void ChristmasConsumableGiftSequenceController::LoadGiftBoxAssets() {
  // Reads currentGiftType, which must therefore be set before the celebration starts.
  const auto show = std::ranges::find(loadableGiftBoxAssets, currentGiftType, &LoadableGiftBoxAsset::giftType);
  giftBoxAssets = Instantiate<ChristmasConsumableGiftBoxAsset>(show->loadPath.Load(), {.parent = giftParent});
  giftBoxAssets->Init();
  giftBox = Instantiate<ChristmasConsumableGiftBox>(loadableGiftBox.Load(), {.parent = giftParent});
  giftBox->Init();
}

Routine ChristmasConsumableGiftSequenceController::StartCoreCelebrationSequence() {
  ShowGiftBox();
  ToggleFadeEffect(true);
  PrepareAnimalForSequence(*animal);
  PlayOpeningDances(CELEBRATE_ANIM_DURATION);
  // Counted from ShowGiftBox, which starts the opening animation at once. The gift appears after
  // this wait.
  co_await Seconds(GIFTBOX_OPEN_ANIM_DURATION);

  // The first fade takes 2 s and this comes after 2.73 s, so the two do not pull at the same
  // alpha.
  Tween::Alpha(fade, GLOW_ALPHA, GLOW_TIME).PingPong(1);
  giftBoxAssets->OnGiftBoxOpened();
  particlesController->Intensify();
  PlaySoundAt(*giftBox, AnimalSounds::AnimalBirthday);
  // The closing dances begin 6.73 s after the box was shown at the earliest, well after the 4 s of
  // opening dances.
  co_await Seconds(CELEBRATE_ANIM_DURATION);

  co_await DanceUntilAllHaveComeAndClose(CELEBRATE_ANIM_DURATION);
  co_await UnloadAllGiftBoxAssets();
  EndSequence();
}

void ChristmasConsumableGiftSequenceController::ShowGiftBox() {
  // Init has hidden the box, so it has to be switched on here.
  giftBox->Object().SetActive(true);
  giftBox->SetSkin(EnumName(currentGiftSkin));
  giftBox->Object().SetLocalScale(0);
  // Full size is reached after 0.25 + 1 = 1.25 s, close to the drop sound at 1.2 s. The puff waits
  // for the delay to pass as well.
  Tween::Scale(giftBox, 1, 1).Ease(EaseType::easeOutBack).Delay(0.25f).OnStart(this, [this] {
    SpawnGiftBoxParticles(giftParent->Position() + BOX_PUFF_OFFSET);
  });
  giftBox->OpenAndDisappear();
  PlaySoundAt(*giftBox, MainRoomToysSounds::PortalBoxUp, {.volume = 0.8f});
  PlaySoundAt(*giftBox, InteractionSounds::BoxDrop, {.delay = 1.2f});
}

void ChristmasConsumableGiftSequenceController::SpawnGiftBoxParticles(Vec3 position) const {
  Instantiate(spawnFX, {.position = position});
  PlaySoundOfKind(AnimalSounds::AnimalEggAppear, {.volume = 0.6f, .isSpatial = true, .positionX = position.x});
}

void ChristmasConsumableGiftSequenceController::ToggleFadeEffect(bool isOn) {
  // Without this, a fade still on its way to 0.2 would work against the one to 0.
  Tween::CancelAll(fade);
  if (isOn) {
    fade->Object().SetActive(true);
    Tween::Alpha(fade, FADE_ANIM_ALPHA, FADE_ANIM_DURATION);
  } else {
    Tween::Alpha(fade, 0, 1).OnComplete(this, [this] { fade->Object().SetActive(false); });
  }
}

Routine ChristmasConsumableGiftSequenceController::UnloadAllGiftBoxAssets() {
  giftBox->Object().Destroy();
  GameObject& gift = giftBoxAssets->Object();
  // A gift that stays moves to the room's own parent, so it no longer follows giftParent to the
  // next show.
  if (giftBoxAssets->IsDestroyedOnUnload()) {
    SpawnGiftBoxParticles(gift.Position() + BOX_PUFF_OFFSET);
    co_await Tween::Scale(gift, 0, VANISH_TIME).Ease(EaseType::easeInBack).Finished();
    gift.Destroy();
  } else {
    gift.SetParent(RoomBase::Instance().GameParent());
  }
  // Cleared only here, after the vanishing, so that an Abandon during that wait still finds the
  // gift and unloads it.
  std::exchange(giftBoxAssets, nullptr)->Unload();
}

void ChristmasConsumableGiftSequenceController::Abandon() {
  // Stopped first, so that the core routine cannot go on to unload the same gift again.
  StopAllRoutines();
  TryUnloadHats();
  if (giftBoxAssets) std::exchange(giftBoxAssets, nullptr)->Unload();
}

void ChristmasConsumableGiftSequenceController::EndSequence() {
  RoomBase& room = RoomBase::Instance();
  room.CameraMovement().ResetZoom(CAMERA_ZOOM_DURATION, EaseType::easeOutQuad);
  ToggleControls(true);
  room.HideNotifications();
  ToggleFadeEffect(false);
  CelebrationSequenceBase::EndSequence();
}
