/*
 * Runs the show as a chain of coroutines: PlayFlyingHatSequence dresses the flier, sets out
 * balloons and effects and starts Fly, which waits for Rise, PlayMovementSequence and Land in turn
 * and then calls EndSequence. The crossings are tweens that run beside the coroutines, which wait
 * for fixed times or animation lengths, so the durations at the top have to agree with each other.
 * The inherited animal and eventPositionX are shared by the steps, and animalPosition keeps the
 * start for the landing.
 */
#include "game/progression/celebrations/flyinghat/FlyingHatSequenceController.h"

#include "engine/animation/Tween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/minigames/flying/AnimationsData.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/flying/FlyingGameRewards.h"
#include "game/progression/celebrations/effects/CelebrationParticlesController.h"
#include "game/progression/celebrations/effects/CelebrationSoundsController.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(FlyingHatBalloonGroupManager)
REGISTER(FlyingHatSequenceController)

namespace {

constexpr float CAMERA_MOVE_DURATION = 3.5f;
// The stretch to each side of the flight's middle that the view it glides to keeps whole.
constexpr float SHOW_HALF_WIDTH = 4.8f;
constexpr float BALLOONS_OFFSET_Y = 3.75f;
constexpr float EFFECT_HEIGHT = 0.65f;

constexpr float FLIGHT_Y = 2;
constexpr float FLIGHT_Z = -0.5f;
constexpr float RISE_DELAY = 1.9f;
constexpr float ANIMAL_MOVE_Y_UP_DURATION = 0.9f;
constexpr float DROP_DELAY = 1.3f;
constexpr float ANIMAL_MOVE_Y_DOWN_DURATION = 0.3f;
constexpr float IDLES_BEFORE_LANDING = 2.8f;

// To each side of where it took off.
constexpr float FLIGHT_REACH = 2.5f;
// The outer crossings cover 2.5 units in 1.5 s and the middle one 5 units in 2 s, so the middle
// one is the faster.
constexpr float ANIMAL_MOVE_X_LEFT_DURATION = 1.5f;
constexpr float ANIMAL_MOVE_X_RIGHT_DURATION = 2;
constexpr float ANIMAL_HEIGHT_OFFSET = 0.5f;
constexpr float LEAN_ANGLE = 10;
constexpr float LEAN_DURATION = 0.5f;
constexpr float ANIMAL_ROTATE_Z_DURATION = 0.25f;

constexpr float HAT_PROPELLER_MAX_SPEED = 1.5f;
constexpr float HAT_PROPELLER_TWEEN_DURATION = 0.9f;
constexpr float PROPELLER_START_DELAY = 0.5f;
constexpr float PROPELLER_STOP_DELAY = 1.9f;

constexpr SoundSettings RISE_SOUND{.volume = 0.4f};
constexpr SoundSettings HAT_OFF_SOUND{.volume = 0.4f, .delay = 0.25f, .customPitch = 1.2f};

}  // namespace

void FlyingHatSequenceController::Init() { particlesController->Initialize(); }

void FlyingHatSequenceController::PlayFlyingHatSequence(AnimalBehaviour& flier, LevelType levelType) {
  StartSequence(flier);
  HoldParticipant(flier);
  flier.ResetTrack(AnimationTrack::Emotion);
  // Taken before a tween moves the flier: Rise keeps its x, and Land brings the flier back to it.
  animalPosition = flier.Object().Position();
  flyingAnimalCollider->Object().SetPosition(animalPosition);
  flyingAnimalCollider->Object().SetActive(true);

  PutHatOn(levelType);
  Decorate(levelType);
  RoomBase& room = RoomBase::Instance();
  room.CameraMovement().MoveCameraTo(room.ViewOfShow(eventPositionX, SHOW_HALF_WIDTH), CAMERA_MOVE_DURATION, {});
  // The rest of the show works from levelType and from what is already put on, so the hat can be
  // used up now.
  FlyingGameDataManager::Instance().ResetHatData();
  StartRoutine(Fly());
}

void FlyingHatSequenceController::PutHatOn(LevelType levelType) {
  SkeletonAnimation& skeleton = *animal->skeletonAnimation;
  AnimalSkinsManager::Instance().ReplaceCurrentSkinWithCustomSkin(animal->AnimalType(), skeleton, "Flying Hat", true);
  animal->HideHeadGear();
  // With an empty name the general hat skin stays as it is.
  if (const std::string hat = flyingGameHatData->SpineHatSkinName(levelType); !hat.empty())
    skeleton.LoadAndAddSkin(hat);

  animal->PlayAnimation(animal->Anims().flyingHatAppear);
  animal->QueueAnimation(animal->Anims().flyingHatIdle, true);
  // The track is kept because its time scale is the propeller's speed: 0 holds the spin still
  // until TurnPropeller raises it to 1.5.
  hatPropellerTrack = animal->PlayAnimation(animal->Anims().flyingHatPropellerSpin, true);
  hatPropellerTrack->SetTimeScale(0);
  animal->RefreshSkeletonSlots();
  TurnPropeller(0, HAT_PROPELLER_MAX_SPEED, PROPELLER_START_DELAY);
  // Kept so that the loop can be faded out before the landing.
  hatPropellerSound = soundController->PlaySound(CelebrationSounds::HatPropellerSpin, eventPositionX, {.loop = true});
}

void FlyingHatSequenceController::Decorate(LevelType levelType) {
  // An area that has no effect listed gets a flight without a trail.
  if (const Asset<Template>* effect = hatEffects.Find(levelType)) {
    hatEffect = Instantiate<ParticleSystem>(*effect, {.parent = animal->Object()});
    hatEffect->Object().SetLocalPosition(hatEffect->Object().LocalPosition() + Math::UP * EFFECT_HEIGHT);
  }
  // Balloons of an earlier show may still be hanging here, so they go before new ones come.
  balloonsManager->ResetBalloons();
  balloonsManager->SpawnBalloons(levelType, eventPositionX, BALLOONS_OFFSET_Y);
  particlesController->PlayConfettiParticles(eventPositionX);
  particlesController->Intensify();
  soundController->PlaySound(CelebrationSounds::StartBirthday, eventPositionX);
  soundController->PlaySound(CelebrationSounds::ConfettiChimes, eventPositionX);
}

void FlyingHatSequenceController::OnLateUpdate() {
  // The collider follows by copying the position, so it stays where it is while there is no flier.
  if (animal) flyingAnimalCollider->Object().SetPosition(animal->Object().Position());
}

Routine FlyingHatSequenceController::Fly() {
  co_await Rise();
  co_await PlayMovementSequence();
  co_await Land();
  EndSequence();
}

Routine FlyingHatSequenceController::Rise() {
  co_await Seconds(RISE_DELAY);
  PlaySoundAt(*animal, AnimalSounds::RollDown, RISE_SOUND);
  // Only x is kept from the start. Height and depth go to fixed values, wherever on the floor the
  // flier stood.
  co_await Tween::Move(animal, {animalPosition.x, FLIGHT_Y, FLIGHT_Z}, ANIMAL_MOVE_Y_UP_DURATION)
      .Ease(EaseType::easeInOutSine)
      .Finished();
}

// The three offsets add up to zero: from x = 1 the flier goes to -1.5, then to 3.5, then back to
// 1. Land can then bring it down without a slide to the side, so a change to one offset needs a
// matching change to the others.
Routine FlyingHatSequenceController::PlayMovementSequence() {
  co_await Seconds(PlayHappyAnimation());
  co_await Cross(-FLIGHT_REACH, ANIMAL_MOVE_X_LEFT_DURATION);
  co_await Spin(Direction::Left);
  co_await Cross(2 * FLIGHT_REACH, ANIMAL_MOVE_X_RIGHT_DURATION);
  co_await Spin(Direction::Right);
  co_await Cross(-FLIGHT_REACH, ANIMAL_MOVE_X_LEFT_DURATION);

  // The propeller begins to slow 1.9 s from here and stands still at 2.8 s. The sound fades for as
  // long as the slowing takes.
  TurnPropeller(HAT_PROPELLER_MAX_SPEED, 0, PROPELLER_STOP_DELAY).OnStart(this, [this] {
    SoundController::Instance().StopAudioSourceWithFade(std::exchange(hatPropellerSound, nullptr),
                                                        HAT_PROPELLER_TWEEN_DURATION);
  });
  PlayHappyAnimation();
  // The wait counts from now and not from the start of the queued idle: an idle of 1 s gives 2.8
  // s, with the happy animation's time included.
  co_await Seconds(IDLES_BEFORE_LANDING * animal->QueueAnimation(animal->Anims().flyingHatIdle, true)->Duration());
}

Routine FlyingHatSequenceController::Land() {
  animal->PlayAnimation(animal->Anims().flyingHatDisappear);
  animal->QueueAnimation(animal->Anims().idle, true);
  PlaySoundAt(*animal, MainRoomToysSounds::ToySlideRoll, HAT_OFF_SOUND);
  particlesController->StopConfettiParticles();
  soundController->PlaySound(CelebrationSounds::EndBirthday, eventPositionX);
  // The flier hangs in the air for 1.3 s while the hat comes off, then drops in 0.3 s.
  co_await Tween::Move(animal, animalPosition, ANIMAL_MOVE_Y_DOWN_DURATION)
      .Delay(DROP_DELAY)
      .Ease(EaseType::easeInOutSine)
      .Finished();
}

// The length belongs to the animation that was picked, so a caller that waits for it fits
// whichever of the three is played.
float FlyingHatSequenceController::PlayHappyAnimation() const {
  const std::vector choice{flyingGameAnimations->powerUp, flyingGameAnimations->speedUp,
                           flyingGameAnimations->Collect()};
  PlaySoundOfKind(AnimalSounds::AnimalHappy);
  return animal->PlayRandomAnimation(choice, false)->Duration();
}

Routine FlyingHatSequenceController::Cross(float xPosOffset, float duration) {
  const bool isLeftwards = xPosOffset < 0;
  MoveAnimalLocalPosX(xPosOffset, isLeftwards ? LEAN_ANGLE : -LEAN_ANGLE, ANIMAL_HEIGHT_OFFSET, duration);
  const AnimalDirectionalAnimationData& move = animal->Anims().flyingHatMove;
  animal->PlayAnimation(isLeftwards ? move.left : move.right, true);
  // The tweens run on their own. This wait has the length of the sideways one, so the next step
  // begins as the crossing ends.
  co_await Seconds(duration);
}

Routine FlyingHatSequenceController::Spin(Direction direction) {
  PlaySoundOfKind(AnimalSounds::AnimalYaaYY);
  co_await Seconds(animal->PlayAnimation(animal->Anims().flyingHatSpin.GetDirectionAnimation(direction))->Duration());
}

// Starts the tweens and returns at once. The height tween takes half the time and is played back
// once: in a crossing of 2 s the flier climbs 0.5 for 1 s and sinks for 1 s, ending at its old
// height. The start is read first, so both axes count from the same pose.
void FlyingHatSequenceController::MoveAnimalLocalPosX(float xPosOffset, float zRotation, float heightOffset,
                                                      float duration) {
  const Vec3 start = animal->Object().LocalPosition();
  animal->Object().SetAngle(0);
  Tween::Rotate(animal, zRotation, LEAN_DURATION).Ease(EaseType::easeOutQuad);
  Tween::MoveLocalY(animal, start.y + heightOffset, duration / 2).Ease(EaseType::easeInOutSine).PingPong(1);
  Tween::MoveLocalX(animal, start.x + xPosOffset, duration).Ease(EaseType::easeInOutSine).OnComplete(this, [this] {
    Tween::Rotate(animal, 0, ANIMAL_ROTATE_Z_DURATION).Ease(EaseType::easeOutQuad);
  });
}

// The tween is returned so that a caller can attach more to it, as the stop of the sound is.
Tween FlyingHatSequenceController::TurnPropeller(float fromSpeed, float toSpeed, float delay) {
  return Tween::Value(this, fromSpeed, toSpeed, HAT_PROPELLER_TWEEN_DURATION)
      .Delay(delay)
      .OnUpdate(this, [this](float speed) {
        if (hatPropellerTrack) hatPropellerTrack->SetTimeScale(speed);
      });
}

// The base's own ending comes last, after the last use of animal here.
void FlyingHatSequenceController::EndSequence() {
  ResetAnimalSkin();
  animal->ResetTrack(AnimationTrack::Eat);
  ToggleAnimalBehaviour(*animal, true);
  flyingAnimalCollider->Object().SetActive(false);
  // PutHatOn hid the head gear. The particles are for its return or for a mask, and a creature
  // with neither gets none.
  if (animal->HasAnyHiddenHeadGear() || animal->DoesMaskExist()) {
    animal->ShowHeadGear();
    particlesController->PlayHatParticles(*animal);
    particlesController->PlayMaskParticles(*animal);
  }
  // The field is emptied as the effect is stopped, since the effect then removes itself; a second
  // call finds nothing to stop.
  if (hatEffect) std::exchange(hatEffect, nullptr)->Stop();
  SequenceControllerBase::EndSequence();
}

void FlyingHatSequenceController::ResetAnimalSkin() const {
  if (!animal) return;
  // The usual skin goes back on before the custom one's assets are unloaded, so the skeleton no
  // longer wears what is let go.
  animal->SetAnimalSkin();
  AnimalSkinsManager::Instance().RemoveAndUnloadCustomSkinAdditionalAssets(animal->AnimalType());
}

void FlyingHatSequenceController::TryResetBalloonsInPosition(float xPosition) const {
  if (IsNearEvent(xPosition)) balloonsManager->ResetBalloons();
}
