/*
 * Adds the jumper toys to the common loader and runs the portal's box until the portal replaces
 * it. Init or TrySpawnPortalBox brings the box out, and creatures then open its locks. Its opening
 * event starts a chain in which each step begins when the one before has ended: the camera moves,
 * the box drops, and OpenBox places the portal and removes the box. The saved portal state decides
 * whether there is still a box at all, so the methods that can run later test it or portalBox
 * first.
 */
#include "game/rooms/items/ItemsDisplayMainRoom.h"

#include "engine/animation/Tween.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/portal/CollectablePortalStarsController.h"
#include "game/progression/portal/PortalBox.h"
#include "game/progression/portal/PortalController.h"
#include "game/progression/portal/PortalData.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ItemsDisplayMainRoom)

namespace {

// While the box falls, the portal's place is this far inside the view.
constexpr float PORTAL_VIEW_MARGIN = 4;
constexpr float CAMERA_TIME = 1.5f;
constexpr float DROP_TIME = 0.7f;
constexpr float BURST_HEIGHT = 3;

}  // namespace

void ItemsDisplayMainRoom::Init() {
  ItemsDisplayBase::Init();
  jumperToys.CollectRecords(RoomID::Main);
  // This counts the records, not the toys placed so far.
  TempDataManager::Instance().JumperToysCount = static_cast<int>(jumperToys.records.size());

  // With the portal already there, the box goes at once and its opening event is never subscribed
  // to.
  if (IsPortalAvailable()) return UnloadBox();
  portalBox->OnBoxOpen.Add(this, &ItemsDisplayMainRoom::OnBoxOpened);
  if (AnimalDataManager::Instance().GetAnimalsCount(portalData->UnlockAfterAnimalLifeType()) > 0) {
    InitBox();
  } else {
    // The box is only hidden, not destroyed, so that TrySpawnPortalBox can bring it out later.
    portalBox->Object().SetActive(false);
  }
}

void ItemsDisplayMainRoom::DisplayItems() {
  DisplayAreaItems(jumperToys, UnlockedItemTypesKeys::SortedItemUnlocked);
  ItemsDisplayBase::DisplayItems();
}

void ItemsDisplayMainRoom::UnlockAreaUnlockableItem(int level, RoomAreas /*area*/) {
  LoadAreaUnlockableItem(level, jumperToys, UnlockedItemTypesKeys::SortedItemUnlocked, "Unlock Main Room Toy");
}

Asset<ToyDataBase> ItemsDisplayMainRoom::TryGetUnloadedAreaItemData(int index, RoomAreas area) const {
  // The jumper toys belong to this one area, so any other gives empty.
  if (area != RoomAreas::Room) return nullptr;
  return jumperToys.UnloadedRecord(static_cast<UnlockableItemType>(index));
}

Vec2 ItemsDisplayMainRoom::GetMinMax() const {
  const Vec2 toys = ItemsDisplayBase::GetMinMax();
  const Ref<PortalController> portal = GetItem<PortalController>();
  // Without a portal this is 0 to 0, which leaves a span that contains 0 as it was: -12 to 9 stays
  // -12 to 9.
  const Vec2 stars = portal ? portal->CollectableStarsController()->GetMinMaxCollectables() : Vec2(0);
  return {std::min(toys.x, stars.x), std::max(toys.y, stars.y)};
}

std::vector<Ref<GameObject>> ItemsDisplayMainRoom::StandingThings() const {
  std::vector<Ref<GameObject>> things = ItemsDisplayBase::StandingThings();
  if (portalBox) things.push_back(portalBox->Object());
  return things;
}

void ItemsDisplayMainRoom::ReinitializeItemSpineOptimisers() {
  ItemsDisplayBase::ReinitializeItemSpineOptimisers();
  if (portalBox) portalBox->SpineOptimizer()->Reinitialize();
}

bool ItemsDisplayMainRoom::IsPortalAvailable() const {
  return PlayerDataManager::Instance().PortalState() != PortalStates::Unavailable;
}

// Sets both locks from the creatures on record, so a box that is set up late or after a reload
// does not depend on having seen them grow up.
void ItemsDisplayMainRoom::InitBox() {
  const auto hasKey = [this](AnimalTypes kind) {
    return AnimalDataManager::Instance().AnimalExists(kind, portalData->UnlockAfterAnimalLifeType());
  };
  portalBox->Init(hasKey(portalData->UnlockAfterAnimal1()), hasKey(portalData->UnlockAfterAnimal2()),
                  portalData->BoxUnlockCoins());
}

void ItemsDisplayMainRoom::TrySpawnPortalBox(AnimalBehaviour& animal) {
  // This must come before any use of portalBox, which is empty once the portal is there.
  if (IsPortalAvailable()) return UnloadBox();
  if (!portalBox->Object().IsActiveSelf() &&
      AnimalDataManager::Instance().GetAnimalsCount(AnimalLifeTypes::Adult) > 0) {
    InitBox();
    PlaySoundOfKind(InteractionSounds::GiftAppear);
    // InitBox has just set both locks from the records, so the lock step below is left out for
    // this call.
    return;
  }
  const bool isFirst = animal.AnimalType() == portalData->UnlockAfterAnimal1();
  const bool isSecond = animal.AnimalType() == portalData->UnlockAfterAnimal2() &&
                        animal.LifeType() == portalData->UnlockAfterAnimalLifeType();
  // The flag also tells the box which of its two locks to open.
  if (isFirst || isSecond) portalBox->UnlockLock(isFirst, animal);
}

Vec3 ItemsDisplayMainRoom::PortalPosition() const {
  // The portal toy must have a record among this room's special toys, as the result is used
  // without a test.
  return TryGetSpecialItemData(SpecialUnlockableItems::PortalToy)->ToyPosition();
}

void ItemsDisplayMainRoom::OnBoxOpened() {
  const Vec3 place = PortalPosition();
  // The box takes the portal's x and z but keeps its own height, so the drop that follows is
  // purely vertical.
  portalBox->Object().SetPosition({place.x, portalBox->Object().Position().y, place.z});
  CameraMovement& camera = RoomBase::Instance().CameraMovement();
  // With the portal at 20, a half width of 9 and Inwards() at -1, the camera goes to 20 - (9 - 4)
  // = 15. The view then ends at 24, 4 beyond the portal.
  const float x = place.x + portalBox->Inwards() * (camera.CameraHalfWidth() - PORTAL_VIEW_MARGIN);
  // Clamping is off because the room is not extended until OpenBox, after this move.
  camera.MoveCameraTo(x, CAMERA_TIME, {.clamp = false, .owner = this, .onComplete = [this] { DropBoxAndOpen(); }});
}

void ItemsDisplayMainRoom::DropBoxAndOpen() {
  PlaySoundAt(*portalBox, MainRoomToysSounds::PortalBoxDown);
  // The camera stays disabled for the whole drop, and OpenBox gives it back. A new way out of this
  // sequence must enable it too.
  RoomBase::Instance().CameraMovement().SetEnabled(false);
  // The easing starts slowly and speeds up like a fall: halfway through the time, only 1/16 of the
  // height is covered.
  Tween::MoveY(portalBox, PortalPosition().y, DROP_TIME)
      .Ease(EaseType::easeInQuart)
      .OnComplete(this, &ItemsDisplayMainRoom::OpenBox);
}

void ItemsDisplayMainRoom::OpenBox() {
  portalBox->PlayFx(PortalPosition() + Math::UP * BURST_HEIGHT);
  // This has to come before UnloadBox, since EnablePortal still asks the box for its coins.
  EnablePortal();
  RoomBase::Instance().ExtendRoom(true);
  RoomBase::Instance().CameraMovement().SetEnabled(true);
  UnloadBox();
}

void ItemsDisplayMainRoom::EnablePortal() {
  const bool hasPrize = AnimalDataManager::Instance().AnimalExists(CollectablePortalStarsController::PORTAL_ANIMAL);
  // The state is saved before the toy is placed, so IsPortalAvailable is already true for code
  // that runs while the portal loads.
  PlayerDataManager::Instance().SetPortalState(hasPrize ? PortalStates::SpawnCoins : PortalStates::SpawnEgg);
  portalBox->GiveOpeningCoins();
  UnlockSpecialItem(SpecialUnlockableItems::PortalToy);
}

void ItemsDisplayMainRoom::UnloadBox() {
  if (!portalBox) return;
  portalBox->Object().SetActive(false);
  // The member is emptied before the object is destroyed, so the tests of portalBox elsewhere fail
  // from here on, and a second call returns early.
  std::exchange(portalBox, nullptr)->Object().Destroy();
}
