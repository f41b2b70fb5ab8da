/*
 * Runs a visit to the kitchen from the drop to the landing. BeginEquip claims the floor, blocks
 * touches and lays out the foods; EndEquip then starts the zoom, the book and the first wish, and
 * EquipedUpdate repeats the wishes. BeginRemove puts away what the child sees and lets the babies
 * return, while EndRemove gives back camera movement, touches and the floor. Whatever one half of
 * the visit switches, the other half has to switch back, even if the creature leaves before the
 * book has appeared.
 */
#include "game/toys/kitchen/ToyKitchen.h"

#include "engine/animation/Tween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/input/TouchableEvent.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/core/util/MathHelper.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/scenes/SecondRoom.h"
#include "game/toys/kitchen/KitchenAreaTrigger.h"
#include "game/toys/kitchen/book/KitchenFoodItem.h"
#include "game/toys/kitchen/book/KitchenToyUiManager.h"

REGISTER(ToyKitchen)

namespace {

constexpr const char* FOOD_PATH = "Food/KitchenFoods";
constexpr float DISEMBARK_Z = 2;
constexpr float SPECIAL_ITEM_SHOW_CHANCE = 0.3f;
constexpr float TOY_COLLIDER_ENABLE_DELAY = 12;
constexpr float BABY_COLLIDER_DELAY = 0.1f;  // The floor's trigger notices them meanwhile.
constexpr float BLOCKER_SLIDE_TIME = 1;
constexpr float BOOK_DELAY = 0.5f;
constexpr float DOOR_CLOSE_DELAY = 0.55f;
constexpr float EYE_RETURN_TIME = 0.5f;

// The close-up is laid out for 18:9. A narrower screen sees it from further away and a little higher up. A screen wider
// than 16:9 sees it from as far away as a narrow one and higher up still, so that the coins and the button beside them
// stand above the shelf of jars and the clock on the wall, with the kitchen's feet still above the book.
constexpr float REFERENCE_ASPECT = 2;
constexpr float NARROWEST_ASPECT = 1.33f;
constexpr float WIDE_ASPECT = 1.78f;
constexpr float MIN_CAM_RAISE_AMOUNT = 0.4f;
constexpr float MAX_CAM_RAISE_AMOUNT = 0.6f;
constexpr float CAM_SHIFT = 0.4f;
constexpr float MIN_CAM_SIZE = 2.45f;
constexpr float MAX_CAM_SIZE = 3.3f;
constexpr float WIDE_CAM_RAISE = 0.6f;

CameraMovement& Cam() { return RoomBase::Instance().CameraMovement(); }
AnimalsManager& Roster() { return RoomBase::Instance().AnimalsManager(); }

// Once the room is being left, the block is the loading screen's to lift.
void BlockTouches(bool isOn) {
  const SceneTransitionController& switcher = SceneTransitionController::Instance();
  if (!switcher.FadeActive()) switcher.RaycastBlock().SetRaycastTarget(isOn);
}

// Does nothing in a room that is not a SecondRoom.
void RestrictKitchenArea(bool isOn) {
  if (const auto room = RoomBase::Current().As<SecondRoom>()) room->KitchenArea().SetIsActive(isOn);
}

}  // namespace

void ToyKitchen::Init() {
  SpineToyBase::Init();
  SavedDataHelper::SetBool(KITCHEN_CLAIMED_KEY, true);
  // Remembered before ClaimFloor first slides the collider to 0, so that BeginRemove can put it
  // back.
  initialActivityColliderZ = activityCollider->Object().LocalPosition().z;
  ui->OnDoneClick().Add(this, &ToyKitchen::BeginRemove);
  // An eaten special food stays away for the rest of the visit; LayOutFoods draws both flags anew
  // for the next one.
  ui->SpecialItemOven().OnFoodUsed.Add(this, [this] { showOvenItem = false; });
  ui->SpecialItemCabinet().OnFoodUsed.Add(this, [this] { showCabinetItem = false; });
  SubscribeToParts();
  SetPartsEnabled(false);
  // Fills in the fixed zoom position and size, which ZoomIn needs even if the aspect never
  // changes.
  OnCameraAspectChange(MainCam().Aspect());
}

void ToyKitchen::ToggleHoverGameObject(bool isEnabled) { hoverFeedback->Object().SetActive(isEnabled); }

void ToyKitchen::OnCameraAspectChange(float newAspect) {
  const float raise =
      MathHelper::Remap(newAspect, NARROWEST_ASPECT, WIDE_ASPECT, MAX_CAM_RAISE_AMOUNT, MIN_CAM_RAISE_AMOUNT);
  const float scaleCof = newAspect / REFERENCE_ASPECT;
  cameraZoomPositionFixed = Vec2(Object().Position()) + cameraZoomOffset;
  cameraZoomPositionFixed.x -= CAM_SHIFT * (scaleCof - 1);
  // The cap matters below an aspect of 1.33, where the raise must not grow past 0.6.
  if (newAspect < WIDE_ASPECT) cameraZoomPositionFixed.y += std::min(raise, MAX_CAM_RAISE_AMOUNT);
  cameraZoomSizeFixed = Math::Clamp(cameraZoomSize / scaleCof, MIN_CAM_SIZE, MAX_CAM_SIZE);
  if (newAspect >= WIDE_ASPECT) {
    cameraZoomPositionFixed.y += WIDE_CAM_RAISE;
    cameraZoomSizeFixed = MAX_CAM_SIZE;
  }
  if (IsEquipped()) StartRoutine(ZoomIn());
}

// A camera that is under way would refuse.
Routine ToyKitchen::ZoomIn() {
  co_await Until([] { return !Cam().IsMovingTransition(); });
  // The visit may have ended during the wait, and the zoom would then undo the way back.
  if (!IsEquipped()) co_return;
  // Read after the wait, so that a change of aspect in the meantime still counts.
  const Vec2 center = cameraZoomPositionFixed;
  Cam().ZoomCameraTo(center.x, center.y, cameraZoomSizeFixed, cameraZoomTime, EaseType::linear);
}

// Nobody walks in: the smell only makes a passer-by hungry.
void ToyKitchen::OnTriggerEnter(Collider& other) {
  const Ref<AnimalBehaviour> passerBy = other.GetComponent<AnimalBehaviour>();
  if (!passerBy || !toyCollider->IsEnabled()) return;
  // One passer-by uses up the smell for 12 seconds, even one that was not free to become hungry.
  toyCollider->SetEnabled(false);
  if (passerBy->IsEnabled() && passerBy->IsWalkingOrWaiting()) passerBy->SetHungryState();
  StartRoutine(EnableToyCollider());
}

Routine ToyKitchen::EnableToyCollider() {
  co_await Seconds(TOY_COLLIDER_ENABLE_DELAY);
  toyCollider->SetEnabled(true);
}

void ToyKitchen::BeginEquip(AnimalBehaviour& obj) {
  // Drops a waiting EnableToyCollider, which would otherwise turn the collider back on in the
  // middle of the visit.
  StopAllRoutines();
  obj.ToggleMask(false);
  ClaimFloor();
  // Holds until DelayedUIShow has brought up the book, or until EndRemove if the visit ends before
  // that.
  BlockTouches(true);
  ui->ToggleGameUI(true);
  LayOutFoods();
  SpineToyBase::BeginEquip(obj);
  Cam().SetAllowMovement(false);
  SetPartsEnabled(true);
  OnToyEntered.Raise(Object().Position().x);
}

void ToyKitchen::ClaimFloor() {
  toyCollider->SetEnabled(false);
  activityTrigger->SetEnabled(true);
  RestrictKitchenArea(true);
  CallAfter(BABY_COLLIDER_DELAY, [] { Roster().ToggleBabyColliders(false); });
  Tween::MoveLocalZ(activityCollider, 0, BLOCKER_SLIDE_TIME);
}

void ToyKitchen::LayOutFoods() {
  // Reading the flag also clears it, so the guaranteed pair appears once. After that each special
  // food has its own 30% chance, which shows both in about 9% of visits.
  const bool isFirstVisit = std::exchange(TempDataManager::Instance().ShowSpecialKitchenItems, false);
  showOvenItem = isFirstVisit || Random::Chance(SPECIAL_ITEM_SHOW_CHANCE);
  showCabinetItem = isFirstVisit || Random::Chance(SPECIAL_ITEM_SHOW_CHANCE);
  foods = Resources::Load<KitchenFoodsData>(FOOD_PATH);
  ui->SetUpPages();
  ui->SetFoodTypesData(foods->Foods());
  ui->SetSpecialFoodData(foods->SpecialFoods());
}

void ToyKitchen::EndEquip() {
  SpineToyBase::EndEquip();
  StartRoutine(DelayedUIShow());
  StartRoutine(ZoomIn());
  animationController->PlayEquip();
  PlaySoundOfKind(SecondRoomToysSounds::KitchenTurnActive);
  animal->SetAnimationSpeed(1);
  animal->TouchCollider().SetEnabled(true);
  ResetToWaiting();
  canReactToPot = true;
  // The first wish is made right here, and the next one follows after a full interval.
  askForFoodTimer = ASK_FOR_FOOD_INTERVAL;
  AskForFood();
}

Routine ToyKitchen::DelayedUIShow() {
  co_await Seconds(BOOK_DELAY);
  // If the creature is already leaving, BeginRemove has brought the babies back and blocked
  // touches, and this must not reverse it.
  if (!IsEquipped()) co_return;
  ui->Active(true);
  Roster().ToggleBabyAnimals(false);
  BlockTouches(false);
}

void ToyKitchen::EquipedUpdate() {
  if (askForFoodTimer <= 0) {
    // Adding keeps the overshoot: a timer at -0.02 goes on from 8.98, so the wishes do not drift.
    askForFoodTimer += ASK_FOR_FOOD_INTERVAL;
    AskForFood();
  }
  askForFoodTimer -= Time::Delta();
}

void ToyKitchen::BeginRemove() {
  // A second click on the button, while the creature is already on its way out, must not run all
  // of this again.
  if (State() != ToyState::Equipping && State() != ToyState::Equipped) return;
  if (activeDraggableItem) activeDraggableItem->CancelDrag();
  StopWaitingAnims();
  StopReactionSounds();
  foodParticles->Stop();
  animal->mindBubble->Hide();
  animal->ResetEyeFollower(eatTarget->Position(), EYE_RETURN_TIME);

  // Needs the list of visitors, which EndRemove clears, and has to come before the babies are
  // shown.
  kitchenArea->TryMoveAnimalsOutOfArea();
  Roster().ToggleBabyAnimals(true);
  Roster().ToggleBabyColliders(true);
  // A slide still under way would go on pulling the collider to 0 after the next line has put it
  // back.
  Tween::CancelAll(activityCollider);
  activityCollider->Object().SetLocalPosition(
      Vec3(Vec2(activityCollider->Object().LocalPosition()), initialActivityColliderZ));
  // The smell returns 12 seconds from now, unless another visit starts first and cancels the wait.
  StartRoutine(EnableToyCollider());

  BlockTouches(true);
  ui->Active(false);
  SetPartsEnabled(false);
  CallAfter(DOOR_CLOSE_DELAY, &ToyKitchen::CloseOpenDoors);
  potSound.Stop();
  animationController->PlayUnEquip();
  PlaySoundOfKind(SecondRoomToysSounds::KitchenTurnInactive);

  SetLandingPoint(SnapPoint().Position().x, DISEMBARK_Z);
  SpineToyBase::BeginRemove();
  Cam().ResetZoom(cameraZoomTime, EaseType::linear);
}

void ToyKitchen::EndRemove() {
  animal->ToggleMask(true);
  ui->ToggleGameUI(false);
  SpineToyBase::EndRemove();
  foods = nullptr;
  // Without this, a wish left over from this visit would still count in the next one until a new
  // wish is made.
  wantedFood.reset();
  Cam().SetAllowMovement(true);
  BlockTouches(false);
  RestrictKitchenArea(false);
  activityTrigger->SetEnabled(false);
  // Serves the visitors who are still on the floor; those who walked off got their touch back in
  // OnTriggerExit.
  kitchenArea->TryEnableDisabledColliders();
}
