/*
 * Declares the kinds of serving sound and the component that plays them. Designers fill a list of
 * entries, which OnLoaded turns into a map for lookup. Apart from plain sounds, the component
 * tracks a single customer voice, which is either a one-off or part of a loop.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/base/routines/Owner.h"
#include "engine/scene/Component.h"
#include "game/core/audio/lists/SoundKinds.h"

class AudioClip;
class AudioSource;

NAMED_ENUM(FoodGameSounds, Approve, Disapprove, Sad, IngredientPlaced, Sauce, OrderMove, OrderComplete, Tips,
           OrderFailed, Lose, Win)

namespace MiniGames::Food {

// The serving game's own sounds, and the customer's voice, which talks on while its order is told.
class FoodGameSoundController : public Component {
 public:
  // One kind of sound with its clips; a kind may have only one entry, and that needs at least one
  // clip.
  struct FoodSoundEntry {
    FoodGameSounds type = FoodGameSounds::Approve;
    std::vector<Asset<AudioClip>> clips;
    RECORD_FIELDS(type, clips)
  };

  Ref<AudioSource> PlaySound(FoodGameSounds sound, float volume = 1);
  void PlayAnimalSound(FoodGameSounds sound, float volume = 1);
  void PlayAnimalSound(AnimalSounds sound, float volume = 1);
  // Talks while `playCheck` holds.
  void PlayLoopAnimalSound(AnimalSounds sound, std::function<bool()> playCheck);
  // With false, only the loop ends and the clip now playing runs out by itself.
  void StopAnimalLoopingSound(bool stopCurrentPlay);
  // Also true while the loop is waiting for a clip to end.
  bool IsAnimalLoopPlaying() const { return loopingAnimalCoroutine.IsRunning(); }
  void PlayTipsSound(int reward);
  void PlayCompleteFood();
  void PlayEndGameSounds(bool isWin);

  void OnLoaded() override;

 private:
  bool CheckAndDisableAnimalSound(bool isSameSound);
  Routine TalkLoop(AnimalSounds sound, std::function<bool()> playCheck);

  std::vector<FoodSoundEntry> sounds;
  std::map<FoodGameSounds, std::vector<Asset<AudioClip>>> soundsMap;
  // The last voice started, by the loop or as a one-off. It may be null or already silent, so it
  // is tested before use.
  Ref<AudioSource> animalSound;
  RoutineHandle loopingAnimalCoroutine;
  // Raised when another voice cuts in on a running loop; the loop lowers it on its next round.
  bool animalLoopInterrupt = false;
  // Empty until the first voice, and an empty value equals no sound, so the first request is not
  // taken for a repeat.
  std::optional<AnimalSounds> currentSound;
  std::optional<FoodGameSounds> currentFoodSound;
  DESIGNER_FIELDS(FoodGameSoundController, Component, sounds)
};

}  // namespace MiniGames::Food
