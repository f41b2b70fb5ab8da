/*
 * Runs one creature's stay at the table: a drink first, then a chat in turns with the other seats
 * until its time is up. `EndEquip` starts the drink, and a delayed call to `OnDrinkEnd` makes the
 * seat ready to chat. The chat begins at once if somebody else is seated, or else when the table
 * announces a newcomer. The seats share one speaker, kept by the table, and each seat's own
 * routine takes the word, gives it up or listens. Removing and disabling both go through
 * `LeaveParty`.
 */
#include "game/toys/teatable/TeaTableSeat.h"

#include "engine/base/maths/Random.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/teatable/ToyTeaTable.h"

REGISTER(TeaTableSeat)

namespace {

constexpr float MIN_EQUIP_TIME = 15;
constexpr float MAX_EQUIP_TIME = 30;
constexpr float DRINK_TIME = 5;
constexpr float SIP_DELAY = 0.6f;
constexpr float PUT_DOWN_DELAY = 3.3f;
constexpr float GREETING_TIME = 3;

constexpr float MIN_TURN_TIME = 2;
constexpr float MAX_TURN_TIME = 4;
constexpr float SPEECH_TIME = 5;
constexpr float REMARK_TIME = 1;
// A listener pulls a face; or else it may nod or shake its head; or else it puts a word in.
constexpr float FACE_CHANCE = 0.2f;
constexpr float GESTURE_CHANCE = 0.6f;

}  // namespace

void TeaTableSeat::Disable() {
  ToySeat::Disable();
  LeaveParty();
}

void TeaTableSeat::EndEquip() {
  animal->SetAnimationSpeed(1);
  animal->SetShadowHidden(true);
  SettleIn();
  timeInToy = Random::Range(MIN_EQUIP_TIME, MAX_EQUIP_TIME);
  StartDrinking();
  // The table calls `OnOtherAnimalJoin` on all its seats, this one too; being at its drink, this
  // one ignores the call.
  teaTable->OnAnimalSit();
}

void TeaTableSeat::StartDrinking() {
  animal->ResetTrack(AnimationTrack::Movement);
  animal->PlayRandomAnimation(animal->animList->ActionClickEmotions(), false);
  animal->QueueAnimation(Anims().neutral, true);
  const auto& drinking = topPosition ? Anims().sittingDrink02 : Anims().sittingDrink01;
  animal->PlayAnimation(drinking.GetDirectionAnimation(sitDirection));
  cup.Give(*animal, Random::Chance(0.5f) ? AnimalFigure::JUICE_GLASS_SKIN : AnimalFigure::BUBBLE_TEA_SKIN);

  const auto sound = [this](SecondRoomToysSounds kind, float delay) {
    return PlaySoundAt(*this, kind, {.delay = delay, .ignoreSceneTransitionMuting = true});
  };
  using enum SecondRoomToysSounds;
  // Kept so that `LeaveParty` can stop the sounds if the creature goes early; the last is due at
  // 3.3 of the drink's 5 seconds.
  drinkSequenceSounds = {sound(TeaTablePickUpCup, 0), sound(TeaTableDrink, SIP_DELAY),
                         sound(TeaTablePutDownCup, PUT_DOWN_DELAY)};

  interactionState = TeaTableAnimalState::Drinking;
  CallAfter(DRINK_TIME, &TeaTableSeat::OnDrinkEnd);
}

void TeaTableSeat::OnDrinkEnd() {
  if (!animal || !Object().IsActiveInHierarchy()) return;
  cup.TakeAway();
  drinkSequenceSounds.clear();
  animal->PlayAnimation(Anims().sitDirectional.GetDirectionAnimation(sitDirection), true);
  interactionState = TeaTableAnimalState::Waiting;
  if (teaTable->OcuppiedSeats() > 1) StartRoutine(HandleInteraction(0));
}

bool TeaTableSeat::IsAbleToHandleInteraction() const {
  return animal && State() != ToyState::Removing && interactionState == TeaTableAnimalState::Waiting;
}

void TeaTableSeat::OnOtherAnimalJoin() {
  if (!IsAbleToHandleInteraction()) return;
  animal->PlayAnimation(Anims().inLove);
  StartRoutine(HandleInteraction(GREETING_TIME));
}

Routine TeaTableSeat::HandleInteraction(float delay) {
  // Leaving Waiting here, before the first pause, keeps a second newcomer from starting another
  // chat routine on this seat.
  interactionState = TeaTableAnimalState::Interacting;
  co_await Seconds(delay);
  while (animal && equipedTimer < timeInToy) {
    TakeTurn();
    co_await Seconds(Random::Range(MIN_TURN_TIME, MAX_TURN_TIME));
  }
  if (!animal) LeaveParty();
}

bool TeaTableSeat::HasTheWord() const { return teaTable->TalkingAnimal() == this; }

void TeaTableSeat::TakeTurn() {
  if (teaTable->OcuppiedSeats() == 1) {
    animal->PlayAnimation(Anims().neutral, true);
  } else if (HasTheWord()) {
    teaTable->SetTalkingAnimal(nullptr);
    // A speech asks for a bubble of 5 seconds, but the next turn comes after 2 to 4, so the
    // speaker hides it here itself.
    animal->mindBubble->Hide();
    animal->PlayRandomAnimation(animal->animList->RegularSitEmotionAnims());
  } else if (teaTable->TalkingAnimal()) {
    Listen();
  } else {
    teaTable->SetTalkingAnimal(this);
    Talk(SPEECH_TIME);
  }
}

// Of 100 turns about 20 pull a face, 48 (60% of the other 80) make a gesture and 32 put in a
// remark. A remark does not take the word.
void TeaTableSeat::Listen() {
  if (Random::Chance(FACE_CHANCE)) {
    animal->PlayRandomAnimation(animal->animList->RegularSitEmotionAnims());
  } else if (Random::Chance(GESTURE_CHANCE)) {
    const auto gestures = animal->animList->DirectionalSitEmotionAnims();
    animal->PlayAnimation(Random::Pick(gestures).GetDirectionAnimation(sitDirection), true);
  } else {
    Talk(REMARK_TIME);
  }
}

void TeaTableSeat::Talk(float bubbleTime) {
  animal->PlayAnimation(Anims().talk, true);
  PlaySoundAt(*this, AnimalSounds::AnimalConversation);
  animal->mindBubble->ShowRandomEmoji(bubbleTime);
}

void TeaTableSeat::BeginRemove() {
  LeaveParty();
  SetLandingPoint(SnapPoint().Position().x + unequipXOffset, unequipZPos);
  ToySeat::BeginRemove();
}

void TeaTableSeat::EndRemove() {
  LeaveParty();
  if (animal) animal->mindBubble->Hide();
  ToySeat::EndRemove();
}

void TeaTableSeat::LeaveParty() {
  cup.TakeAway();
  // Swapping the list for an empty one first leaves a second call nothing to stop.
  for (const Ref<AudioSource>& sound : std::exchange(drinkSequenceSounds, {})) {
    if (sound) SoundController::Instance().StopAudioSource(sound);
  }
  StopAllRoutines();
  CancelCall(&TeaTableSeat::OnDrinkEnd);
  // If a seat left without giving up the word, the others would go on listening turn after turn,
  // since they speak up only when nobody has it.
  if (HasTheWord()) teaTable->SetTalkingAnimal(nullptr);
  interactionState = TeaTableAnimalState::Empty;
}
