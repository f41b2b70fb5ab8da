/*
 * Runs an ice cream stand with a creature as its vendor. Mounting invites the creatures nearby,
 * and others may join by touching the trigger while the vendor is at work. A routine then takes
 * the first customer through order, preparation, handing over, eating and moving up; each step
 * sets the next state and returns the seconds to wait. IceCreamQueue moves the customers, while
 * this class decides what is served and animates stand and vendor. Leaving by whatever route goes
 * through CloseCounter, which stops the routines and dismisses the queue.
 */
#include "game/toys/icecream/ToyIceCreamTable.h"

#include <algorithm>
#include <array>

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/icecream/IceCreamQueue.h"

REGISTER(ToyIceCreamTable)

using enum IceCreamToyStates;

namespace {

constexpr const char* INIT_SKIN_NAME = "iceCreamStand";
// The stand and the creatures both have skins of these names.
constexpr const char* COFFEE_CUP_SKIN_NAME = "coffeeCup";
constexpr std::array ICE_CREAM_SKIN_NAMES{"iceCream01", "iceCream02", "iceCream03", "iceCream04"};

constexpr float ICE_CREAM_EAT_ANIM_DURATION = 5.4f;
constexpr float COFFEE_DRINK_ANIM_DURATION = 4.5f;
constexpr float FIRST_SIP_TIME = 0.85f;
constexpr float QUEUE_MOVE_ANIM_DURATION = 1;
constexpr float DEFAULT_SPINE_MIX_TIME = 0.2f;
constexpr float IDLE_TOY_TIME_SCALE = 0.6f;
constexpr float RANDOM_ANIMAL_IDLE_ANIM_DELAY = 10;
constexpr float MAX_CUSTOMER_DISTANCE = 25;
constexpr float MUSIC_FADE_TIME = 0.3f;

}  // namespace

void ToyIceCreamTable::Init() {
  ToyBase::Init();
  ShowItem("");
  skeleton->SetTimeScale(IDLE_TOY_TIME_SCALE);
  skeleton->Play(idle, true);
}

void ToyIceCreamTable::Disable() {
  ToyBase::Disable();
  // Sends everyone off at once, eaters too, instead of leaving them to finish as CloseCounter
  // does.
  queue->ResetCustomers();
}

// Builds a fresh skin from the stand, its custom look if applied, and the item. Names without a
// skin are passed over. The name is remembered, because the later steps ask it what is being
// served.
void ToyIceCreamTable::ShowItem(const std::string& itemSkin) {
  currentItemSkin = itemSkin;
  const SharedSkin skin = Skin::Create("IceCreamToySkin");
  for (const std::string& name : {std::string(INIT_SKIN_NAME), IsCustomSkinApplied() ? customSkinName : "", itemSkin}) {
    if (const SharedSkin part = skeleton->Data()->FindSkin(name)) skin->AddSkin(*part);
  }
  skeleton->GetSkeleton().SetSkin(skin);
  // Slots keep their old attachments when the skin changes, so they are reset to take those of the
  // new one.
  skeleton->GetSkeleton().SetSlotsToSetupPose();
}

bool ToyIceCreamTable::IsServingCoffee() const { return currentItemSkin == COFFEE_CUP_SKIN_NAME; }

// Talking creatures may be called away too. The distance ignores depth, unlike the one BeginEquip
// sorts by.
bool ToyIceCreamTable::IsAnimalAbleToParticipate(const AnimalBehaviour& candidate) const {
  const bool isFree = candidate.CanInteractWithItem() || candidate.State() == AnimalState::Talking;
  const float distance = glm::distance(Vec2(candidate.Object().Position()), Vec2(Object().Position()));
  return isFree && candidate.isGrounded && candidate.IsEnabled() && !candidate.IsInBeachPool() &&
         distance <= MAX_CUSTOMER_DISTANCE;
}

void ToyIceCreamTable::Invite(AnimalBehaviour& customer) {
  queue->TryAddNewCustomer(customer, IsCustomSkinApplied() ? MindBubbleState::CoffeeCup : MindBubbleState::IceCream);
}

// For those who come by after the vendor has started. Unlike the first round of invitations, this
// one respects the cooldown, so a customer just served is not taken again as it leaves.
void ToyIceCreamTable::OnTriggerEnter(Collider& other) {
  ToyBase::OnTriggerEnter(other);
  const Ref<AnimalBehaviour> visitor = other.GetComponent<AnimalBehaviour>();
  if (!visitor || !IsEquipped() || !visitor->coolDownTimer->IsCoolDownCompleteForObject(Object())) return;
  if (IsAnimalAbleToParticipate(*visitor)) Invite(*visitor);
}

void ToyIceCreamTable::BeginEquip(AnimalBehaviour& obj) {
  ToyBase::BeginEquip(obj);
  std::vector<Ref<AnimalBehaviour>> nearby = RoomBase::Instance().AnimalsManager().Animals();
  // Empty entries must go before the sort, which looks into each one.
  std::erase_if(nearby, [this](const Ref<AnimalBehaviour>& one) { return !one || !IsAnimalAbleToParticipate(*one); });
  std::ranges::stable_sort(nearby, {}, [this](const Ref<AnimalBehaviour>& one) {
    return glm::distance(one->Object().Position(), Object().Position());
  });
  // The order of invitation is the order in the queue, so the nearest stands at the front. Once
  // the spots are taken, the queue turns the rest down.
  for (const Ref<AnimalBehaviour>& customer : nearby) Invite(*customer);
  timeInToy = Random::Range(timeInToyRange.x, timeInToyRange.y);
  currentState = Idle;
}

void ToyIceCreamTable::EndEquip() {
  ToyBase::EndEquip();
  animal->SetAnimationSpeed(1);
  animal->SetShadowHidden(true);
  StartDancing();
  // A loop left from before would serve the same queue alongside the new one.
  mainToyLoop.Stop();
  mainToyLoop = StartRoutine(HandleCustomers());
  musicLoop.Play(*this, SecondRoomToysSounds::IceCreamToyAmbience,
                 {.customPitch = 1, .ignoreSceneTransitionMuting = true});
}

void ToyIceCreamTable::BeginRemove() {
  // No vendor walks out on a queue, unless a finger says so.
  if (equipedTimer >= timeInToy && queue->Length() > 0) {
    // The vendor stays for another full turn: with a timeInToy of 30 and someone waiting at 30,
    // the count starts again from 0.
    equipedTimer = 0;
    return;
  }
  ToyBase::BeginRemove();
  CloseCounter();
}

// The music plays on through the removal and fades only here.
void ToyIceCreamTable::EndRemove() {
  CloseCounter();
  musicLoop.Stop(MUSIC_FADE_TIME);
  ToyBase::EndRemove();
}

void ToyIceCreamTable::CloseCounter() {
  mainToyLoop.Stop();
  danceLoop.Stop();
  ShowItem("");
  skeleton->SetTimeScale(IDLE_TOY_TIME_SCALE);
  skeleton->Play(idle, true);
  queue->DisposeCustomers();
}

// Performs one step, then waits as long as it takes. The customer is fetched anew for each step,
// since it may vanish during the wait.
Routine ToyIceCreamTable::HandleCustomers() {
  while (IsEquipped() && animal) {
    if (const Ref<AnimalBehaviour> customer = queue->NextToServe()) {
      co_await Seconds(TakeStep(*customer));
    } else {
      // With nobody ready at the counter a half-done order is dropped, and the next customer
      // starts with its own.
      currentState = Idle;
    }
    co_await NextFrame();
  }
  CloseCounter();  // The vendor has vanished.
  musicLoop.Stop(MUSIC_FADE_TIME);
}

float ToyIceCreamTable::TakeStep(AnimalBehaviour& customer) {
  switch (currentState) {
    case Idle: return TakeOrder(customer);
    case PrepareIceCream: return PrepareItem();
    case GiveToCustomer: return HandOver(customer);
    case CustomerEat: return LetCustomerEat();
    case QueueMove: break;
  }
  queue->MoveUp(QUEUE_MOVE_ANIM_DURATION);
  currentState = Idle;
  return QUEUE_MOVE_ANIM_DURATION;
}

float ToyIceCreamTable::TakeOrder(AnimalBehaviour& customer) {
  customer.PlayAnimation(customer.Anims().nodDirectional.left, true);
  ShowItem("");
  // Otherwise a dance could break in while the vendor is serving.
  danceLoop.Stop();
  animal->PlayAnimation(Anims().playIdle, true);
  currentState = PrepareIceCream;
  return DEFAULT_SPINE_MIX_TIME;
}

float ToyIceCreamTable::PrepareItem() {
  // Must come before the choice of animation, as IsServingCoffee reads the item set here. A stand
  // with its custom skin serves coffee, any other a random ice cream.
  ShowItem(IsCustomSkinApplied() ? COFFEE_CUP_SKIN_NAME : Random::Pick(ICE_CREAM_SKIN_NAMES));
  const AnimationRef& appear = IsServingCoffee() ? coffeeCupAppear : iceCreamAppear;
  // The stand idles at 0.6 speed. At that rate an animation of 1 second would take about 1.67, and
  // the wait returned below would end too soon.
  skeleton->SetTimeScale(1);
  skeleton->Play(appear);
  PlaySoundAt(*this, SecondRoomToysSounds::IceCreamToyFoodAppear);
  currentState = GiveToCustomer;
  return appear.Duration();
}

float ToyIceCreamTable::HandOver(AnimalBehaviour& customer) {
  customer.PlayAnimation(customer.Anims().neutral, true);  // Or it would nod all through its treat.
  customer.PlayAnimation(customer.Anims().foodWait01, true);
  const AnimationRef& disappear = IsServingCoffee() ? coffeeCupDisappear : iceCreamDisappear;
  skeleton->Play(disappear);
  // The vendor's part is over, so it may dance again while the customer eats.
  StartDancing();
  PlaySoundAt(*this, SecondRoomToysSounds::IceCreamToyFoodHide);
  currentState = CustomerEat;
  return disappear.Duration();
}

float ToyIceCreamTable::LetCustomerEat() {
  // Queued behind the disappearing item, not played over it.
  skeleton->State().AddAnimation(0, idle, true);
  skeleton->SetTimeScale(IDLE_TOY_TIME_SCALE);
  // The item's name stays set until the next order, so both the choice below and the customer's
  // treat match what was prepared.
  currentState = QueueMove;
  if (IsServingCoffee()) {
    queue->ServeFirst(currentItemSkin, CustomerStates::DrinkCoffee);
    PlaySoundAt(*this, SecondRoomToysSounds::TeaTableDrink, {.delay = FIRST_SIP_TIME});
    // When this time is up, MoveUp sends the customer away and takes its treat.
    return COFFEE_DRINK_ANIM_DURATION;
  }
  queue->ServeFirst(currentItemSkin, CustomerStates::EatIceCream);
  PlaySoundAt(*this, SecondRoomToysSounds::IceCreamToyFoodInHands);
  PlaySoundAt(*this, SecondRoomToysSounds::IceCreamToyFoodEat);
  return ICE_CREAM_EAT_ANIM_DURATION;
}

void ToyIceCreamTable::StartDancing() {
  danceLoop.Stop();
  danceLoop = StartRoutine(DanceNowAndThen());
}

// Idles for ten seconds, dances once to the end, and begins again, so the pause counts from the
// end of each dance.
Routine ToyIceCreamTable::DanceNowAndThen() {
  while (animal) {
    animal->QueueAnimation(Anims().idle, true);
    co_await Seconds(RANDOM_ANIMAL_IDLE_ANIM_DELAY);
    // The vendor may have left during the pause.
    if (!animal) co_return;
    const Ref<TrackEntry> dance = animal->PlayRandomAnimation(animal->animList->DressUpAnimations(), false);
    while (!TrackEntry::IsDone(dance)) co_await NextFrame();
  }
}
