#pragma once

#include <string>

#include "engine/skeleton/AnimationRef.h"
#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/SpineToyBase.h"

class IceCreamQueue;

NAMED_ENUM(IceCreamToyStates, Idle, PrepareIceCream, GiveToCustomer, CustomerEat, QueueMove)

// The creature that gets in sells ice cream, or coffee under the custom skin, to those nearby, who come and queue.
class ToyIceCreamTable : public CustomizableToySkinBase {
 public:
  void Init() override;
  void Disable() override;
  void BeginRemove() override;
  void TryForceRemove() override { EndRemove(); }

  bool IsAnimalAbleToParticipate(const AnimalBehaviour& candidate) const;

 private:
  void OnTriggerEnter(Collider& other) override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void EndRemove() override;

  void Invite(AnimalBehaviour& customer);
  void CloseCounter();
  // The stand's own look, with that item on the counter; none for an empty name.
  void ShowItem(const std::string& itemSkin);
  bool IsServingCoffee() const;

  Routine HandleCustomers();
  // Each takes one step of a sale, and says how many seconds it lasts.
  float TakeStep(AnimalBehaviour& customer);
  float TakeOrder(AnimalBehaviour& customer);
  float PrepareItem();
  float HandOver(AnimalBehaviour& customer);
  float LetCustomerEat();

  void StartDancing();
  Routine DanceNowAndThen();

  Ref<IceCreamQueue> queue;
  AnimationRef idle;
  AnimationRef iceCreamAppear;
  AnimationRef iceCreamDisappear;
  AnimationRef coffeeCupAppear;
  AnimationRef coffeeCupDisappear;
  Vec2 timeInToyRange{20, 60};

  IceCreamToyStates currentState = IceCreamToyStates::Idle;  // The step that comes next.
  std::string currentItemSkin;
  RoutineHandle mainToyLoop;
  RoutineHandle danceLoop;
  SoundLoop musicLoop;
  SHOWN_STATE(currentState, currentItemSkin)
  DESIGNER_FIELDS(ToyIceCreamTable, CustomizableToySkinBase, queue, idle, iceCreamAppear, iceCreamDisappear,
                  coffeeCupAppear, coffeeCupDisappear, timeInToyRange)
};
