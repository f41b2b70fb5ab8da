/*
 * Ties a popup to one running wash and drops that tie on whichever comes first, the payment or the
 * end of the wash. The machine is therefore told at most once for each Init.
 */
#include "game/toys/washer/SkipWashingPopup.h"

#include "game/core/data/RewardsData.h"
#include "game/core/timers/SpeedUpTimer.h"
#include "game/core/timers/Timer.h"
#include "game/toys/washer/ToyWashingMachine.h"

REGISTER(SkipWashingPopup)

void SkipWashingPopup::OnCreate() {
  SimpleAdPopup::OnCreate();
  Initialize(this, &SkipWashingPopup::OnComplete, rewardsData->washingSkipCost);
}

void SkipWashingPopup::Init(ToyWashingMachine& machine) {
  washingMachine = machine;
  speedUp->Init(machine.WashingTimer());
}

void SkipWashingPopup::OnUpdate() {
  SimpleAdPopup::OnUpdate();
  if (!washingMachine || !washingMachine->WashingTimer().OverTargetTime()) return;
  // Cleared first, so that later updates do not call Close again.
  washingMachine = nullptr;
  Close();
}

// The base closes the popup after a payment.
void SkipWashingPopup::OnComplete(bool isPaid) {
  if (isPaid && washingMachine) std::exchange(washingMachine, nullptr)->OnAdWatched();
}
