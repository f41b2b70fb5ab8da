/*
 * Drives the wheel by one signed number, dragDistance. The finger adds to it in OnUpdate;
 * OnLateUpdate then lifts it to the default speed, turns the wheel by it and takes off the
 * damping. The seats hang after that turn, so that they see where their pins have gone. Its size
 * also decides how long the riders stay and whether they come out dizzy.
 */
#include "game/toys/ferriswheel/ToyFerrisWheel.h"

#include <algorithm>
#include <utility>

#include "engine/base/maths/Random.h"
#include "engine/render/Camera.h"
#include "game/core/audio/music/MusicController.h"
#include "game/toys/ferriswheel/FerrisWheelSeatBase.h"

REGISTER(ToyFerrisWheel)

namespace {

// Above the full wheel's own speed.
constexpr float MAX_SPEED_MARGIN = 20;
constexpr float LONGEST_STAY_AFTER_SPIN = 0.5f;
constexpr float TIME_TO_FORGET_SPIN = 2;

}  // namespace

void ToyFerrisWheel::Init() {
  UnlockableItem::Init();
  if (!scaleInAnimInProgress) return;
  for (const auto& seat : seats) seat->Init();
}

void ToyFerrisWheel::OnTouch(const SharedTouch& touch) {
  UnlockableItem::OnTouch(touch);
  firstPos = touch->screenPos;
}

void ToyFerrisWheel::OnAnimalDropped(AnimalBehaviour& dropped, GameObject& /*area*/) {
  ToySeat::OfferNearestFree({seats.begin(), seats.end()}, dropped);
}

int ToyFerrisWheel::SeatedCount() const {
  return static_cast<int>(std::ranges::count_if(seats, [](const auto& seat) { return seat->IsEquipped(); }));
}

// With minFullySeatedSpeed at 10 this takes 30, which a full wheel never reaches by itself, as its
// own drive stops at 10.
bool ToyFerrisWheel::IsAtMaxSpeed() const { return CurrentSpeed() >= minFullySeatedSpeed + MAX_SPEED_MARGIN; }

void ToyFerrisWheel::OnUpdate() {
  SetTunePlaying(IsFull());
  ResetEquippedTimers();
  ResolveMaxSpeedState();
  FollowFinger();
}

// Nobody gets out of a whirling wheel, and everybody as soon as it slows down.
void ToyFerrisWheel::ResetEquippedTimers() {
  for (const auto& seat : seats) {
    if (IsAtMaxSpeed()) {
      seat->SetEquipedTimer(0);
    } else if (maxSpeedWasPassed && CurrentSpeed() >= minFullySeatedSpeed) {
      // Drawn anew each frame: with a stay of 5 seconds the timer lands between 4.5 and 5. A rider
      // goes once a draw falls within a frame of the end, so they tend to leave one by one.
      seat->SetEquipedTimer(seat->TimeInToy() - Random::Range(0.f, LONGEST_STAY_AFTER_SPIN));
    }
  }
}

void ToyFerrisWheel::ResolveMaxSpeedState() {
  if (IsAtMaxSpeed()) maxSpeedWasPassed = true;
  // A rider jumping out no longer counts as seated, but its seat asks about the spin only at the
  // end of that jump, so the memory has to outlast it.
  resetTimer = maxSpeedWasPassed && SeatedCount() == 0 ? resetTimer + Time::Delta() : 0;
  if (resetTimer >= TIME_TO_FORGET_SPIN) maxSpeedWasPassed = false;
}

void ToyFerrisWheel::FollowFinger() {
  if (TouchConcluded()) OnTouchEnd();
  if (!activeTouch) return;
  const Vec2 hub = MainCam().WorldToScreen(transformToRotate->Position());
  const Vec2 moved = Vec2(activeTouch->screenPos) - firstPos;
  // The side of the hub decides the sign of each part. With the hub at 500, 500 and the finger at
  // 400, 450, a move of 10, -20 adds 20 + 10 = 30.
  dragDistance += (firstPos.x < hub.x ? -moved.y : moved.y) + (firstPos.y < hub.y ? moved.x : -moved.x);
  firstPos = activeTouch->screenPos;
}

void ToyFerrisWheel::OnLateUpdate() {
  ResolveDefaultSpeed();
  Turn();
  for (const auto& seat : seats) seat->Hang();
}

void ToyFerrisWheel::ResolveDefaultSpeed() {
  // A clockwise spin is negative and so below the floor too: it is pulled back through 0 to the
  // default direction.
  const float floor = IsFull() ? minFullySeatedSpeed : minDefaultSpeed;
  // Never past the floor, or a long frame would pass for a spin.
  if (dragDistance < floor) dragDistance = std::min(dragDistance + floor * Time::Delta(), floor);
}

void ToyFerrisWheel::Turn() {
  const float angle = std::fmod(dragDistance * swipingSpeed * Time::Delta(), 360.f);
  transformToRotate->Rotate(angle);
  const float loss = angle * damping;
  // At 30 and a frame of 0.02 seconds the wheel turns 0.06 degrees and loses 0.12, which leaves
  // 29.88. Clockwise the loss is negative, so subtracting it still slows the wheel.
  dragDistance = std::abs(dragDistance - loss) <= loss ? 0 : dragDistance - loss;
}

void ToyFerrisWheel::SetTunePlaying(bool shouldPlay) {
  // Called each frame, but only a change gets past this line, so the tune is not restarted and the
  // music volume is changed once.
  if (std::exchange(isTunePlaying, shouldPlay) == shouldPlay) return;
  if (shouldPlay) {
    tune.Play(*this, MainRoomToysSounds::ToyCarousel, {.ignoreSceneTransitionMuting = true});
    MusicController::Instance().MainMusic().DecreaseBeachMusicVolume();
  } else {
    tune.Stop();
    if (const Ref<MusicController> music = MusicController::Current()) music->MainMusic().ResetBeachMusicVolume();
  }
}
