/*
 * Takes the mask off a creature that is dropped into the pod and pays a coin for it. A routine
 * draws a copy of the mask into the machine; then the real mask is removed and a hidden coin is
 * made, which appears when the pod reports the creature out. If the pod is abandoned on the way,
 * the steps still open are done at once.
 */
#include "game/creatures/machines/DemaskingMachine.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/input/InputManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/machines/MachinePod.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(DemaskingMachine)

namespace {

constexpr float RELEASE_DELAY = 2;

}  // namespace

void DemaskingMachine::Init() {
  MachineToy::Init();
  SavedDataHelper::SetBool(CLOTHES_RACK_CLAIMED_KEY, true);
  pod->tookOff.Add(this, &DemaskingMachine::ShowCoin);
  skeleton->Play(idle, true);
  DisableHoverFeedback();
}

void DemaskingMachine::OnEnable() {
  InputManager& input = InputManager::Instance();
  input.onAnimalDragStart.Add(this, &DemaskingMachine::TryEnableHoverFeedback);
  input.onAnimalDragEnd.Add(this, &DemaskingMachine::DisableHoverFeedback);
}

void DemaskingMachine::OnDisable() {
  const Ref<InputManager> input = InputManager::Current();
  // The input manager may be gone before the machine when things are torn down.
  if (!input) return;
  input->onAnimalDragStart.Remove(this);
  input->onAnimalDragEnd.Remove(this);
}

void DemaskingMachine::TryEnableHoverFeedback() {
  const std::vector<Ref<AnimalBase>> held = InputManager::Instance().DraggingAnimals();
  const Ref<AnimalBehaviour> first = held.empty() ? nullptr : held.front().As<AnimalBehaviour>();
  // Only the first creature held counts, and it has to be an adult with a mask.
  hoverFeedback->SetCanHover(first && first->DoesMaskExist() && !pod->IsOccupied());
}

void DemaskingMachine::DisableHoverFeedback() { hoverFeedback->SetCanHover(false); }

void DemaskingMachine::OnUpdate() {
  // Comes first, so that a creature just released is no longer moved along below.
  if (pod->IsAbandoned()) TryForceRemove(*pod);
  // The machine is still shrinking back from its hover when the creature arrives.
  if (pod->Animal()) pod->Animal()->Object().SetPosition(pod->SnapPosition());
}

void DemaskingMachine::OnAnimalDropped(AnimalBehaviour& animal, GameObject& area) {
  if (!scaleInAnimInProgress && pod->Accepts(animal, area) && animal.DoesMaskExist()) PutAnimalInPod(animal);
}

void DemaskingMachine::PutAnimalInPod(AnimalBehaviour& animal) {
  pod->Put(animal);
  animal.PlayAnimation(animal.Anims().eyesClose, true);
  animal.TouchCollider().SetEnabled(false);
  // Only hidden for now. The machine shows the same picture in its place, and the mask itself goes
  // in FinishDemasking.
  animal.ToggleMask(false);
  mask->SetSprite(animal.MaskRenderer().GetSprite());

  working = true;
  skeleton->Play(active, true);
  smoke->Play();
  PlaySoundOfKind(MainRoomToysSounds::MachineClick);
  PlaySoundOfKind(MainRoomToysSounds::DemaskingMachine);
  hatRemovalRoutine = StartRoutine(HatRemovalRoutine());
}

Routine DemaskingMachine::HatRemovalRoutine() {
  // In the space of the moving mask's parent, as the local positions set below are.
  const Vec3 face = mask->Object().Parent()->InverseTransformPoint(pod->Animal()->mask->Position());
  const Vec3 start{face.x, face.y, finalMaskPosition.z};
  for (float time = 0; time < workingTime; time += Time::Delta()) {
    // Clamped, because a curve that overshoots would turn the scale negative. At a share of 0.25
    // the mask is a quarter of the way along and 0.75 of its size.
    const float share = Math::Clamp01(interpolationCurve.Evaluate(time / workingTime));
    mask->Object().SetLocalPosition(Math::Lerp(start, finalMaskPosition, share));
    mask->Object().SetLocalScale(1 - share);
    co_await NextFrame();
  }
  FinishDemasking();
  pod->HopOut(RELEASE_DELAY, removeAnimalTimer);
}

// The coin is saved with the mask's end, so that leaving the room now cannot lose it.
void DemaskingMachine::FinishDemasking() {
  working = false;
  skeleton->Play(idle, true);
  smoke->Stop();
  mask->SetSprite(nullptr);
  // When the pod was abandoned the creature may be gone already, and then there is no coin either.
  if (!pod->Animal()) return;
  pod->Animal()->RemoveMask();
  coin = RoomBase::Instance().CreateCoinInstance(Object().TransformPoint(initialLocalCoinPosition));
  if (coin) coin->SetActive(false);
}

void DemaskingMachine::ShowCoin() {
  if (!coin) return;
  coin->SetActive(true);
  Instantiate(poofFx, {.position = coin->Position()});
  // Forgotten once shown, so a second call, from the pod or from a forced removal, does nothing.
  coin = nullptr;
}

void DemaskingMachine::TryForceRemove(MachinePod& emptied) {
  // Stopped first, or the routine could finish the same mask a second time.
  hatRemovalRoutine.Stop();
  // Already false if the mask is off and the creature was only waiting to hop out.
  if (working) FinishDemasking();
  ShowCoin();
  // Last, since FinishDemasking still needs the creature in the pod.
  emptied.Release();
}
