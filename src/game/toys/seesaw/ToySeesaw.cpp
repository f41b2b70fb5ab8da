/*
 * Runs the seesaw as a loop of two phases. While both seats are taken the plank turns towards the
 * end named by `side`; once there, the rider on that end is tossed while jumpTimer runs from 0 to
 * 1, and then `side` flips for the next swing. If a seat empties during a swing, the plank stays
 * where it is until both are taken again. Riders are placed last in each update, after the plank
 * has turned.
 */
#include "game/toys/seesaw/ToySeesaw.h"

#include <utility>

#include "engine/base/maths/Random.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/util/MathHelper.h"
#include "game/toys/seesaw/ToySeesawBase.h"

REGISTER(ToySeesaw)

namespace {

constexpr float TOSS_VOLUME = 2;

}  // namespace

void ToySeesaw::Init() {
  UnlockableItem::Init();
  // With `side` at its starting 1 this is the far end, so with the default limit and speed the
  // first swing covers 30 degrees in half a second.
  rot = -rotationLimit;
  pivotTransform->SetLocalAngle(rot);
  if (!scaleInAnimInProgress) return;
  for (const auto& seat : seats) seat->Init();
}

void ToySeesaw::OnTouch(const SharedTouch& touch) {
  // Not quite from the start, so that the two do not leave as one.
  for (const auto& seat : seats) {
    if (seat->IsEquipped()) seat->SetEquipedTimer(Random::Range(0.f, 1.f));
  }
  if (const Ref<ToySeesawBase> seat = GetClosestFreeSeat(*touch)) {
    seat->Hover()->HoverWhileTouched(touch);
  } else {
    queuedTrickRotation = Random::Pick(trickRotations);
  }
}

void ToySeesaw::OnAnimalDropped(AnimalBehaviour& dropped, GameObject& /*area*/) {
  ToySeat::OfferNearestFree({seats.begin(), seats.end()}, dropped);
}

Ref<ToySeesawBase> ToySeesaw::GetClosestFreeSeat(const QuobTouch& touch) const {
  const auto distanceTo = [&](const auto& seat) {
    return glm::distance(Vec2(seat->Object().Position()), Vec2(touch.startPos));
  };
  const auto& [left, right] = seats;
  if (!right->IsEquipped() && distanceTo(right) < distanceTo(left)) return right;
  return left->IsEquipped() ? nullptr : left;
}

ToySeesawBase& ToySeesaw::RisingSeat() const { return *seats[side > 0 ? 1 : 0]; }

bool ToySeesaw::AreSeatsFull() const { return seats[0]->IsEquipped() && seats[1]->IsEquipped(); }

void ToySeesaw::OnUpdate() {
  if (jumpInProgress) {
    jumpTimer += Time::Delta();
    // A toss ends with its rider's leaving, so that the next one does not start in mid-air.
    if (jumpTimer >= 1 || !RisingSeat().IsEquipped()) SwingOtherWay();
  } else if (AreSeatsFull()) {
    Swing();
  }
  UpdateEquipedPosAndRotation();
}

void ToySeesaw::Swing() {
  const float direction = static_cast<float>(side);
  rot = Math::MoveTowards(rot, rotationLimit * direction, speedMultiplier * Time::Delta());
  pivotTransform->SetLocalAngle(rot);
  // The product lets one comparison serve both ends: at side -1 and rot -15 it is 15.
  if (rot * direction >= rotationLimit) StartAnimalJump();
}

void ToySeesaw::StartAnimalJump() {
  // Taken and cleared together, so a touch turns one toss only. One that comes during a toss waits
  // for the next.
  trickRotation = std::exchange(queuedTrickRotation, 0);
  jumpInProgress = true;
  PlaySoundAt(*this, AnimalSounds::AnimalJump, {.volume = TOSS_VOLUME});
  PlaySoundAt(*this, MainRoomToysSounds::SeesawSwings, {.volume = TOSS_VOLUME});
}

void ToySeesaw::SwingOtherWay() {
  // Has to come before the flip, since RisingSeat() goes by `side` and the seat meant is the one
  // just tossed.
  RisingSeat().PlaySwing();
  jumpInProgress = false;
  jumpTimer = 0;
  side = -side;
}

void ToySeesaw::UpdateEquipedPosAndRotation() {
  for (const auto& seat : seats) {
    // jumpTimer is 0 outside a toss, so both riders then rest on their seats unturned. Half way
    // through a toss a trick of 360 has turned its rider by 180.
    const float phase = &*seat == &RisingSeat() ? jumpTimer : 0;
    seat->PlaceRider(MathHelper::Parabola(Vec3(0), Vec3(0), jumpHeight, phase).y, trickRotation * phase);
  }
}
