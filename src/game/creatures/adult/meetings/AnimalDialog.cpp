/*
 * Runs a talk between two creatures until both are let go. Init draws the kind of talk, readies
 * both creatures and hands out the first parts; Update then counts the turns down. A long talk
 * swaps speaker and listener through waitingSide until its turns are used up, while in a short one
 * each side runs on its own timer. Both kinds watch for the Talking state, so a creature that
 * something else has taken over is let go without a change to its state.
 */
#include "game/creatures/adult/meetings/AnimalDialog.h"

#include "engine/base/maths/Random.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"

namespace {

constexpr float COMMUNICATE_MIN = 2.5f;
constexpr float COMMUNICATE_MAX = 5;
constexpr int MIN_ITERATIONS = 2;
constexpr int MAX_ITERATIONS = 5;  // Never reached.
constexpr float SAME_DEPTH = 0.01f;
constexpr float DEPTH_NUDGE = 0.02f;

// Their cheeks overlap, so it must be plain who is in front.
void Separate(GameObject& one, GameObject& other) {
  // With a gap of 0.005 the first moves 0.02 one way and the other 0.02 the opposite way, which
  // leaves 0.045 and keeps in front whoever was there.
  const float gap = one.Position().z - other.Position().z;
  if (std::abs(gap) > SAME_DEPTH) return;
  const Vec3 nudge = Math::FORWARD * (Math::Sign(gap) * DEPTH_NUDGE);
  one.Translate(nudge);
  other.Translate(-nudge);
}

// Hands communicateTimer to the bubble, so the length of the new turn must be drawn before this is
// called.
void SayEmoji(AnimalBehaviour& speaker, bool standsLeft) {
  speaker.mindBubble->ShowRandomEmoji(speaker.communicateTimer);
  if (standsLeft) speaker.mindBubble->OpenLeftwards();
  PlaySoundAt(speaker, AnimalSounds::AnimalConversation);
}

}  // namespace

bool AnimalDialog::Side::IsTalking() const { return animal && animal->State() == AnimalState::Talking; }

// The reference goes even when the creature is left as it is, so a second call does nothing.
void AnimalDialog::Side::Dismiss() {
  if (IsTalking()) animal->SetWalkstate();
  animal = nullptr;
}

void AnimalDialog::Init(AnimalBehaviour& animalLeft, AnimalBehaviour& animalRight) {
  left.animal = animalLeft;
  right.animal = animalRight;
  dialogType = Random::Chance(0.5f) ? DialogType::Short : DialogType::Long;
  // Gives 2, 3 or 4 turns.
  iterations = Random::Range(MIN_ITERATIONS, MAX_ITERATIONS);
  Separate(animalLeft.Object(), animalRight.Object());
  animalLeft.InteractWithOtherAnimal(animalRight);
  animalRight.InteractWithOtherAnimal(animalLeft);
  // A speaker who only pulls a face must not go on walking on the spot.
  for (const Side& side : {left, right}) side.animal->PlayAnimation(side.animal->Anims().idle, true);

  InitNewDialogAction(left);
  dialogType == DialogType::Long ? WaitForResponse(right) : InitNewDialogAction(right);
  StartDialog();
}

void AnimalDialog::InitNewDialogAction(Side& speaker) {
  AnimalBehaviour& animal = *speaker.animal;
  const AnimalAnimationsList& lists = *animal.animList;
  const SpineAni& idle = animal.Anims().idleDirectional.GetDirectionAnimation(speaker.facing);
  std::vector actions{DialogAction::Animation, DialogAction::Emoji};
  if (dialogType == DialogType::Long && animal.HasClothes()) actions.push_back(DialogAction::DressUp);
  const DialogAction action = Random::Pick(actions);
  speaker.timer = animal.communicateTimer = Random::Range(COMMUNICATE_MIN, COMMUNICATE_MAX);

  if (action == DialogAction::DressUp) {
    animal.ResetTrack(AnimationTrack::Emotion);
    animal.PlayRandomAnimation(lists.DressUpAnimations(), false);
    animal.QueueAnimation(idle, true);
  } else if (dialogType == DialogType::Long) {
    // Animation and Emoji come to the same in a long talk: either way there is a bubble and
    // talking.
    SayEmoji(animal, &speaker == &left);
    animal.PlayAnimation(animal.Anims().talk, true);
    animal.PlayAnimation(idle, true);
  } else {
    if (action == DialogAction::Emoji) SayEmoji(animal, &speaker == &left);
    const bool opens = &speaker == &left;
    // In a short talk the left one opens with a looping gesture towards the other, and the right
    // one answers with an emotion played once.
    opens ? animal.PlayAnimation(lists.GetAnimByRandom(speaker.facing), true)
          : animal.PlayRandomAnimation(lists.ActionCommunicationEmotions());
    animal.QueueAnimation(idle, true);
    if (!opens) animal.QueueAnimation(animal.Anims().neutral, true);
  }
}

void AnimalDialog::WaitForResponse(Side& listener) {
  AnimalBehaviour& animal = *listener.animal;
  animal.PlayAnimation(animal.Anims().neutral, true);
  animal.PlayAnimation(animal.Anims().idleDirectional.GetDirectionAnimation(listener.facing), true);
  animal.PlayAnimation(animal.animList->GetResponseAnimByRandom(listener.facing), true);
  // Naming the listener is what passes the turn, since UpdateLong counts down the timer of the
  // other side.
  waitingSide = &listener == &left ? WaitingSide::Left : WaitingSide::Right;
  ++iterationCount;
}

void AnimalDialog::Update() {
  // Both creatures' AnimalMeetings update the same dialog. Counted twice, a turn of 4 seconds
  // would be over in 2.
  if (state != AnimalDialogState::InProgress || updatedFrame == Time::FrameCount()) return;
  updatedFrame = Time::FrameCount();
  dialogType == DialogType::Long ? UpdateLong() : UpdateShort();
}

void AnimalDialog::UpdateLong() {
  if (!left.IsTalking() || !right.IsTalking()) return EndDialog();
  Side& listener = waitingSide == WaitingSide::Left ? left : right;
  Side& speaker = waitingSide == WaitingSide::Left ? right : left;
  speaker.timer -= Time::Delta();
  if (speaker.timer > 0) return;
  // The opening in Init already counts as one: with iterations at 2, left speaks, right speaks,
  // and the count of 2 ends the talk.
  if (iterationCount >= iterations) return EndDialog();
  InitNewDialogAction(listener);
  WaitForResponse(speaker);
}

void AnimalDialog::UpdateShort() {
  for (Side* side : {&left, &right}) {
    side->timer -= Time::Delta();
    // A side that has left has no animal, so it passes through here again without effect until the
    // other is done.
    if (side->timer <= 0 || !side->IsTalking()) side->Dismiss();
  }
  if (!left.animal && !right.animal) EndDialog();
}

void AnimalDialog::EndDialog() {
  state = AnimalDialogState::Completed;
  left.Dismiss();
  right.Dismiss();
}
