/*
 * Ties the tree's place to its calendar and the party. Equipping a creature hides the calendar,
 * the end of equipping starts the party, and EquipedUpdate waits for the party to end before it
 * removes the creature, after which the calendar returns. SetReferences must run first, since
 * IsPartyOn dereferences the controller.
 */
#include "game/progression/christmas/tree/ToyChristmasTree.h"

#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/progression/christmas/tree/ChristmasPartyController.h"
#include "game/progression/christmas/tree/ToyCalendar.h"
#include "game/progression/christmas/tree/ToyChristmasGiftbox.h"

REGISTER(ToyChristmasTree)

ToyCalendar& ToyChristmasTree::Calendar() const { return *calendar; }
ToyChristmasGiftbox& ToyChristmasTree::GiftBox() const { return *giftBox; }
bool ToyChristmasTree::IsPartyOn() const { return christmasPartyController->IsChristmasPartyInProgress(); }

void ToyChristmasTree::SetReferences(PopupsManager& popupsManager, ChristmasPartyController& partyController) {
  calendar->SetPopupManager(popupsManager);
  christmasPartyController = partyController;
}

void ToyChristmasTree::Init() {
  ToyBase::Init();
  calendar->Init();
}

void ToyChristmasTree::OnTouchEnd() {
  ToyBase::OnTouchEnd();
  // While the tree is empty, a touch on it counts as one on the calendar, unless that is hidden.
  if (State() == ToyState::Empty && calendar->Object().IsActiveSelf()) calendar->ShowAdventCalendar();
}

void ToyChristmasTree::BeginEquip(AnimalBehaviour& obj) {
  ToyBase::BeginEquip(obj);
  calendar->Show(false);
}

void ToyChristmasTree::EndEquip() {
  ToyBase::EndEquip();
  christmasPartyController->TryStartCelebration(*animal, CelebrationTypes::ChristmasParty);
}

void ToyChristmasTree::EquipedUpdate() {
  // If the party was refused, this is false at once and the creature leaves on the next update.
  if (IsPartyOn()) return;
  // The party's end has set it walking, but it is the tree's until it has jumped off.
  animal->UseToy(*this);
  animal->Sleep();
  BeginRemove();
  equipedTimer = 0;
}

void ToyChristmasTree::EndRemove() {
  ToyBase::EndRemove();
  calendar->Show(true);
}
