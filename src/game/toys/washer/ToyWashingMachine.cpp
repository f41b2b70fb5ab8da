// Loading the machine, and giving the clothes back. The wash between the two is in ToyWashingMachineWash.cpp.
#include "game/toys/washer/ToyWashingMachine.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/motion/FollowObject.h"
#include "game/core/timers/Timer.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/scenes/SecondRoom.h"

REGISTER(ToyWashingMachine)

namespace {

// One list serves both for undressing and for dressing again, so each type that is hidden before
// the wash is also shown after it.
constexpr ClothType WASHABLE_CLOTHES[] = {ClothType::Dress, ClothType::Hat,   ClothType::Pants,   ClothType::Shirt,
                                          ClothType::Shoes, ClothType::Skirt, ClothType::Sweater, ClothType::TankShirt,
                                          ClothType::Bow,   ClothType::Bow2,  ClothType::Mittens, ClothType::Scarf};
constexpr Vec3 CLOTHES_OFFSET{0, 0.25f, 0};
constexpr Vec3 HEAD_GEAR_OFFSET{0, 1.25f, 0};

constexpr float RESUME_DELAY = 0.1f;
constexpr float AUTO_ACTION_TIME = 3;
constexpr float WISH_TIME = 90;

// Loading, in step with the creature's animations.
constexpr float UNDRESS_DELAY = 0.1f;
constexpr float OPEN_DELAY = 0.3f;
constexpr float BASKET_DELAY = 0.25f;
constexpr float BASKET_POSE_DELAY = 0.02f;  // It is shown once it has taken its first pose.
constexpr float FIRST_THROW_DELAY = 2;
constexpr float GRAB_TIME = 0.1f;
constexpr float FLIGHT_TIME = 0.3f;
constexpr float THROW_PAUSE = 0.1f;
constexpr float KICK_TIME = 0.55f;
constexpr float BASKET_EXIT_TIME = 1;

// Leaving.
constexpr float DISEMBARK_X_OFFSET = -3;
constexpr float DISEMBARK_Z = 2;
constexpr float SEAT_TOLERANCE = 0.1f;
constexpr float JUMP_HEIGHT_FROM_FLOOR = 0.75f;
constexpr float JUMP_HEIGHT_FROM_SEAT = 2;
constexpr float REOPEN_DELAY = 1;
constexpr float UNLOAD_DELAY = 2;
constexpr float CHEER_DELAY = 0.5f;
constexpr float CHEER_TIME = 2;

}  // namespace

void ToyWashingMachine::OnLoaded() {
  // The wash picks random clips from both lists, and a pick needs at least one entry.
  if (workingRegularAnims.empty() || workingIntenseAnims.empty()) throw BadContent("a list of working clips is empty");
  // FillWashingMachine uses one index for the throws and the laundry, so there may be more laundry
  // than throws but not less. A resumed wash also shows the first piece.
  if (clothes.empty() || clothes.size() < basketEmptyingAnims.size()) throw BadContent("each throw needs its laundry");
}

void ToyWashingMachine::OnEnable() { washingTimer->OnTouched.Add(this, &ToyWashingMachine::OpenAdPopup); }

void ToyWashingMachine::OnDisable() {
  if (washingTimer) washingTimer->OnTouched.Remove(this, &ToyWashingMachine::OpenAdPopup);
}

void ToyWashingMachine::Init() {
  SpineToyBase::Init();
  HideBasket();
  HideClothes(false);
  skeletonAnimationBasket->State().SetEmptyAnimation(0, 0);
  // A saved wash is looked up a moment later, not during Init. By then something else may have
  // taken the creature, which InitTimer checks.
  CallAfter(RESUME_DELAY, &ToyWashingMachine::InitTimer);
}

Timer& ToyWashingMachine::WashingTimer() const { return *washingTimer; }

void ToyWashingMachine::OpenAdPopup() {
  // In a room that is not a SecondRoom the cast gives null and the touch does nothing.
  if (auto* room = dynamic_cast<SecondRoom*>(&RoomBase::Instance())) room->OpenWatchAdToSkipWashing(*this);
}

void ToyWashingMachine::OnUpdate() {
  // Comes first, so that a waiting step is called off before the code below could reach GoOn,
  // which uses animal.
  if (!animal && (IsEquipped() || State() == ToyState::Removing)) AbandonWash();
  UpdateToy();
  if (IsEquipped()) equipedTimer = 0;  // However long the wash takes.
  // Zero means that no step is waiting. The timer is above zero only between WaitForTouch and
  // GoOn, so GoOn runs once when it crosses zero.
  if (autoActionTimer <= 0) return;
  autoActionTimer -= Time::Delta();
  if (autoActionTimer <= 0) GoOn();
}

void ToyWashingMachine::OnTouch(const SharedTouch& touch) {
  SpineToyBase::OnTouch(touch);
  GoOn();
}

// Needs a creature. The bubble's 90 seconds far outlast the 3 of the timer, so it is GoOn that
// takes the bubble away.
void ToyWashingMachine::WaitForTouch(WashingMachineState waiting) {
  machineState = waiting;
  autoActionTimer = AUTO_ACTION_TIME;
  SetTouchAreaEnabled(true);
  animal->mindBubble->Show(MindBubbleState::WashingMachine, WISH_TIME);
}

// A touch and the timer both end up here. In states other than the two waiting ones it does
// nothing, which is why OnTouch can call it each time.
void ToyWashingMachine::GoOn() {
  const bool isToStart = machineState == WashingMachineState::WaitingForWashingStart;
  if (!isToStart && machineState != WashingMachineState::WaitingForClothing) return;
  // Stops the countdown when a touch came first; otherwise the same step would be tried again
  // later.
  autoActionTimer = 0;
  SetTouchAreaEnabled(false);
  animal->mindBubble->Hide();
  if (isToStart) {
    StartRoutine(StartWashing());
  } else {
    AddAnimalClothing();
  }
}

void ToyWashingMachine::EndEquip() {
  animal->SetAnimationSpeed(1);
  SpineToyBase::EndEquip();
  // The puff starts 0.1 seconds before the clothes vanish, so that it covers the change. A
  // creature without clothes goes straight on to the loading.
  if (animal->HasClothes()) {
    PlayClothingPuff();
    CallAfter(UNDRESS_DELAY, &ToyWashingMachine::HideWashableAnimalClothes);
  }
  // Counted from now and not from the undressing: the clothes go at 0.1 seconds and the door opens
  // at 0.3.
  CallAfter(OPEN_DELAY, &ToyWashingMachine::BeginWashingSequence);
}

void ToyWashingMachine::BeginWashingSequence() {
  SetTouchAreaEnabled(false);
  machineState = WashingMachineState::Loading;
  animal->PlayAnimation(Anims().basketStart);
  animal->QueueAnimation(Anims().idle, true);
  skeletonAnimationToy->Play(openAnim, false, BODY_TRACK);
  PlaySoundAt(*this, SecondRoomToysSounds::WashingMachineOpen);
  CallAfter(BASKET_DELAY, &ToyWashingMachine::PlayBasketStartAnim);
  // Runs alongside the basket's entrance. The basket starts to appear after 0.25 seconds and the
  // first throw comes after 2, so the basket is there in time.
  StartRoutine(FillWashingMachine());
}

void ToyWashingMachine::PlayBasketStartAnim() {
  skeletonAnimationBasket->Play(basketAppearAnim);
  PlaySoundAt(*this, SecondRoomToysSounds::ClothesBasketAppear);
  CallAfter(BASKET_POSE_DELAY, &ToyWashingMachine::ShowBasket);
}

Routine ToyWashingMachine::FillWashingMachine() {
  co_await Seconds(FIRST_THROW_DELAY);
  // A throw takes 0.1 + 0.3 + 0.1 = 0.5 seconds, so with three of them the kick begins 3.5 seconds
  // after the start. The index is a member that EndRemove and AbandonWash set back to 0; left at
  // its end value, the next loading would throw nothing.
  while (clothesIndex < std::ssize(basketEmptyingAnims)) {
    animal->PlayAnimation(Anims().clothesThrow);
    co_await Seconds(GRAB_TIME);
    skeletonAnimationBasket->Play(basketEmptyingAnims[clothesIndex]);
    PlaySoundAt(*this, SecondRoomToysSounds::ClothesBasketEmptying);
    co_await Seconds(FLIGHT_TIME);
    skeletonAnimationToy->Play(addClothesAnim, false, OVERLAY_TRACK);
    // The piece shows up in the drum only after the flight time. The index moves on here, after
    // both the basket clip and the piece have used it.
    clothes[clothesIndex++]->SetEnabled(true);
    PlaySoundAt(*this, SecondRoomToysSounds::WashingMachineAddClothes);
    co_await Seconds(THROW_PAUSE);
  }
  animal->PlayAnimation(Anims().basketKick);
  animal->QueueAnimation(Anims().idle, true);
  co_await Seconds(KICK_TIME);
  skeletonAnimationBasket->Play(basketDisappearAnim);
  PlaySoundAt(*this, SecondRoomToysSounds::ClothesBasketDisappear);
  // The basket is hidden a second later, while the machine already waits for a touch.
  CallAfter(BASKET_EXIT_TIME, &ToyWashingMachine::HideBasket);
  WaitForTouch(WashingMachineState::WaitingForWashingStart);
}

void ToyWashingMachine::OnWashingEnd() {
  const Vec3 seat = jumpTarget->Position();
  SetLandingPoint(seat.x + DISEMBARK_X_OFFSET, DISEMBARK_Z);
  // A creature on top follows the seat since SitOnMachine; still following, it would be held there
  // and could not jump off.
  animal->FollowComponent().SetEnabled(false);

  // The door opens only after a second, so its sound hangs on the start of the clip and the
  // bubbles on its end.
  const Ref<TrackEntry> opening = skeletonAnimationToy->State().AddAnimation(BODY_TRACK, openAnim, false, REOPEN_DELAY);
  opening->started.Add(this, [this] { PlaySoundAt(*this, SecondRoomToysSounds::WashingMachineOpen); });
  opening->completed.Add(this, [this] { bubbleParticles->Play(); });

  // With the seat at height 1, a creature at 0 is below 0.9 and jumps 0.75 high; one sitting at 1
  // jumps 2 high. The tolerance keeps a small drift on the seat from counting as the floor.
  const bool isOnFloor = animal->Object().Position().y < seat.y - SEAT_TOLERANCE;
  jumpHeight = isOnFloor ? JUMP_HEIGHT_FROM_FLOOR : JUMP_HEIGHT_FROM_SEAT;
  SpineToyBase::BeginRemove();

  // Nothing was taken off, so there is nothing to give back and no touch to wait for.
  if (animal->HiddenAnimalClothes() == 0) {
    CallAfter(UNLOAD_DELAY, &ToyWashingMachine::EndWashingWithoutClothes);
    return;
  }
  animal->PlayAnimation(Anims().happy);
  animal->QueueAnimation(Anims().neutral, true);
  animal->QueueAnimation(Anims().idle, true);
  CallAfter(UNLOAD_DELAY, &ToyWashingMachine::WaitForClothing);
}

// It has jumped aside, but still belongs to the machine.
void ToyWashingMachine::EndRemove() {
  clothesIndex = 0;
  // Undoes the removal for now: the creature still has to be dressed and to cheer.
  // EnableColliderAndRemoveAnimal calls the base's EndRemove later. Being equipped also keeps the
  // check for a lost creature in OnUpdate at work.
  SetState(ToyState::Equipped);
  animal->QueueAnimation(Anims().idle, true);
}

void ToyWashingMachine::AddAnimalClothing() {
  PlayClothingPuff();
  for (const ClothType type : WASHABLE_CLOTHES) animal->ShowHiddenClothType(type, false);
  // Sets the state to Idle, so that further touches cannot dress the creature a second time.
  SwitchOff();
  StartRoutine(EnableColliderAndRemoveAnimal(CHEER_DELAY));
}

void ToyWashingMachine::EndWashingWithoutClothes() {
  animal->PlayAnimation(Anims().idle, true);
  SwitchOff();
  StartRoutine(EnableColliderAndRemoveAnimal(CHEER_DELAY));
}

// Its creature has been taken out of the room.
void ToyWashingMachine::AbandonWash() {
  // Routines and delayed calls are stopped separately, and both must go: their next steps would
  // use a creature that is no longer there.
  StopAllRoutines();
  CancelAllCalls();
  washingSound.Stop(0);
  dustParticles->Stop();
  HideTimer();
  HideBasket();
  clothesIndex = 0;
  autoActionTimer = 0;
  SwitchOff();
}

void ToyWashingMachine::SwitchOff() {
  HideClothes(true);
  skeletonAnimationToy->Play(closeAnim, false, BODY_TRACK);
  PlaySoundAt(*this, SecondRoomToysSounds::WashingMachineClose);
  skeletonAnimationToy->Play(buttonOffAnim, true, OVERLAY_TRACK);
  machineState = WashingMachineState::Idle;
  // Left set, it would make OnAdWatched return early in the next wash.
  isFinishing = false;
}

Routine ToyWashingMachine::EnableColliderAndRemoveAnimal(float delay) {
  co_await Seconds(delay);
  animal->PlayAnimation(Anims().happy, true);
  PlaySoundAt(*this, AnimalSounds::AnimalHappy);
  co_await Seconds(CHEER_TIME);
  // The touch area comes back only after the cheer, just before the creature is let go. The base's
  // EndRemove is named outright, since the override here would keep the creature.
  SetTouchAreaEnabled(true);
  SpineToyBase::EndRemove();
}

void ToyWashingMachine::HideWashableAnimalClothes() {
  for (const ClothType type : WASHABLE_CLOTHES) animal->HideClothType(type, false);
}

void ToyWashingMachine::PlayClothingPuff() {
  const auto puff = [this](ParticlesController& particles, Vec3 offset) {
    particles.Object().SetPosition(animal->Object().Position() + offset);
    particles.Play();
  };
  PlaySoundAt(*this, InteractionSounds::BoxOpen);
  puff(*clothingParticles, CLOTHES_OFFSET);
  // Asks the saved data and not the creature's looks, because this also runs when the clothes are
  // still hidden, just before they are put back on.
  const Clothing worn = PlayerDataManager::Instance().GetAnimalClothing(animal->AnimalType());
  if (worn.contains(ClothType::Bow) || worn.contains(ClothType::Hat)) puff(*headGearParticles, HEAD_GEAR_OFFSET);
}

// Init passes false to empty the drum without a puff or a sound; SwitchOff passes true.
void ToyWashingMachine::HideClothes(bool particles) {
  for (const Ref<Renderer>& piece : clothes) piece->SetEnabled(false);
  if (!particles) return;
  laundryParticles->Play();
  PlaySoundAt(*this, InteractionSounds::BoxOpen);
}

void ToyWashingMachine::ShowBasket() { basketRenderer->SetEnabled(true); }

void ToyWashingMachine::HideBasket() { basketRenderer->SetEnabled(false); }
