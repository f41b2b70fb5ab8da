// The creature at the stove: what it wishes for, how it waits, and what a food does to it.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/kitchen/ToyKitchen.h"
#include "game/toys/kitchen/book/KitchenFoodItem.h"

using enum AnimalSounds;

namespace {

constexpr float WISH_PICTURE_SIZE = 70;
constexpr float WISH_TIME = 4;
constexpr float WISH_DELAY_AFTER_MEAL = 11;
// Shortest and longest time, in seconds, before the next change of pose.
constexpr Vec2 FIDGET_TIME{1.5f, 3};
constexpr float FIDGET_MIX = 0.5f;
constexpr float BEG_CHANCE = 0.2f;
constexpr float BURP_CHANCE = 0.5f;
constexpr float REMARK_CHANCE = 0.6f;
// When each of these animations turns into a giggle.
constexpr float HOT_LAUGH_DELAY = 1.3f;
constexpr float COLD_LAUGH_DELAY = 1.1f;
constexpr float BURP_LAUGH_DELAY = 1.5f;

}  // namespace

// Picks a new wish, which replaces one that was not fulfilled. While a food is being held nothing
// changes, so the child is not judged by a wish made after the food was picked up.
void ToyKitchen::AskForFood() {
  if (activeDraggableItem) return;
  // A copy, because the foods without a bubble picture are struck from it and the book still needs
  // them.
  KitchenFoodsData::List wishes = foods->Foods();
  std::erase_if(wishes, [](const KitchenFoodTypeData& food) { return !food.mindBubbleSprite; });
  if (wishes.empty()) return;
  wantedFood = Random::Pick(wishes);
  // The bubble goes after 4 seconds, but wantedFood stays: the right food still counts until the
  // next wish is made.
  animal->mindBubble->ShowCustomIcon(wantedFood->mindBubbleSprite, WISH_PICTURE_SIZE, WISH_TIME);
  PlaySoundOfKind(AnimalConversation);
  animal->PlayAnimation(Anims().talk);
  animal->QueueAnimation(Anims().neutral, true);
}

void ToyKitchen::OnFoodPickUp() {
  foodParticles->Stop();
  StopReactionSounds();
  askForFoodTimer = ASK_FOR_FOOD_INTERVAL;
  canReactToPot = false;
  // The loop below never ends by itself, and two of them would fight over the creature's
  // animation.
  foodWaitRoutine.Stop();
  foodWaitRoutine = StartRoutine(HandleFoodWaitAnims());
}

// Changes the pose every 1.5 to 3 seconds until it is stopped. After foodWait02 comes foodWait01;
// from any other pose there is a 20% chance of foodWait02 and otherwise a random fidget, so
// foodWait02 never plays twice in a row.
Routine ToyKitchen::HandleFoodWaitAnims() {
  SpineAni current = Anims().foodWait01;
  animal->PlayAnimation(current, true);
  while (true) {
    co_await Seconds(Random::Range(FIDGET_TIME.x, FIDGET_TIME.y));
    if (current == Anims().foodWait02) {
      current = Anims().foodWait01;
    } else {
      current = Random::Chance(BEG_CHANCE) ? Anims().foodWait02 : Random::Pick(waitForFood);
    }
    animal->PlayAnimation(current, true)->SetMixDuration(FIDGET_MIX);
  }
}

// Leaves the last pose looping, so ResetToWaiting or EatSequence has to follow. It must not be
// called after EatSequence, as it would let the pot interrupt the meal.
void ToyKitchen::StopWaitingAnims() {
  foodWaitRoutine.Stop();
  canReactToPot = true;
}

void ToyKitchen::ResetToWaiting() { animal->PlayAnimation(Anims().idleDirectional.left, true); }

// Starts the bite at once and queues the rest behind it. A wished-for Hot food gives the bite,
// foodHot, foodCleaning, the joy twice and then the idle loop.
void ToyKitchen::EatSequence(const KitchenFoodTypeData& eatenFood) {
  canReactToPot = false;
  // Counted from the bite, and longer than the usual interval, to leave the reactions time to
  // play.
  askForFoodTimer = WISH_DELAY_AFTER_MEAL;
  animal->mindBubble->Hide();
  foodParticles->Particles().at(0)->colors = {eatenFood.mainColor};
  foodParticles->Particles().at(1)->colors = {eatenFood.secondaryColor};
  foodParticles->Play();

  const bool nibbles = Random::Chance(0.5f);
  animal->PlayAnimation(Anims().neutral, true);  // It may be in the middle of asking.
  animal->PlayAnimation(nibbles ? Anims().foodEat01 : Anims().foodEat02);
  PlayReactionSound(nibbles ? AnimalFoodEat01 : AnimalFoodEat02);

  QueueTasteReaction(eatenFood.reactionType);
  // The wish has to be compared before QueueWantedFoodReactions clears it.
  IsWishedFor(eatenFood) ? QueueWantedFoodReactions() : QueueOtherFoodReactions();
  // The pot gets its reactions back only through this last entry, once the queue has reached the
  // idle loop.
  animal->QueueAnimation(Anims().idleDirectional.left, true, {this, [this] { canReactToPot = true; }});
}

void ToyKitchen::QueueTasteReaction(KitchenFoodReactionType taste) {
  switch (taste) {
    case KitchenFoodReactionType::None: return;
    case KitchenFoodReactionType::Hot: return QueueFeltReaction(Anims().foodHot, AnimalFoodHot, HOT_LAUGH_DELAY);
    case KitchenFoodReactionType::Cold: return QueueFeltReaction(Anims().foodCold, AnimalFoodCold, COLD_LAUGH_DELAY);
    case KitchenFoodReactionType::Sour: return QueueWithSound(Anims().foodSour, AnimalFoodSour);
    case KitchenFoodReactionType::Tasty:
      return Random::Chance(0.5f) ? QueueWithSound(Anims().foodTasty01, AnimalFoodTasty01)
                                  : QueueWithSound(Anims().foodTasty02, AnimalFoodTasty02);
  }
}

void ToyKitchen::QueueWantedFoodReactions() {
  QueueWithSound(Anims().foodCleaning, AnimalFoodCleaning, [this] { heartParticles->Play(); });
  const AnimalFoodReaction& joy = Random::Pick(wantedFoodReactions);
  QueueReaction(joy);
  // The joy is shown a second time, without its sound.
  animal->QueueAnimation(joy.animation);
  // The same food given again straight away counts as an ordinary one, until a new wish is made.
  wantedFood.reset();
}

// The burp and the remark are drawn separately, so in 0.5 x 0.4 = 20% of cases the creature only
// cleans itself.
void ToyKitchen::QueueOtherFoodReactions() {
  if (Random::Chance(BURP_CHANCE)) QueueFeltReaction(Anims().foodBurp, AnimalFoodBurp, BURP_LAUGH_DELAY);
  QueueWithSound(Anims().foodCleaning, AnimalFoodCleaning);
  if (Random::Chance(REMARK_CHANCE)) QueueReaction(Random::Pick(animalFoodReactions));
}

// The sounds hang on the start of the animation, because nobody knows here how long the queue
// before it will take. The laugh counts its delay from that moment: 1.3 seconds into foodHot, for
// example.
void ToyKitchen::QueueFeltReaction(const SpineAni& animation, AnimalSounds cry, float laughDelay) {
  const auto cryAndLaugh = [this, cry, laughDelay] {
    PlaySoundOfKind(cry);
    PlayReactionSound(AnimalLaugh, laughDelay);
  };
  animal->QueueAnimation(animation, false, {.owner = this, .startCallback = cryAndLaugh});
}

void ToyKitchen::QueueReaction(const AnimalFoodReaction& reaction) {
  // Keeps its own copy of the reaction, since it runs long after this method has returned.
  const auto speak = [this, reaction] {
    const SoundSettings here{.isSpatial = true, .positionX = Object().Position().x, .delay = reaction.soundDelay};
    NoteReactionSound(SoundController::Instance().PlayAudioClip(reaction.sound, here));
  };
  animal->QueueAnimation(reaction.animation, false, {.owner = this, .startCallback = speak});
}

void ToyKitchen::QueueWithSound(const SpineAni& animation, AnimalSounds sound, std::function<void()> onComplete) {
  animal->QueueAnimation(animation, false, {this, std::move(onComplete), [this, sound] { PlayReactionSound(sound); }});
}

void ToyKitchen::PlayReactionSound(AnimalSounds sound, float delay) {
  NoteReactionSound(PlaySoundAt(*this, sound, {.delay = delay}));
}

// Notes the clip along with its source, for StopReactionSounds to compare later. A null source
// means that there is nothing to stop.
void ToyKitchen::NoteReactionSound(Ref<AudioSource> source) {
  if (source) queuedReactionSounds.push_back({source, source->Clip()});
}

// Called when a food is picked up and when the visit ends. The list is emptied as it is read, so
// finished sounds do not pile up from one meal to the next.
void ToyKitchen::StopReactionSounds() {
  for (const auto& [source, clip] : std::exchange(queuedReactionSounds, {})) {
    if (source && source->Clip() == clip) SoundController::Instance().StopAudioSource(source);
  }
}
