#pragma once

#include <cstdint>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "game/creatures/Direction.h"

class AnimalBehaviour;

NAMED_ENUM(AnimalDialogState, Dismissed, InProgress, Completed)
// In a short one both speak at once and each leaves when it has finished; in a long one they take turns.
NAMED_ENUM(DialogType, Short, Long)
NAMED_ENUM(WaitingSide, Left, Right)
NAMED_ENUM(DialogAction, Animation, Emoji, DressUp)

// A talk between two creatures. Either may be carried off or removed at any moment.
class AnimalDialog {
 public:
  void Init(AnimalBehaviour& animalLeft, AnimalBehaviour& animalRight);
  // Only the first call in a frame counts.
  void Update();
  AnimalDialogState State() const { return state; }

 private:
  struct Side {
    bool IsTalking() const;
    // Sends it on its way, unless something else has it by now.
    void Dismiss();

    Direction facing;
    Ref<AnimalBehaviour> animal = nullptr;
    float timer = 0;  // What is left of its turn.
  };

  void StartDialog() { state = AnimalDialogState::InProgress; }
  void EndDialog();
  void InitNewDialogAction(Side& speaker);
  void WaitForResponse(Side& listener);
  void UpdateLong();
  void UpdateShort();

  Side left{Direction::Right};
  Side right{Direction::Left};
  AnimalDialogState state = AnimalDialogState::Dismissed;
  DialogType dialogType = DialogType::Short;
  WaitingSide waitingSide = WaitingSide::Left;
  int iterations = 1;      // The turns of a long one.
  int iterationCount = 0;  // Those begun.
  int64_t updatedFrame = -1;
};
