/*
 * Carries the egg from its first appearance to hatching. Its countdown is kept in the record as a
 * start and an end date, so it goes on across restarts, and running out makes the egg hop. Taps
 * are counted apart from it: TapEgg adds to the saved counter, and UpdateEgg shows the matching
 * crack and calls Hatch once the count is full, ripe or not.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/analytics/tracking/TrackingManager.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/timers/Timer.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/machines/Machine.h"
#include "game/creatures/machines/PopupMatchingHint.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"

namespace {

// Quicker taps crackle but do not count, so that every crack is seen.
constexpr float TAP_COOLDOWN = 0.5f;

}  // namespace

void AnimalBabyBehaviour::InitEgg() {
  SpawnEffect(eggEffect);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalEggAppear);
  eggAnimations->PlayAnimation(eggIdle, true);
  ShowSkeleton(*eggSkeleton);
  ShowCracks();
}

float AnimalBabyBehaviour::GetHatchTime() const {
  if (TempDataManager::Instance().SkipTimesDebug) return 0;
  return RoomBase::Instance().AnimalsManager().GetHatchTime(animalType, spawnId);
}

void AnimalBabyBehaviour::StartEggTimer() {
  AnimalData& record = Record();
  // A new egg gets its dates here and they are written to the record; ChangeType saves them right
  // after this returns.
  if (!record.IsEggPlaced) {
    const DateTime now = DateTime::Now();
    timer->SetTime(now.AddSeconds(GetHatchTime()), now);
    record.EggStartTime = SavedDataHelper::DateToString(now);
    record.EggHatchTime = SavedDataHelper::DateToString(timer->TargetTime());
    record.IsEggPlaced = true;
  } else if (const auto times = AnimalDataManager::Instance().TryGetAnimalStartAndEndEggTimes(animalType)) {
    timer->SetSkipMinutes(times->skipMinutes);
    // The present hatch time can shorten a saved countdown but not lengthen it. With a start at
    // 10:00 and a saved end at 10:10, 300 s gives 10:05, while 900 s leaves 10:10.
    timer->SetTime(std::min(times->end, times->start.AddSeconds(GetHatchTime())), times->start);
  } else {
    Log::Error("Error while trying to get egg start end hatch times. Animal type: {}", EnumName(animalType));
  }
}

void AnimalBabyBehaviour::UpdateEgg() {
  tapToHatchCooldown = std::max(0.f, tapToHatchCooldown - Time::Delta());
  // Once it is ripe it hops until it is hatched.
  const bool hasRipened = timer->IsDone();
  if (hasRipened) ChangeState(AnimalBabyState::CanGrow);
  // hatchEntry is null until the egg ripens, so the hop starts then and is played again each time
  // it ends.
  if (hasRipened || (hatchEntry && TrackEntry::IsDone(hatchEntry))) hatchEntry = eggAnimations->PlayAnimation(eggHatch);
  ShowCracks();
  if (tapToHatchCounter >= tapToHatchCount) Hatch();
}

void AnimalBabyBehaviour::TapEgg() {
  SoundController::Instance().PlayAnimalSound(AnimalSounds::EggCrack);
  SpawnEffect(eggEffect);
  animator->SetTrigger("Tap");
  // Taps at 0, 0.3 and 0.6 s count as two, since the second falls within the cooldown.
  if (tapToHatchCooldown > 0) return;
  tapToHatchCooldown = TAP_COOLDOWN;
  AnimalDataManager::Instance().SetTapToHatchCounter(animalType, ++tapToHatchCounter);
}

void AnimalBabyBehaviour::ShowCracks() const {
  // Zero taps have no picture.
  if (tapToHatchCounter < 1 || tapToHatchCounter > tapToHatchCount) return;
  eggSkeleton->GetSkeleton().ShowPicture("cracks", "crack" + std::to_string(tapToHatchCounter));
}

void AnimalBabyBehaviour::Hatch() {
  SoundController::Instance().PlayAnimalSound(AnimalSounds::EggHatch);
  // The record must say Newborn before Init reads the stage back from it; otherwise Init would set
  // up the egg again.
  AnimalDataManager::Instance().SetAnimalLifeType(animalType, AnimalLifeTypes::Newborn);
  TrackingManager::TrackNewAnimal(animalType, true);
  RoomBase::Instance().AddHatchReward(Object().Position());
  if (const Ref<Machine> machine = Machine::InRoom()) machine->MatchingHint().TryShowHint();
  SpawnEffect(hatchEffect);
  animator->SetTrigger("Hatch");
  Init();
}
