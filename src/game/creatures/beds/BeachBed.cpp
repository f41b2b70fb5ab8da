/*
 * Puts a drink and a rest between the guest's landing and its sleep. FinalizeEquip starts this
 * sequence in place of the base version, which is called at the very end and then sets the timer
 * and saves the sleep. Waking likewise plays an animation before BeginRemove. The guest's skin is
 * swapped while it drinks, and the cup and the cushion move in routines of their own beside the
 * guest's.
 */
#include "game/creatures/beds/BeachBed.h"

#include "engine/animation/Tween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/visuals/ScaleByZ.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(BeachBed)

namespace {

constexpr float LAY_IDLE_ANIM_LOOP_COUNT = 3;
constexpr float LIE_BACK_MIX_TIME = 0.35f;

constexpr float SQUASH_ANIM_DURATION = 0.08f;
constexpr float SQUASH_SCALE = 0.035f;
constexpr float SQUASH_VOLUME = 0.7f;

constexpr float DRINK_ANIM_MIX_TIME = 0.05f;
constexpr float SIP_SOUND_DELAY = 0.6f;
constexpr float BUBBLE_TEA_MOVE_Y_OFFSET = 1;
constexpr float CUP_OUT_TIME = 0.25f;
constexpr float CUP_IN_TIME = 0.6f;
// How far into the drink a fresh cup appears.
constexpr float REFILL_SHARE = 0.75f;

}  // namespace

void BeachBed::Init() {
  BedBehaviour::Init();
  // PopCup brings the cup back to this place and size, so they must be read before the first drink
  // moves it.
  initialBubbleTeaPos = bubbleTea->LocalPosition();
  bubbleTeaScale = bubbleTea->LocalScale();
  SavedDataHelper::SetBool(BEACH_BED_CLAIMED_KEY, true);
}

void BeachBed::Disable() {
  BedBehaviour::Disable();
  // A guest that is interrupted in mid-sip does not reach the end of Drink, so its own skin is
  // given back here.
  TryResetAnimalSkin();
}

void BeachBed::OnAnimalJumpStartComplete(AnimalBehaviour& guest) {
  BedBehaviour::OnAnimalJumpStartComplete(guest);
  // The bed gives way as a leaving guest pushes off, and below as an arriving one lands.
  if (guest.animalBedState == AnimalBedState::Removing) PlaySquashAnimation();
}

void BeachBed::OnAnimalJumpInAirComplete(AnimalBehaviour& guest, Vec3 target) {
  BedBehaviour::OnAnimalJumpInAirComplete(guest, target);
  if (guest.animalBedState == AnimalBedState::Equipping) PlaySquashAnimation();
}

void BeachBed::FinalizeEquip(AnimalBehaviour& guest) {
  animal = guest;
  customState = Random::Range(0, 2) == 0 ? CustomStates::Laying : CustomStates::Sunbathing;
  StartSeatRoutine(guest, PlayLayOnBedSequence());
}

Routine BeachBed::PlayLayOnBedSequence() {
  const AnimalAnimationsData& anims = animal->Anims();
  co_await Drink();
  PlaySquashAnimation();
  animal->PlayAnimation(anims.layIdle01, true)->SetMixDuration(LIE_BACK_MIX_TIME);
  // The idle animation loops, so this wait decides its length: at 2 s a loop, the guest lies for 6
  // s.
  co_await Seconds(anims.layIdle01.Duration() * LAY_IDLE_ANIM_LOOP_COUNT);

  if (customState == CustomStates::Sunbathing) {
    animal->PlayAnimation(anims.laySunbathingStart);
    animal->QueueAnimation(anims.laySunbathingIdle, true);
    co_await Seconds(anims.laySunbathingStart.Duration() +
                     anims.laySunbathingIdle.Duration() * LAY_IDLE_ANIM_LOOP_COUNT);
  }
  const SpineAni& last = customState == CustomStates::Sunbathing ? anims.laySunbathingEnd : anims.layIdle02;
  animal->PlayAnimation(last);
  co_await Seconds(last.Duration());
  co_await PlaySleepAnimationSequence();
}

Routine BeachBed::Drink() {
  const SpineAni& drink = animal->Anims().sittingDrink01.right;
  bubbleParticles->Play();
  animal->PlayAnimation(drink)->SetMixDuration(DRINK_ANIM_MIX_TIME);
  PutOnBubbleTeaSkin();
  // Runs beside the drink. If the drink takes 4 s, the new cup starts to appear at 3 s and has its
  // full size at 3.6 s. The wait in PopCup includes the 0.25 s in which the old cup goes.
  StartRoutine(PopCup(drink.Duration() * REFILL_SHARE));
  PlaySoundAt(*animal, SecondRoomToysSounds::TeaTableDrink,
              {.delay = SIP_SOUND_DELAY, .ignoreSceneTransitionMuting = true});
  co_await Seconds(drink.Duration());
  TryResetAnimalSkin();
}

Routine BeachBed::PopCup(float awayTime) {
  const float restY = initialBubbleTeaPos.y;
  Tween::MoveLocalY(bubbleTea, restY + BUBBLE_TEA_MOVE_Y_OFFSET, CUP_OUT_TIME).Ease(EaseType::easeOutQuint);
  Tween::Scale(bubbleTea, 0.f, CUP_OUT_TIME).Ease(EaseType::easeOutQuint);
  co_await Seconds(awayTime);
  Tween::MoveLocalY(bubbleTea, restY, CUP_IN_TIME).Ease(EaseType::easeOutQuad);
  Tween::Scale(bubbleTea, bubbleTeaScale, CUP_IN_TIME).Ease(EaseType::easeOutBounce);
}

Routine BeachBed::PlaySleepAnimationSequence() {
  animal->PlayAnimation(animal->Anims().laySleepingStart);
  co_await Seconds(animal->Anims().laySleepingStart.Duration());
  // Names the base class on purpose: a plain call would reach the override above and start the
  // drink over again.
  BedBehaviour::FinalizeEquip(*animal);
}

void BeachBed::PlayAnimalSleepAnimation(AnimalBehaviour& guest) {
  guest.PlayAnimation(guest.Anims().laySleepingIdle, true);
  guest.PlayAnimation(guest.Anims().eyesClose, true);
}

void BeachBed::OnAnimalWakeUp(AnimalBehaviour& guest) {
  // A guest put back to bed from the save never passed through FinalizeEquip, so animal has to be
  // set here too.
  animal = guest;
  StartSeatRoutine(guest, PlayWakeUpAnimationSequence());
}

Routine BeachBed::PlayWakeUpAnimationSequence() {
  animal->ResetTrack(AnimationTrack::Emotion);
  animal->PlayAnimation(animal->Anims().laySleepingEnd);
  co_await Seconds(animal->Anims().laySleepingEnd.Duration());
  // Must stay last, because BeginRemove replaces the seat's routine, which is this one.
  BeginRemove(*animal);
}

void BeachBed::PutOnBubbleTeaSkin() {
  SkeletonAnimation& figure = *animal->skeletonAnimation;
  initialSkin = figure.GetSkeleton().GetSkin();
  // The tea skin is added to a copy, so the guest's own skin stays as it was and can be put back.
  const SharedSkin customSkin = initialSkin->Copy("bubbleTeaSkin");
  customSkin->AddSkin(*figure.Data()->FindSkin(AnimalFigure::BUBBLE_TEA_SKIN));
  figure.GetSkeleton().SetSkin(customSkin);
  animal->RefreshSkeletonSlots();
}

void BeachBed::TryResetAnimalSkin() {
  if (!IsDrinking()) return;
  // Clearing initialSkin in the same step ends IsDrinking, so a second call does nothing.
  animal->skeletonAnimation->GetSkeleton().SetSkin(std::exchange(initialSkin, nullptr));
  animal->RefreshSkeletonSlots();
}

void BeachBed::PlaySquashAnimation() {
  // A second squash on top of the first would take a half-squashed scale for the resting one and
  // leave the bed bent.
  if (!squash.IsRunning()) squash = StartRoutine(Squash());
}

Routine BeachBed::Squash() {
  PlaySoundAt(*this, SecondRoomToysSounds::OctopusJump, {.volume = SQUASH_VOLUME});
  scaleByZ->SetEnabled(false);
  const Vec3 rest = scaleByZ->Object().LocalScale();
  const Vec3 flatter{SQUASH_SCALE, -SQUASH_SCALE, SQUASH_SCALE};
  // From a scale of 1 the bed goes to 1.035 wide and 0.965 high, then to 0.965 wide and 1.035
  // high, then back, in 0.24 s. ScaleByZ is off meanwhile, so that the tweens alone set the scale.
  const std::array<Vec3, 3> steps{rest + flatter, rest - flatter, rest};
  for (const Vec3& scale : steps) {
    co_await Tween::Scale(scaleByZ, scale, SQUASH_ANIM_DURATION).Ease(EaseType::easeOutQuad).Finished();
  }
  scaleByZ->SetEnabled(true);
}
