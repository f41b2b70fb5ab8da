#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "game/creatures/MindBubble.h"
#include "game/toys/framework/HeldTreat.h"

class TrackEntry;

NAMED_ENUM(CustomerStates, Enter, InQueue, EatIceCream, DrinkCoffee, Exit)

// The customers of the stand on the same object. From joining until it is sent away a customer does nothing by itself,
// bumps into nothing and cannot be touched.
class IceCreamQueue : public Component {
 public:
  int AvailableSpots() const { return static_cast<int>(customerSpots.size()) - Length(); }
  int Length() const { return static_cast<int>(customers.size()); }
  // The first customer, once it has reached its spot; else empty.
  Ref<AnimalBehaviour> NextToServe() const;

  // Nothing happens when all spots are taken. `wish` is what it thinks of on its way.
  void TryAddNewCustomer(AnimalBehaviour& animal, MindBubbleState wish);
  // The first customer takes the treat with that skin, and enjoys it in that way.
  void ServeFirst(const std::string& itemSkin, CustomerStates way);
  // The first one leaves, and the others take so long to step forward.
  void MoveUp(float seconds);
  // All leave; one that has its treat already finishes it first.
  void DisposeCustomers();
  // All leave at once.
  void ResetCustomers();

 private:
  struct Customer {
    Ref<AnimalBehaviour> animal;
    CustomerStates state = CustomerStates::Enter;
    HeldTreat treat{};
    Ref<TrackEntry> meal{};
  };

  void OnLoaded() override;
  void OnUpdate() override;

  Vec3 SpotPosition(size_t place) const;
  // With no duration it goes at its usual speed.
  void MoveCustomerTo(Customer& customer, Vec3 destination, float customWalkDuration = 0);
  // Spares one that is out of sight most of its way; true if it is there already.
  static bool TryTeleportCustomer(const Customer& customer, Vec3 destination);
  static void Arrive(Customer& customer);
  void ResetCustomer(Customer& customer) const;

  std::vector<Ref<GameObject>> customerSpots;  // From the counter backwards, to the right of it.

  std::deque<Customer> customers;
  std::vector<Customer> customersToDispose;
  SHOWN_STATE(Length(), NextToServe())
  DESIGNER_FIELDS(IceCreamQueue, Component, customerSpots)
};
