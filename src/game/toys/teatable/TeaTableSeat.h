#pragma once

#include <vector>

#include "game/creatures/Direction.h"
#include "game/toys/framework/HeldTreat.h"
#include "game/toys/framework/ToySeat.h"

class AudioSource;
class ToyTeaTable;

NAMED_ENUM(TeaTableAnimalState, Empty, Drinking, Waiting, Interacting)

// A place at the tea table. Its creature has a drink, and then chats with whoever else sits there.
class TeaTableSeat : public ToySeat {
 public:
  void Disable() override;
  void BeginRemove() override;

  void OnOtherAnimalJoin();

 private:
  void EndEquip() override;
  void EndRemove() override;

  void StartDrinking();
  void OnDrinkEnd();
  bool IsAbleToHandleInteraction() const;
  Routine HandleInteraction(float delay);
  void TakeTurn();
  void Listen();
  void Talk(float bubbleTime);
  bool HasTheWord() const;
  // Ends the drink and the chat, wherever they are; may be called twice.
  void LeaveParty();

  Ref<ToyTeaTable> teaTable;
  Direction sitDirection = Direction::Right;
  bool topPosition = false;  // Behind the table.
  // Where it lands when it leaves: beside the snap point, at a depth of the room.
  float unequipXOffset = 0;
  float unequipZPos = 0;

  TeaTableAnimalState interactionState = TeaTableAnimalState::Empty;
  std::vector<Ref<AudioSource>> drinkSequenceSounds;
  HeldTreat cup;
  SHOWN_STATE(interactionState)
  DESIGNER_FIELDS(TeaTableSeat, ToySeat, teaTable, sitDirection, topPosition, unequipXOffset, unequipZPos)
};
