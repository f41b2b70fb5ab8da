/*
 * Runs the wardrobe scene as a chain in which the end of one step starts the next: the fade lifts,
 * the doors open, the creature walks out, the doors close and dressing begins. Leaving runs from
 * the goodbye through a squat to a jump back, while the loading screen is already on its way.
 */
#include "game/activities/dressup/DressUpController.h"

#include "engine/animation/Tween.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/toys/wardrobe/WardrobeAnimationsData.h"

REGISTER(DressUpController)

namespace {

constexpr float FADE_IN_OUT_DURATION = 0.8f;
// Moments within the wardrobe's animations.
constexpr float DOORS_SHUT_TIME = 2;
constexpr float DOORS_OPENING_TIME = 0.4f;
constexpr float WALK_DELAY = 0.4f;
constexpr float WALK_TIME = 1;
constexpr float EXIT_JUMP_TIME = 1;
constexpr Vec3 EXIT_JUMP_RISE{0, 2, 0};

}  // namespace

void DressUpController::OnStart() {
  // Has to come first: it readies the creature and turns the fade black, which the tween below
  // then clears.
  DressUpControllerBase::OnStart();
  wardrobe->Play(wardrobeAnimations->openToClosedBoth)->SetTrackTime(DOORS_SHUT_TIME);
  Tween::Alpha(fade, 0, FADE_IN_OUT_DURATION).OnComplete(this, &DressUpController::StartIntroAnimation);

  GameObject& animal = AnimalObject();
  // Read before the creature is moved into the wardrobe, or the place to walk to would be lost.
  targetAnimalPosition = animal.Position();
  targetAnimalScale = animal.LocalScale();
  animal.SetPosition(initialAnimalPositionPlaceholder->Position());
  animal.SetLocalScale(initialAnimalPositionPlaceholder->WorldScale());
}

void DressUpController::StartIntroAnimation() {
  fade->Object().SetActive(false);
  wardrobe->Play(wardrobeAnimations->idleToOpenBoth)->SetTrackTime(DOORS_OPENING_TIME);
  // The doors skip their first 0.4 s, but the wait counts their full length. If that is 2 s, they
  // finish after 1.6 s and the walk starts at 2.4 s.
  StartRoutine(StartWalk(wardrobeAnimations->idleToOpenBoth.Duration()));
  PlaySoundOfKind(AnimalSounds::AnimalHappy);
  PlaySoundOfKind(MainRoomToysSounds::RockingHorseBack);
}

Routine DressUpController::StartWalk(float animDuration) {
  co_await Seconds(animDuration + WALK_DELAY);
  animalController->ResetTrack(animalAnimations->TrackEmotion());
  // Looped, because the tweens and not the animation decide when the walk ends.
  animalController->PlayAnimation(animalAnimations->AnimationsData().walk, true);
  Tween::Scale(AnimalObject(), targetAnimalScale, WALK_TIME);
  Tween::Move(AnimalObject(), targetAnimalPosition, WALK_TIME).OnComplete(this, &DressUpController::OnWalkComplete);
}

void DressUpController::OnWalkComplete() {
  wardrobe->Play(wardrobeAnimations->openToClosed);
  wardrobe->State().AddAnimation(0, wardrobeAnimations->idle, true);
  PlaySoundOfKind(MainRoomToysSounds::RockingHorseForth);
  BeginDressing();
}

void DressUpController::OnHomeClick() {
  DressUpControllerBase::OnHomeClick();
  // The goodbye starts here, and its length is the wait before the jump.
  StartRoutine(JumpToExit(PlayDressUpBye(false)->Duration()));
}

Routine DressUpController::JumpToExit(float animDuration) {
  co_await Seconds(animDuration);
  const AnimalAnimationsData& animations = animalAnimations->AnimationsData();
  animalController->PlayAnimation(animations.squat);
  wardrobe->Play(wardrobeAnimations->idleToOpen);
  PlaySoundOfKind(MainRoomToysSounds::RockingHorseBack);
  // Asked for before the squat has ended, so the jump below plays while the scene is already being
  // left.
  CoverAndExit();

  co_await Seconds(animations.squat.Duration());
  animalController->PlayAnimation(animations.inTheAir, true);
  Tween::Scale(AnimalObject(), initialAnimalPositionPlaceholder->WorldScale(), EXIT_JUMP_TIME);
  Tween::Move(AnimalObject(), initialAnimalPositionPlaceholder->Position() + EXIT_JUMP_RISE, EXIT_JUMP_TIME);
}
