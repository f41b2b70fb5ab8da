/*
 * Plays the first visit behind the door as a chain of coroutines. TryStartTeleportingTutorial
 * chooses up to three kinds before the room places its creatures, and Play then runs one step for
 * each, skipping a step whose kind is None. In the steps for the friends the asking creature shows
 * its wish, the tutorial shop offers that one kind, and the coroutine waits until the creature is
 * in the room. ShopItemButton brings it there, using IsRunning, GetSpawnPosition and CloseShop.
 * EndTutorial gives the creatures back their own behaviour.
 */
#include "game/rooms/tutorial/TeleportTutorial.h"

#include <algorithm>

#include "engine/physics/2d/Collider2D.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/beds/BedDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/door/RoomDoor.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/scenes/SecondRoom.h"
#include "game/rooms/tutorial/TutorialShop.h"
#include "game/skins/CustomizationSkinsManager.h"

REGISTER(TeleportTutorial)

namespace {

constexpr float TUTORIAL_Z_POS = 0;
constexpr float INITIAL_ANIMAL_Z = 5;  // Beyond the doorway.
constexpr float CAM_ZOOM_TIME = 1.5f;
constexpr float CAM_ZOOM_Y = 2.2f;
constexpr float MAIN_ANIMAL_X_OFFSET = 0;
constexpr float SECOND_ANIMAL_X_OFFSET = 2;
constexpr float THIRD_ANIMAL_X_OFFSET = -2;
constexpr float QUESTION_TIME = 2;
constexpr float WISH_TIME = 99;

RoomBase& Room() { return RoomBase::Instance(); }

// Every place in the tutorial is measured from the door: with the door at x 10, an offset of -2
// gives x 8.
Vec3 BeforeDoor(float offset, float z = TUTORIAL_Z_POS) {
  return RoomBase::FloorPoint(Room().RoomDoor()->Object().Position().x + offset, z);
}

void TryWakingAnimalUp(AnimalTypes kind) {
  BedDataManager& beds = BedDataManager::Instance();
  if (const auto bed = beds.IsAnimalSleepingAnywhere(kind)) beds.SetBedWithAnimalAsEmpty(*bed, kind);
}

// From here on it only does what the tutorial tells it.
Ref<AnimalBehaviour> Enlist(AnimalTypes kind) {
  // The kind has to be in the room already. Play lets a frame pass before the first creature, and
  // WaitForPick returns only once a friend can be found.
  const Ref<AnimalBehaviour> actor = Room().AnimalsManager().FindAnimalByType(kind);
  actor->SetEnabled(false);
  actor->SetState(AnimalState::Waiting);
  actor->TouchCollider().SetEnabled(false);
  actor->ResetTracks();
  actor->PlayAnimation(actor->Anims().idle, true);
  return actor;
}

void Dismiss(Ref<AnimalBehaviour> actor) {
  // Friends that were never wished for are null, and EndTutorial passes all three.
  if (!actor) return;
  actor->SetEnabled(true);
  actor->TouchCollider().SetEnabled(true);
  actor->SetWalkstate();
}

void Rejoice(AnimalBehaviour& actor, bool loop = true) {
  // The wish is shown with a long WISH_TIME, so it is this call that ends it when the friend
  // arrives.
  actor.mindBubble->Hide();
  actor.PlayAnimation(actor.Anims().happy, loop);
  PlaySoundOfKind(AnimalSounds::AnimalHappy);
}

// Brings in the others that ChooseAskingAnimal kept out by clearing the balancer's list. The item
// skins are set up from the new list before the creatures are spawned.
void SpawnRemainingAnimals() {
  AnimalBalancer& balancer = AnimalBalancer::Instance();
  balancer.SetAnimalsInRoom(true);
  Room().CustomizationSkinsManager().InitializeAnimalsItemSkins(balancer.AnimalsInRoom());
  balancer.SpawnRoomAnimals();
}

}  // namespace

void TeleportTutorial::TryStartTeleportingTutorial(float delay) {
  if (PlayerDataManager::Instance().CompletedTeleportingTutorial()) return;
  isRunning = true;
  // Has to come before the two searches below: it initializes the tutorial shop, whose list
  // FindAvailableAnimal reads.
  TakeOverControls();
  ChooseAskingAnimal();
  neededAnimalType = FindAvailableAnimal(defaultTutorialAnimalType, AnimalTypes::None);
  // Leaves out the first friend as well. With kinds 3, 5 and 8 available and 3 asking, the friends
  // are 5 and 8. If no first friend was found there is no second either, so WaitForThirdAnimal can
  // count on secondaryTutorialAnimal.
  optionalAnimalType = FindAvailableAnimal(defaultTutorialAnimalType, neededAnimalType);
  StartRoutine(Play(delay));
}

void TeleportTutorial::TakeOverControls() const {
  Room().RoomDoor()->TouchCollider().SetEnabled(false);
  tutorialShop->Initialize();
  RoomUIManager& ui = Room().UIManager();
  // The usual listeners go, so that a tap opens the tutorial's shop in place of the normal one.
  ui.OnShopButtonClick().RemoveAll();
  ui.OnShopButtonClick().Add(&*tutorialShop, &TutorialShop::ShowShop);
  ui.OnShopButtonClick().Add(&*tutorialShop, &TutorialShop::HideShopHint);
  ui.ToggleAllButtons(false);
  ui.ToggleTopBars(false);
  Room().CameraMovement().SetEnabled(false);
}

void TeleportTutorial::ChooseAskingAnimal() {
  // Emptied so that the room starts with the asking creature alone; the rest follow in
  // SpawnRemainingAnimals.
  AnimalBalancer::Instance().ClearAnimalsInRoom();
  AnimalDataManager& records = AnimalDataManager::Instance();
  // A reference, so the choice below overwrites the member that the later steps read.
  AnimalTypes& kind = defaultTutorialAnimalType;
  if (const TempDataManager& session = TempDataManager::Instance(); session.UsedAnimalToMoveBetweenRooms) {
    kind = session.SelectedAnimalForMovingBetweenRooms;
  } else {
    const std::vector<AnimalTypes> adults = records.GetAnimalsOfLifeType(AnimalLifeTypes::Adult);
    // The preset kind stays if it is an adult on record, else the first adult takes its part.
    // Without any adult it becomes None and nobody is added to the room.
    if (!std::ranges::count(adults, kind)) kind = adults.empty() ? AnimalTypes::None : adults.front();
    if (kind == AnimalTypes::None) return;
    TryWakingAnimalUp(kind);
    records.SaveAnimalPosition(kind, BeforeDoor(MAIN_ANIMAL_X_OFFSET));
  }
  AnimalBalancer::Instance().TryToAddToRoomAnimals(kind);
}

AnimalTypes TeleportTutorial::FindAvailableAnimal(AnimalTypes busy1, AnimalTypes busy2) const {
  AnimalBalancer::Kinds kinds = AnimalBalancer::Instance().AvailableAnimals();
  // A kind that the tutorial shop does not list could never be picked, and WaitForPick would wait
  // for it forever.
  std::erase_if(kinds, [&](AnimalTypes kind) { return kind == busy1 || kind == busy2 || !tutorialShop->Lists(kind); });
  if (kinds.empty()) return AnimalTypes::None;
  // The smallest value is taken, so the choice does not depend on the order of the list.
  const AnimalTypes first = std::ranges::min(kinds);
  TryWakingAnimalUp(first);
  return first;
}

Vec3 TeleportTutorial::GetSpawnPosition() const {
  // secondaryTutorialAnimal is set only after the first friend has arrived. With the door at x 10
  // the first is sent to 12 and the second to 8.
  return BeforeDoor(secondaryTutorialAnimal ? THIRD_ANIMAL_X_OFFSET : SECOND_ANIMAL_X_OFFSET);
}

void TeleportTutorial::CloseShop() const { tutorialShop->Close(); }

Routine TeleportTutorial::Play(float delay) {
  co_await NextFrame();  // The room places its creatures.
  // No swap may bring a wished-for friend before the child does.
  Room().AnimalsManager().StopAnimalReplacement();
  Room().UIManager().InteractableItemsManager().HideAll();
  Room().AnimalsManager().ToggleBabyAnimals(false);

  if (defaultTutorialAnimalType != AnimalTypes::None) co_await WaitForFirstAnimal(delay);
  if (neededAnimalType != AnimalTypes::None) co_await WaitForSecondAnimal();
  if (optionalAnimalType != AnimalTypes::None) co_await WaitForThirdAnimal();

  // Not earlier, because a wished-for kind that came in by itself would end WaitForPick without a
  // pick.
  SpawnRemainingAnimals();
  GiveNewReduzu();
  co_await Seconds(1);
  Room().CameraMovement().ResetZoom(CAM_ZOOM_TIME, tertiaryTutorialAnimal ? EaseType::linear : EaseType::easeOutSine);
  co_await Seconds(CAM_ZOOM_TIME);
  EndTutorial();
}

Routine TeleportTutorial::WaitForFirstAnimal(float delay) {
  mainTutorialAnimal = Enlist(defaultTutorialAnimalType);
  const Ref<AnimalBehaviour> lonely = mainTutorialAnimal;
  lonely->Object().SetPosition(BeforeDoor(MAIN_ANIMAL_X_OFFSET, INITIAL_ANIMAL_Z));
  co_await Seconds(delay);
  // The zoom below waits for a running camera transition, so that the two do not overlap.
  co_await Until([] { return !Room().CameraMovement().IsMovingTransition(); });

  const Vec3 spot = BeforeDoor(MAIN_ANIMAL_X_OFFSET);
  lonely->PlayAnimation(lonely->Anims().walk, true);
  Room().CameraMovement().ZoomCameraTo(spot.x, CAM_ZOOM_Y, zoomAmount, CAM_ZOOM_TIME, EaseType::easeOutSine);
  // The walk and the zoom both last CAM_ZOOM_TIME, so waiting for the walk covers both.
  co_await Tween::Move(lonely, spot, CAM_ZOOM_TIME).Finished();
  lonely->PlayAnimation(lonely->Anims().idle, true);
  lonely->PlayAnimation(neededAnimalType != AnimalTypes::None ? lonely->Anims().sad : lonely->Anims().happy, true);
}

Routine TeleportTutorial::WaitForSecondAnimal() {
  AskForAnimal(neededAnimalType);
  co_await Seconds(0.5f);
  co_await WaitForPick(neededAnimalType);

  secondaryTutorialAnimal = Enlist(neededAnimalType);
  Rejoice(*secondaryTutorialAnimal);
  Rejoice(*mainTutorialAnimal);
  co_await Seconds(1);
  // Played once this time, so that the neutral animation queued below can follow it.
  Rejoice(*secondaryTutorialAnimal, false);
  co_await Seconds(1);
  secondaryTutorialAnimal->QueueAnimation(secondaryTutorialAnimal->Anims().neutral, true);
}

Routine TeleportTutorial::WaitForThirdAnimal() {
  AskForAnimal(optionalAnimalType);
  co_await WaitForPick(optionalAnimalType);

  tertiaryTutorialAnimal = Enlist(optionalAnimalType);
  Rejoice(*mainTutorialAnimal);
  // Rejoice has just played this sound; the delay makes it a second cheer.
  PlaySoundAt(*mainTutorialAnimal, AnimalSounds::AnimalHappy, {.delay = 1});
  secondaryTutorialAnimal->PlayAnimation(secondaryTutorialAnimal->Anims().surprise, true);
  PlaySoundAt(*secondaryTutorialAnimal, AnimalSounds::AnimalPickup, {.delay = 0.5f});
  co_await Seconds(1.5f);
}

void TeleportTutorial::AskForAnimal(AnimalTypes kind) const {
  AnimalBehaviour& lonely = *mainTutorialAnimal;
  PlaySoundOfKind(AnimalSounds::AnimalConversation, {.customClipDuration = QUESTION_TIME});
  lonely.PlayAnimation(lonely.Anims().talk, true);
  lonely.QueueAnimation(lonely.Anims().sad, true);
  lonely.mindBubble->ShowAnimalIcon(kind, WISH_TIME);
}

// Offers one kind and checks each frame whether it has come. There is no time limit: closing the
// shop without a pick just leaves it waiting. The shop button is shown only for that time.
Routine TeleportTutorial::WaitForPick(AnimalTypes kind) {
  Room().UIManager().ToggleShopButton(true);
  shopNotification->Hide(true);
  tutorialShop->SetAvailableAnimal(kind);
  tutorialShop->ShowShopHint();
  while (!Room().AnimalsManager().FindAnimalByType(kind)) co_await NextFrame();
  Room().UIManager().ToggleShopButton(false);
}

void TeleportTutorial::GiveNewReduzu() const {
  // Completion is saved only at the end, so a tutorial broken off after this gift runs again and
  // must not give a second one.
  if (AnimalDataManager::Instance().AnimalExists(spawnedTypeAtFinish)) return;
  Room().AnimalsManager().SpawnNewAnimal(spawnedTypeAtFinish, true, CameraMoveTypesOnSpawn::None);
}

void TeleportTutorial::EndTutorial() {
  // From here on a shop button's Teleport takes its ordinary path again.
  isRunning = false;
  Room().AnimalsManager().ReinitializeAnimalSpineOptimisers();
  // Swaps were stopped at the start of Play and may go on now that no wish is open.
  Room().AnimalsManager().TryBeginAnimalReplacement();
  for (const auto& actor : {mainTutorialAnimal, secondaryTutorialAnimal, tertiaryTutorialAnimal}) Dismiss(actor);
  RoomBase::Current().As<SecondRoom>()->OnTeleportTutorialComplete();
}
