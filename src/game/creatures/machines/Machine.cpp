/*
 * Runs the matching from the drop of two adults to the new egg. An accepted drop or a removal
 * leads to DisplayResult, which judges the pair, and TryBeginMatching starts a run only when that
 * judgement is Correct. OnUpdate first deals with pods whose creature has gone, then times the
 * run, which ends in FinishMatchingSequence or AbortMatching. The parents' kinds are noted in the
 * player's data at the start, so that TryBeginMatchingSequence can put them back and run again.
 */
#include "game/creatures/machines/Machine.h"

#include "engine/physics/2d/Collider2D.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/machines/MachinePod.h"
#include "game/creatures/machines/MatchingSchemeData.h"
#include "game/creatures/machines/PopupMatchingHint.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/rooms/shop/ShopController.h"

REGISTER(Machine)

namespace {

constexpr const char* MACHINE_SLOT_NAME = "eggs";
constexpr float MIN_HOP_DELAY = 0.75f;
constexpr float MAX_HOP_DELAY = 1.25f;
constexpr float HOP_TIME = 1;

bool IsOwned(AnimalTypes kind) { return AnimalDataManager::Instance().AnimalExists(kind); }

}  // namespace

Ref<Machine> Machine::InRoom() {
  const Ref<RoomBase> room = RoomBase::Current();
  return room ? room->ItemsDisplay().GetItem<Machine>() : nullptr;
}

PopupMatchingHint& Machine::MatchingHint() const { return *matchingHint; }

void Machine::Init() {
  MachineToy::Init();
  matchingHint->Init();
  SetMachineIdleAnim();
}

void Machine::RefreshHint() {
  if (matchingInProgress) return;
  matchingHint->TryShowOrUpdateHint(true);
  // With both pods filled the verdict on the pair stays on show; the idle animation would also
  // reset result to Waiting and block the start button.
  if (!AreBothPodsEquipped()) SetMachineIdleAnim();
}

bool Machine::AreBothPodsEquipped() const { return pod1->Animal() && pod2->Animal(); }

void Machine::OnAnimalDropped(AnimalBehaviour& animal, GameObject& area) {
  for (const Ref<MachinePod>& pod : Pods()) {
    // A pod accepts only a drop over its own object, so one creature cannot land in both.
    if (!scaleInAnimInProgress && pod->Accepts(animal, area)) PutAnimalInPod(animal, *pod);
  }
}

void Machine::PutAnimalInPod(AnimalBehaviour& animal, MachinePod& pod) {
  pod.Put(animal);
  DisplayResult();
}

void Machine::TryForceRemove(MachinePod& pod) {
  pod.Release();
  DisplayResult();
}

// Judges the pair anew after each change in the pods. A recipe whose kind is already owned counts
// as Wrong, just like a pair without a recipe.
void Machine::DisplayResult() {
  if (!AreBothPodsEquipped()) return SetMachineIdleAnim();
  matchingResult = matchingSchemeData->TryMatch(pod1->Animal()->AnimalType(), pod2->Animal()->AnimalType());
  if (matchingResult != AnimalTypes::None && !IsOwned(matchingResult)) {
    result = MachineResults::Correct;
    Display(machineCorrect, matchingResult);
    PlaySoundOfKind(MainRoomToysSounds::MachineApprove);
    return;
  }
  result = MachineResults::Wrong;
  Display(machineWrong, AnimalTypes::None);
  PlaySoundOfKind(MainRoomToysSounds::MachineNegative);
  if (matchingHint->Type() == PopupType::OptionalHint) matchingHint->TryShowHint();
}

void Machine::SetMachineIdleAnim() {
  result = MachineResults::Waiting;
  // The question mark means that no new kind has both parents in the house, but at least one kind
  // has one of them.
  const bool lacksParent = !matchingHint->CanMatch() && matchingHint->CanMatchOptional();
  Display(lacksParent ? machineIdleQuestionMark : machineIdle, AnimalTypes::None);
}

void Machine::Display(const AnimationRef& animation, AnimalTypes egg) {
  machineSpineObj->Play(animation, true);
  Skeleton& skeleton = machineSpineObj->GetSkeleton();
  // The slot is emptied for None, or the egg of an earlier pair would stay in the window.
  egg == AnimalTypes::None ? skeleton.SetSlotAttachment(MACHINE_SLOT_NAME, nullptr)
                           : skeleton.ShowPicture(MACHINE_SLOT_NAME, EnumName(egg));
}

void Machine::TryBeginMatchingSequence() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (!player.MatchingMachineActive()) return;
  const AnimalsManager& roster = RoomBase::Instance().AnimalsManager();
  const Ref<AnimalBehaviour> first = roster.FindAnimalByType(player.GetMatchingAnimalType(1));
  const Ref<AnimalBehaviour> second = roster.FindAnimalByType(player.GetMatchingAnimalType(2));
  // An old note may name a creature that has gone to bed since.
  const auto isFree = [](const Ref<AnimalBehaviour>& parent) { return parent && parent->CanBeTeleported(); };
  // The same creature cannot fill two pods. Clearing the note here keeps a run that cannot be
  // resumed from being tried at every visit.
  if (!isFree(first) || !isFree(second) || first == second) return player.SetMatchingMachineActive(false);
  PutAnimalInPod(*first, *pod1);
  PutAnimalInPod(*second, *pod2);
  // No saving, since the note that led here is still in place.
  TryBeginMatching(false);
}

void Machine::TryBeginMatching(bool save) {
  if (matchingInProgress) return;
  if (!AreBothPodsEquipped() || result != MachineResults::Correct) {
    // The rest after a run has to end first, because TryShowHint does nothing during it.
    matchingHint->EndCoolDown();
    return matchingHint->TryShowHint();
  }
  // No longer Correct, so the check in OnUpdate for a kind that arrived another way stays quiet
  // during the run.
  result = MachineResults::Waiting;
  matchingInProgress = true;
  workingTimer = 0;
  for (const Ref<MachinePod>& pod : Pods()) {
    // The flag is already set at this point, so AnimalCanBeTeleportedOut answers false from here
    // on.
    pod->Animal()->RefreshTeleportMarker();
    pod->Animal()->TouchCollider().SetEnabled(false);
  }
  machineSpineObj->Play(machineProcessing, true);
  TempDataManager::Instance().AnimalMergingInProgress = matchingResult;
  RoomBase::Instance().ShopController().UpdateShopAnimal(matchingResult, true);
  PlaySoundOfKind(MainRoomToysSounds::MachineClick);
  PlaySoundOfKind(MainRoomToysSounds::MachineWorking);
  matchingHint->Hide();
  if (!save) return;

  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetMatchingAnimalType(1, pod1->Animal()->AnimalType());
  player.SetMatchingAnimalType(2, pod2->Animal()->AnimalType());
  player.SetMatchingMachineActive(true);
}

void Machine::OnUpdate() {
  // Abandoned pods come first, so that the rest of the frame sees only creatures that are really
  // inside. The run is aborted before the release, while matchingResult still names its kind.
  for (const Ref<MachinePod>& pod : Pods()) {
    if (!pod->IsAbandoned()) continue;
    if (matchingInProgress) AbortMatching();
    TryForceRemove(*pod);
  }
  hoverFeedback->SetCanHover(!pod1->IsOccupied() || !pod2->IsOccupied());
  // Those inside stay on their feet while the machine swells under a held creature.
  for (const Ref<MachinePod>& pod : Pods()) {
    // Animal() is null during a hop, so this does not pull a jumping creature back to its pod.
    if (pod->Animal()) pod->Animal()->Object().SetPosition(pod->SnapPosition());
  }
  if (!AreBothPodsEquipped()) return;

  // The kind has arrived some other way.
  if (result == MachineResults::Correct && IsOwned(matchingResult)) {
    // The pair now turns out Wrong, which may bring up an optional hint; the Hide after it takes
    // that away again.
    DisplayResult();
    matchingHint->Hide();
  }
  if (!matchingInProgress) return;
  workingTimer += Time::Delta();
  // The timer adds up frame times, so a run lasts 2 seconds or slightly more, up to the end of the
  // frame that passes the mark.
  if (workingTimer >= MATCHING_TIME) FinishMatchingSequence();
}

// Something has taken a parent away in the middle of the run. The other can be lifted out again.
void Machine::AbortMatching() {
  matchingInProgress = false;
  TempDataManager::Instance().AnimalMergingInProgress = AnimalTypes::None;
  // The shop was told at the start that the kind is there; now it gets the true answer again.
  RoomBase::Instance().ShopController().UpdateShopAnimal(matchingResult, IsOwned(matchingResult));
  PlayerDataManager::Instance().SetMatchingMachineActive(false);
  for (const Ref<MachinePod>& pod : Pods()) {
    if (pod->Animal()) pod->Animal()->TouchCollider().SetEnabled(true);
  }
}

void Machine::FinishMatchingSequence() {
  matchingInProgress = false;
  matchingHint->BeginCoolDown();
  TempDataManager::Instance().AnimalMergingInProgress = AnimalTypes::None;
  // Each pod draws its own delay between 0.75 and 1.25 seconds, so the parents need not jump
  // together. Both count as empty for Animal() at once, but stay occupied and refuse drops until
  // they land.
  for (const Ref<MachinePod>& pod : Pods()) pod->HopOut(Random::Range(MIN_HOP_DELAY, MAX_HOP_DELAY), HOP_TIME);

  RoomBase& room = RoomBase::Instance();
  AnimalsManager& roster = room.AnimalsManager();
  const Vec3 position = roster.GetEggSpawnPosition();
  roster.InstantiateBabyAnimal(AnimalsManager::AddNextEggRecord(matchingResult), position, 0);
  // The room widens, or an egg laid beyond its edges could not be reached until the next visit.
  room.ExtendRoom(true);
  // Comes after the egg's record is added, because the choice of idle animation depends on which
  // kinds are owned.
  SetMachineIdleAnim();

  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetMatchingMachineActive(false);
  player.SetMatchingCount(player.MatchingCount() + 1);
}
