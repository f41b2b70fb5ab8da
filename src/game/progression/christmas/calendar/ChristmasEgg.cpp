/*
 * Runs the last prize of the calendar, from its iced box to the click that takes it. Unlock sets
 * isUnlocked, and the unwrapping then leads into the ready-to-hatch animation; OnEnable plays that
 * animation directly for an egg that is already unlocked. SetData has to come before OnEnable,
 * because secondsLeftToHatch starts at 0 and 0 counts as run out. A click reaches listeners
 * through OnEggSpawned, once at most.
 */
#include "game/progression/christmas/calendar/ChristmasEgg.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"

REGISTER(ChristmasEgg)

namespace {

constexpr float BOX_SCALE_AFTER_UNLOCK = 1.32f;
constexpr float UNLOCKED_EGG_SCALE = 3;
constexpr float EGG_PULSATE_SCALE = 3.5f;
constexpr float UNWRAP_TIME = 0.5f;
constexpr float BOB_HEIGHT = 60;
constexpr float ROCK_ANGLE = 5;

}  // namespace

void ChristmasEgg::SetData(const ChristmasGiftDataBase& data) {
  picture->SetSprite(data.giftIcon);
  secondsLeftToHatch = ChristmasEventDataManager::Instance().GetChristmasEggHatchSeconds();
}

bool ChristmasEgg::IsSpawned() const {
  return isSpawned || AnimalDataManager::Instance().AnimalExists(ChristmasEventDataManager::EventAnimalType());
}

void ChristmasEgg::OnCreate() { button->onClick.Add(this, &ChristmasEgg::SpawnEgg); }

void ChristmasEgg::OnEnable() {
  if (isUnlocked) PlayReadyToHatchAnimation();
  if (secondsLeftToHatch > 0) return;
  frameIce->SetActive(false);
  giftIce->SetActive(false);
}

void ChristmasEgg::Unlock(bool playMoveAnimation) {
  isUnlocked = true;
  if (playMoveAnimation) PlayUnlockAnimation();
}

void ChristmasEgg::PlayUnlockAnimation() {
  Tween::CancelAll(this);
  Tween::MoveLocal(this, unlockedPosition->LocalPosition(), UNWRAP_TIME).Ease(EaseType::easeOutQuart);
  Tween::ScaleY(boxFront, BOX_SCALE_AFTER_UNLOCK, UNWRAP_TIME).Ease(EaseType::easeInBounce);
  giftIce->SetActive(false);
  // All the tweens here last 0.5 s, so the next stage starts when the box has finished moving.
  Tween::Alpha(frame->Object(), 0, UNWRAP_TIME).OnComplete(this, &ChristmasEgg::PlayReadyToHatchAnimation);
}

void ChristmasEgg::PlayReadyToHatchAnimation() {
  lightEffect->SetActive(true);
  lightEffect->SetLocalScale(0);
  Tween::Scale(lightEffect, 1, UNWRAP_TIME);

  frame->Object().SetActive(false);
  giftIce->SetActive(false);
  // Set outright, because OnEnable comes here without the unlock animation having run.
  boxFront->Object().SetLocalScale({1, BOX_SCALE_AFTER_UNLOCK, 1});
  for (const Ref<Image>& wrapping : {boxFront, boxBack, ribbon}) {
    Tween::Alpha(wrapping, 0, UNWRAP_TIME).OnComplete(this, [wrapping] { wrapping->Object().SetActive(false); });
  }

  GameObject& egg = Object();
  // The tweens below swing without end, so a second enabling would otherwise stack new ones on the
  // old.
  Tween::CancelAll(egg);
  egg.SetLocalPosition(unlockedPosition->LocalPosition());
  egg.SetLocalAngle(-ROCK_ANGLE);
  egg.SetLocalScale(1);
  // Grows from 1 to 3 and only then pulsates between 3 and 3.5, so the two scalings do not
  // overlap.
  Tween::Scale(egg, UNLOCKED_EGG_SCALE, 0.65f).Ease(EaseType::easeOutBounce).OnComplete(this, [this] {
    Tween::Scale(this, EGG_PULSATE_SCALE, 1).Ease(EaseType::easeInQuad).PingPong();
  });
  Tween::MoveLocalY(egg, egg.LocalPosition().y + BOB_HEIGHT, 1).Ease(EaseType::easeInQuad).PingPong();
  Tween::RotateLocal(egg, ROCK_ANGLE, 2).Ease(EaseType::easeInOutSine).PingPong();
  PlaySoundOfKind(AnimalSounds::AnimalEggAppear);
  PlaySoundOfKind(AnimalSounds::AnimalBirthday);
}

void ChristmasEgg::SpawnEgg() {
  if (IsSpawned() || !isUnlocked) return;
  // Set before the event is raised, so that a listener asking IsSpawned already gets true.
  isSpawned = true;
  OnEggSpawned.Raise();
  PlaySoundOfKind(UISounds::ButtonClick);
}
