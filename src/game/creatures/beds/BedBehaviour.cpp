/*
 * Lets creatures sleep in the seats of a bed and keeps each sleep in the saved data. A creature
 * that is dropped or wanders in goes through Offer to BeginEquip, which claims the seat and starts
 * the jump; FinalizeEquip then records the sleep and sets the timer. OnUpdate sees the timer run
 * out and wakes the sleeper, BeginRemove starts the jump out, and FinalizeRemove restores the
 * creature and vacates the seat. After a restart, RestoreSeat puts a sleeper straight back without
 * the jump. One seat index links the seats, timers, lying points and saved records.
 */
#include "game/creatures/beds/BedBehaviour.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/core/timers/Timer.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(BedBehaviour)

namespace {

constexpr int SLEEP_TIME_STEP = 10;
constexpr float JUMP_ANIMATION_SPEED = 2;

// Asked just for creatures that touch the bed by themselves; one that is dropped on it skips this
// test.
bool MayWanderIn(const AnimalBehaviour& animal) {
  using enum AnimalState;
  const AnimalState state = animal.State();
  return state != Dragging && state != WaitingForFood && animal.interact_type != InteractionTypes::StrongSwipe;
}

// The bed state is checked too, so a creature still jumping in or out of a bed counts as held.
bool IsHeldElsewhere(const AnimalBehaviour& animal) {
  using enum AnimalState;
  const AnimalState state = animal.State();
  return state == InToy || state == InPod || state == InBed || animal.animalBedState != AnimalBedState::Empty;
}

}  // namespace

// Seconds of sleep, growing with the square of the number of creatures in whole steps of ten. Five
// creatures give 25 / 10 = 2, plus 1, so 30 s; up to three give 10 s. MAX_SLEEP_TIME is the
// ceiling.
int BedBehaviour::GetSleepTime(int animalCount) {
  const int steps = animalCount * animalCount / SLEEP_TIME_STEP + 1;
  return std::min(steps * SLEEP_TIME_STEP, MAX_SLEEP_TIME);
}

void BedBehaviour::OnLoaded() {
  const int count = BedDataManager::SeatCount(bedType);
  if (std::ssize(timers) != count || std::ssize(animalPositions) != count) {
    throw BadContent(fmt::format("{} needs {} timers and as many animalPositions", EnumName(bedType), count));
  }
}

void BedBehaviour::Init() {
  UnlockableItem::Init();
  for (const Ref<Timer>& timer : timers) timer->Hide();
  // Offer turns every creature away until this is set.
  isInitialized = true;
  TryEnableHoverFeedback();
}

void BedBehaviour::TryInitBedWithAnimal() {
  for (int seat = 0; seat < std::ssize(seats); ++seat) {
    if (RestoreSeat(seat)) continue;
    // Left as it is, the record would count the creature as asleep for ever.
    Log::Warning("Error while getting bed seat times. Bed type: {}", EnumName(bedType));
    BedDataManager::Instance().SetIfBedSeatIsActive(bedType, seat, false);
  }
}

// False when its dates cannot be read.
bool BedBehaviour::RestoreSeat(int seat) {
  BedDataManager& beds = BedDataManager::Instance();
  const BedSeatSaveData record = beds.GetBedData(bedType)->Seats[static_cast<size_t>(seat)];
  // True means that the dates caused no trouble, not that someone is now in bed: a free seat, a
  // finished sleep and a missing creature all return it.
  if (!record.IsActive) return true;
  const std::optional<DateRange> sleep = beds.TryGetBedStartAndEndTimes(bedType, seat);
  if (!sleep) return false;

  const Ref<AnimalBehaviour> animal = RoomBase::Instance().AnimalsManager().FindAnimalByType(record.AnimalType);
  const DateTime now = DateTime::Now();
  if (now > sleep->end) {
    beds.SetIfBedSeatIsActive(bedType, seat, false);
    // The sleep ended while the game was away. The cooldown keeps the creature from wandering
    // straight back in.
    if (animal) animal->coolDownTimer->StartTimer(Object(), COOL_DOWN);
    return true;
  }
  if (!animal || IsHeldElsewhere(*animal)) return true;
  animal->InitBedSeatData(seat, true, false);
  BeginEquip(*animal, true);
  // BeginEquip may refuse without saying so; an empty seat is the sign of it.
  if (IsSeatEmpty(seat)) return true;

  // A clock that has been put back must not keep it in bed for hours.
  const DateTime start = std::min(sleep->start, now);
  TimerAt(seat).Show();
  // If the saved start is 12:00 and the clock now says 9:00, the timer starts at 9:00 and ends at
  // most TIMER_LENGTH later.
  TimerAt(seat).SetTime(std::min(sleep->end, start.AddSeconds(TIMER_LENGTH)), start);
  StartSleeping(*animal);
  return true;
}

// A seat counts from the moment the jump in begins until Vacate.
int BedBehaviour::SleeperCount() const { return static_cast<int>(std::ranges::count(seats, true, &Seat::isTaken)); }

// An empty bed with no touch to watch rests until a creature takes a seat or a finger comes down on it.
void BedBehaviour::OnUpdate() {
  CheckForTouchEnd();
  bool busy = WatchesTouch();
  for (int index = 0; const Seat& seat : seats) {
    // The creature vanished while it held the seat. Its routine is stopped first, as it would go
    // on working with a creature that is gone.
    if (seat.isTaken && !seat.animal) {
      seat.routine.Stop();
      // Just Equipped is tested, so a creature that is still jumping in or out is not woken.
      Vacate(index);
    } else if (seat.animal && seat.animal->animalBedState == AnimalBedState::Equipped && TimerAt(index).IsDone()) {
      TimerAt(index).Hide();
      OnAnimalWakeUp(*seat.animal);
    }
    busy = busy || seat.isTaken;
    ++index;
  }
  if (!busy) PauseHook(FrameHook::Update);
}

void BedBehaviour::OnDisable() {
  for (Seat& seat : seats) seat.snoring.Stop();
}

void BedBehaviour::OnTouch(const SharedTouch& touch) {
  // The update may be paused on an empty bed, and it is what notices the end of the touch.
  ResumeHook(FrameHook::Update);
  if (IsBedEmpty()) hoverFeedback->HoverWhileTouched(touch);
}

void BedBehaviour::OnAnimalDropped(AnimalBehaviour& animal, GameObject& /*area*/) { Offer(animal, false); }

void BedBehaviour::OnTriggerEnter(Collider& other) {
  const Ref<AnimalBehaviour> visitor = other.GetComponent<AnimalBehaviour>();
  // The cooldown binds those that wander in; a creature dropped by hand may return at once.
  if (visitor && MayWanderIn(*visitor) && visitor->coolDownTimer->IsCoolDownCompleteForObject(Object())) {
    Offer(*visitor, true);
  }
}

void BedBehaviour::Offer(AnimalBehaviour& animal, bool enterOnCollision) {
  const auto free = std::ranges::find(seats, false, &Seat::isTaken);
  // Refusing a held creature here, before InitBedSeatData, keeps the seat data of its present bed
  // from being overwritten.
  if (!isInitialized || scaleInAnimInProgress || free == seats.end() || IsHeldElsewhere(animal)) return;
  animal.InitBedSeatData(static_cast<int>(free - seats.begin()), true, enterOnCollision);
  BeginEquip(animal, false);
}

// Claims the seat chosen in bedData, or returns with nothing changed if the creature may not use
// the bed. With equipLoad it is laid down at once as Equipped; otherwise it jumps in as Equipping.
void BedBehaviour::BeginEquip(AnimalBehaviour& animal, bool equipLoad) {
  if (!animal.CanInteract() || !animal.CanUseObject(Object()) || IsHeldElsewhere(animal)) return;
  animal.ResetTrack(AnimationTrack::Emotion);
  animal.SetState(AnimalState::InBed);
  // Squats and leaps go at twice their pace, as on every toy; walking off brings the pace back.
  animal.animList->TrackMovement()->setTimeScale(JUMP_ANIMATION_SPEED);
  // SeatOf goes by bedSeat, so this has to precede its use below.
  animal.bedSeat = animal.bedData.seat;
  animal.animalBedState = equipLoad ? AnimalBedState::Equipped : AnimalBedState::Equipping;
  animal.sphereCollider->SetTrigger(true);
  animal.Sleep();
  if (shouldRemoveHat) animal.HideClothType(ClothType::Hat, true);

  Seat& seat = SeatOf(animal);
  seat.isTaken = true;
  seat.animal = animal;
  ResumeHook(FrameHook::Update);
  // Read before the change of parent, which may alter the local scale; FinalizeRemove puts it
  // back.
  seat.animalScale = animal.Object().LocalScale();
  animal.Object().SetParent(Object());
  TryEnableHoverFeedback();
  equipLoad ? SetLayPosition(animal) : StartSeatRoutine(animal, JumpIn(animal));
}

void BedBehaviour::SetLayPosition(AnimalBehaviour& animal) const {
  animal.Object().SetPosition(LyingPoint(animal).Position());
  animal.Object().SetAngle(animalRotWhileSleeping);
  animal.SetShadowHidden(true);
}

void BedBehaviour::FinalizeEquip(AnimalBehaviour& animal) {
  BedDataManager& beds = BedDataManager::Instance();
  BedSeatSaveData& record = beds.GetBedData(bedType)->Seats[static_cast<size_t>(animal.bedSeat)];
  record.AnimalType = animal.AnimalType();
  record.IsActive = true;
  record.IsSelfEquiped = animal.bedData.enterOnCollision;
  if (animal.bedData.showTimer) {
    const DateTime now = DateTime::Now();
    const int sleepTime = GetSleepTime(RoomBase::Instance().AnimalsManager().SpawnedAnimalCount());
    TimerAt(animal.bedSeat).Show();
    // The timer that wakes the sleeper runs for TIMER_LENGTH, while the saved end comes from
    // GetSleepTime. RestoreSeat uses whichever end is earlier.
    TimerAt(animal.bedSeat).SetTime(now.AddSeconds(TIMER_LENGTH), now);
    record.SleepStartTime = SavedDataHelper::DateToString(now);
    record.SleepEndTime = SavedDataHelper::DateToString(now.AddSeconds(sleepTime));
  }
  beds.SaveBedData(bedType);
  StartSleeping(animal);
}

void BedBehaviour::StartSleeping(AnimalBehaviour& animal) {
  PlayAnimalSleepAnimation(animal);
  SeatOf(animal).snoring.Play(animal, AnimalSounds::AnimalSleeping, {.ignoreSceneTransitionMuting = true});
}

void BedBehaviour::PlayAnimalSleepAnimation(AnimalBehaviour& animal) {
  animal.PlayAnimation(animal.Anims().lay, true);
  animal.PlayAnimation(animal.Anims().eyesClose, true);
}

void BedBehaviour::BeginRemove(AnimalBehaviour& animal) {
  // Covers the jump out; FinalizeRemove starts it again, so the full cooldown counts from the
  // landing.
  animal.coolDownTimer->StartTimer(Object(), COOL_DOWN);
  animal.animalBedState = AnimalBedState::Removing;
  animal.PlayAnimation(animal.Anims().neutral, true);
  SeatOf(animal).snoring.Stop();
  StartSeatRoutine(animal, JumpOut(animal));
}

void BedBehaviour::FinalizeRemove(AnimalBehaviour& animal) {
  animal.Object().SetParent(RoomBase::Instance().GameParent());
  // The scale belongs to the room as parent, so it follows SetParent, and it is read from the seat
  // before Vacate gives that seat away.
  animal.Object().SetLocalScale(SeatOf(animal).animalScale);
  animal.Object().SetAngle(0);
  animal.coolDownTimer->StartTimer(Object(), COOL_DOWN);
  animal.sphereCollider->SetTrigger(false);
  animal.EnableRagdoll();
  animal.SetWalkstate();
  animal.animalBedState = AnimalBedState::Empty;
  if (shouldRemoveHat) animal.ShowHiddenClothType(ClothType::Hat, true);
  animal.RefreshTeleportMarker();
  Vacate(animal.bedSeat);
}

// Frees the seat both after a normal departure and when the sleeper has vanished. Clearing the
// saved flag keeps the next start from putting a creature back here.
void BedBehaviour::Vacate(int index) {
  Seat& seat = seats[static_cast<size_t>(index)];
  seat.isTaken = false;
  seat.animal = nullptr;
  seat.snoring.Stop();
  TimerAt(index).Hide();
  BedDataManager::Instance().SetIfBedSeatIsActive(bedType, index, false);
  TryEnableHoverFeedback();
}

// Also switches the feedback off, as soon as one seat is taken.
void BedBehaviour::TryEnableHoverFeedback() { hoverFeedback->SetCanHover(IsBedEmpty()); }

// Keeps a seat to one routine at a time by stopping the old one first. A seat routine that calls
// this about itself must do so as its last step.
void BedBehaviour::StartSeatRoutine(const AnimalBehaviour& animal, Routine routine) {
  SeatOf(animal).routine.Stop();
  SeatOf(animal).routine = StartRoutine(std::move(routine));
}

BedBehaviour::Seat& BedBehaviour::SeatOf(const AnimalBehaviour& animal) {
  // A seat number out of range throws here rather than reaching into foreign memory.
  return seats.at(static_cast<size_t>(animal.bedSeat));
}

Timer& BedBehaviour::TimerAt(int seat) const { return *timers.at(static_cast<size_t>(seat)); }

GameObject& BedBehaviour::LyingPoint(const AnimalBehaviour& animal) const {
  return *animalPositions.at(static_cast<size_t>(animal.bedSeat));
}
