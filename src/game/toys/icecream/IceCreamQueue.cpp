/*
 * Keeps a line of creatures in front of the stand, each entry owning a place by its index. A
 * creature that joins is switched off, walks or is moved to its spot, and from then on can be
 * served from the front. MoveUp sends the first away and shifts the rest. Customers dismissed with
 * a treat in hand wait in a second list, which the update empties as their meals end. Each way out
 * passes through ResetCustomer, unless the creature itself has vanished from the line.
 */
#include "game/toys/icecream/IceCreamQueue.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(IceCreamQueue)

namespace {

constexpr float DEFAULT_ANIMAL_WALK_TIME_SCALE = 1.65f;
constexpr float CUSTOMER_RUN_DISTANCE_THRESHOLD = 7.5f;
constexpr float CUSTOMER_SPEED = 5;
// Beyond the view's edge: how far a creature may still be seen, and where an unseen one starts its walk.
constexpr float SIGHT_PADDING = 1;
constexpr float ANIMAL_TELEPORT_X_POS_PADDING = 1.5f;

constexpr float MIN_RANDOM_DESTINATION_X = 12;
constexpr float MAX_RANDOM_DESTINATION_X = 16;
constexpr float EDGE_MARGIN = 2;
constexpr float LEAVING_SPEED = 2;
constexpr float CUSTOMER_COOLDOWN = 20;

// The three go together: its own behaviour, its body's collisions and its touch area.
void ToggleAnimalBehaviour(AnimalBehaviour& animal, bool isOn) {
  animal.SetEnabled(isOn);
  animal.sphereCollider->SetEnabled(isOn);
  animal.TouchCollider().SetEnabled(isOn);
}

// Of the creature's new destination only the side and the depth are kept; the x is drawn anew.
// From x 5, heading left with a draw of 14, it aims for -9, or for EDGE_MARGIN inside the room's
// left edge if that is nearer.
void WalkOff(AnimalBehaviour& animal) {
  const RoomBase& room = RoomBase::Instance();
  const Vec3 position = animal.Object().Position();
  Vec2 destination = animal.GetNewDestination();
  const float distance = Random::Range(MIN_RANDOM_DESTINATION_X, MAX_RANDOM_DESTINATION_X);
  destination.x =
      Math::Clamp(position.x + (destination.x < position.x ? -distance : distance),
                  room.RoomEdgeLeftWithoutExt() + EDGE_MARGIN, room.RoomEdgeRightWithoutExt() - EDGE_MARGIN);
  // The destination's y is a depth on the floor, so it is compared with z.
  const Vec2 heading = Math::Normalized(destination - Vec2(position.x, position.z));
  animal.EnableRagdoll();
  animal.RigidBody().SetVelocity(Vec3(heading.x, 0, heading.y) * LEAVING_SPEED);
  animal.SetWalkstate(destination);
}

}  // namespace

void IceCreamQueue::OnLoaded() {
  if (customerSpots.empty()) throw BadContent("customerSpots is empty");
}

void IceCreamQueue::OnUpdate() {
  std::erase_if(customers, [](const Customer& customer) { return !customer.animal; });
  // A dismissed customer stays here until its meal's animation is done. If the creature has gone,
  // its entry is cleared at once.
  std::erase_if(customersToDispose, [this](Customer& customer) {
    if (customer.animal && !TrackEntry::IsDone(customer.meal)) return false;
    ResetCustomer(customer);
    return true;
  });
}

// Only Enter holds the first customer back. One that is already eating is still returned, since
// the table needs it for the step that moves the queue up.
Ref<AnimalBehaviour> IceCreamQueue::NextToServe() const {
  if (customers.empty() || customers.front().state == CustomerStates::Enter) return nullptr;
  return customers.front().animal;
}

// `place` must be below the number of spots, which holds because a full queue takes nobody. Only
// the spot's x and z count.
Vec3 IceCreamQueue::SpotPosition(size_t place) const {
  const Vec3 spot = customerSpots[place]->Position();
  return RoomBase::FloorPoint(spot.x, spot.z);
}

void IceCreamQueue::TryAddNewCustomer(AnimalBehaviour& animal, MindBubbleState wish) {
  if (AvailableSpots() <= 0) return;
  ToggleAnimalBehaviour(animal, false);
  animal.SetState(AnimalState::Waiting);
  animal.ResetTrack(AnimationTrack::Emotion);
  animal.mindBubble->Show(wish);
  // Added before it walks, so that its index is the last one and Arrive changes the queue's own
  // entry. Behind two others it heads for place 2.
  customers.push_back({.animal = animal});
  MoveCustomerTo(customers.back(), SpotPosition(customers.size() - 1));
}

void IceCreamQueue::MoveCustomerTo(Customer& customer, Vec3 destination, float customWalkDuration) {
  AnimalBehaviour& animal = *customer.animal;
  // One called forward in mid-walk would otherwise be pulled by two tweens.
  Tween::CancelAll(animal.Object());
  if (TryTeleportCustomer(customer, destination)) return Arrive(customer);

  const Vec3 position = animal.Object().Position();
  // Measured after the teleport, which may have shortened the way. At a distance of 10 it gallops,
  // being over 7.5, and takes 10 / 5 = 2 seconds unless a duration is given.
  const float distance = glm::distance(position, destination);
  const auto& gait =
      distance >= CUSTOMER_RUN_DISTANCE_THRESHOLD ? animal.Anims().galopRun : animal.Anims().walkDirectional;
  animal.animList->TrackMovement()->setTimeScale(DEFAULT_ANIMAL_WALK_TIME_SCALE);
  animal.PlayAnimation(gait.GetDirectionAnimation(destination.x < position.x ? Direction::Left : Direction::Right),
                       true);
  Tween::Move(animal.Object(), destination, customWalkDuration > 0 ? customWalkDuration : distance / CUSTOMER_SPEED)
      .OnComplete(this, [this, walker = customer.animal] {
        // Looked up by creature, because its entry may have left the queue or changed place since
        // the walk began.
        const auto arrived = std::ranges::find(customers, walker, &Customer::animal);
        if (arrived != customers.end()) Arrive(*arrived);
      });
}

bool IceCreamQueue::TryTeleportCustomer(const Customer& customer, Vec3 destination) {
  const Camera& camera = RoomBase::Instance().GameCamera();
  const float middle = camera.Object().Position().x;
  const float halfWidth = camera.OrthographicSize() * camera.Aspect();
  const auto isInSight = [&](Vec3 place) { return std::abs(place.x - middle) <= halfWidth + SIGHT_PADDING; };

  GameObject& body = customer.animal->Object();
  const Vec3 position = body.Position();
  // One in view walks all the way, as a jump would be seen.
  if (isInSight(position)) return false;
  if (!isInSight(destination)) {
    body.SetPosition(destination);
    return true;
  }
  // It keeps to its own side. With the camera at 0 and a half width of 10, creatures count as seen
  // up to 11, and the walk starts at 11.5.
  const float x = middle + std::copysign(halfWidth + ANIMAL_TELEPORT_X_POS_PADDING, position.x - middle);
  body.SetPosition({x, position.y, position.z});
  return false;
}

void IceCreamQueue::Arrive(Customer& customer) {
  AnimalBehaviour& animal = *customer.animal;
  customer.state = CustomerStates::InQueue;
  animal.SetState(AnimalState::InToy);
  animal.Sleep();
  animal.PlayAnimation(animal.Anims().interested.left, true);
  animal.PlayAnimation(animal.Anims().neutral, true);
  animal.mindBubble->Hide();
}

// Needs a first customer whose creature exists, as NextToServe has just confirmed. The meal's
// track is kept so that OnUpdate can tell when a dismissed eater is done.
void IceCreamQueue::ServeFirst(const std::string& itemSkin, CustomerStates way) {
  Customer& customer = customers.front();
  AnimalBehaviour& animal = *customer.animal;
  customer.state = way;
  const bool drinks = way == CustomerStates::DrinkCoffee;
  customer.meal = animal.PlayAnimation(drinks ? animal.Anims().drink02 : animal.Anims().iceCreamEat);
  customer.treat.Give(animal, itemSkin);
}

// Needs a non-empty queue. The first leaves even if its meal is still playing. The others keep
// their state while they step forward, so the next can be served without arriving anew.
void IceCreamQueue::MoveUp(float seconds) {
  ResetCustomer(customers.front());
  customers.pop_front();
  for (size_t place = 0; place < customers.size(); ++place) {
    if (customers[place].animal) MoveCustomerTo(customers[place], SpotPosition(place), seconds);
  }
}

void IceCreamQueue::DisposeCustomers() {
  // The queue is emptied first, so all its spots are free at once, even while served customers
  // finish elsewhere.
  for (Customer& customer : std::exchange(customers, {})) {
    const bool isServed =
        customer.state == CustomerStates::EatIceCream || customer.state == CustomerStates::DrinkCoffee;
    isServed ? customersToDispose.push_back(customer) : ResetCustomer(customer);
  }
}

void IceCreamQueue::ResetCustomers() {
  // This moves the eaters to customersToDispose, which the next line then clears without waiting
  // for their meals.
  DisposeCustomers();
  for (Customer& customer : std::exchange(customersToDispose, {})) ResetCustomer(customer);
}

void IceCreamQueue::ResetCustomer(Customer& customer) const {
  customer.state = CustomerStates::Exit;
  customer.treat.TakeAway();
  if (!customer.animal) return;
  AnimalBehaviour& animal = *customer.animal;
  // A tween left running would drag the creature back to its spot while it walks off.
  Tween::CancelAll(animal.Object());
  animal.mindBubble->Hide();
  ToggleAnimalBehaviour(animal, true);
  WalkOff(animal);
  // Counted against the stand's object, so the stand's trigger does not invite the creature
  // straight back.
  animal.coolDownTimer->StartTimer(Object(), CUSTOMER_COOLDOWN);
  animal.RefreshTeleportMarker();
}
