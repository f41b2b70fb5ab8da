// The cat's coat: mud that comes while it lives in the room and while the child is away, the foam and bubbles of the
// bath, the flies round a dirty cat, the water of the shower, and the Christmas hat. Each layer is a list of slots,
// and its amount is their alpha.
#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatAnimationsList.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/christmas/ChristmasGiftDataBase.h"

namespace {

// The first name in each of these lists speaks for its whole layer when the amount is read back,
// so it must name a slot that SetLayer also writes.
const std::vector<std::string> DIRT_SLOTS{"dirt1", "dirt2", "dirt3", "dirt4", "dirt5", "dirt6", "dirt7"};
const std::vector<std::string> FOAM_SLOTS{"foam1", "foam2", "foam3", "foam4", "foam5", "foam6"};
const std::vector<std::string> BUBBLES_SLOTS{"bubblesNose", "bubblesChin", "bubblesCheekR", "bubblesCheekL",
                                             "bubblesForehead"};
const std::vector<std::string> FLIES_SLOTS{"fly1", "fly2"};
constexpr float FLIES_FADE_TIME = 1;
constexpr float SHAKE_OFF_DROPS_DELAY = 0.45f;
constexpr float WATER_AFTER_SHAKE_OFF = 1;

// Looks the names up once, in order, so that SetLayer can go by index each time an amount changes.
std::vector<int> SlotsOf(Skeleton& skeleton, const std::vector<std::string>& names) {
  std::vector<int> slots;
  for (const std::string& name : names) slots.push_back(skeleton.SlotIndex(name));
  return slots;
}

}  // namespace

bool Cat::IsChristmasHatEnabled() const {
  const ChristmasEventDataManager& christmas = ChristmasEventDataManager::Instance();
  return christmas.IsChristmasEventEnabled() && christmas.IsGiftUnlocked(ChristmasGiftTypes::Snow);
}

// Adds the named skin to a copy of the active one, so the skin shared through the skeleton's data
// stays as it was. Each call builds on the last, and the name grows with it: "a" and then "b"
// gives "a_b". The skin must exist, since the result of FindSkin is used unchecked.
void Cat::AddSkin(const std::string& name) {
  Skeleton& skeleton = skeletonAnimation->GetSkeleton();
  const SharedSkin combined = activeSkin->Copy(activeSkin->Name() + "_" + name);
  combined->AddSkin(*skeletonAnimation->Data()->FindSkin(name));
  activeSkin = combined;
  skeleton.SetSkin(activeSkin);
  // The slots take their attachments from the new skin, and Advance(0) then applies the current
  // animation again without moving time. This also resets slot colours, so amounts must be set
  // after the last AddSkin.
  skeleton.SetSlotsToSetupPose();
  skeletonAnimation->Advance(0);
}

// Works in a fixed order: skins first, then slot indices, then the amounts of the layers.
void Cat::InitCoat() {
  Skeleton& skeleton = skeletonAnimation->GetSkeleton();
  activeSkin = skeletonAnimation->Data()->FindSkin(defaultSkin);
  const bool christmas = IsChristmasHatEnabled();
  if (christmas) AddSkin(christmasHatSkin);
  AddSkin(dirtSkin);
  AddSkin(shampooSkin);
  AddSkin(bubblesSkin);

  dirtSlots = SlotsOf(skeleton, DIRT_SLOTS);
  foamSlots = SlotsOf(skeleton, FOAM_SLOTS);
  bubblesSlots = SlotsOf(skeleton, BUBBLES_SLOTS);
  fliesSlots = SlotsOf(skeleton, FLIES_SLOTS);
  if (christmas) {
    // Read while the hat's skin is on, because ToggleHatVisibility empties the slot and needs this
    // attachment to fill it again.
    hat = skeleton.SlotIndex(HAT_SLOT_NAME);
    hatAttachment = skeleton.SlotAttachment(HAT_SLOT_NAME);
  }

  // How long the child was away. The first visit after the game starts finds it fully dirty, since no visit is
  // remembered then (the year 1).
  const TempDataManager& remembered = TempDataManager::Instance();
  const double away = (DateTime::Now() - remembered.LastCatRoomVisit).TotalSeconds();
  if (remembered.LastCatRoomVisit.Year() != DateTime::Now().Year() || away >= PASSIVE_TIME_TO_DIRTY_STATE) {
    SetDirt(1);
    ShowFlies();
    SetFlies(1);
    // One past the limit makes TryUpdateDirtSkin return at once, as there is no more dirt to add.
    skinStateTimer = DIRTY_STATE_TRANSITION_TIME + 1;
  } else {
    const float dirt = Math::Clamp01(remembered.LastCatDirtValue);
    SetDirt(dirt);
    // Turns the amount back into time, so the dirt goes on from where it was. An amount of 0.5
    // sets the timer to half the transition, and the next update gives 0.5 again and a little
    // more.
    skinStateTimer = dirt * DIRTY_STATE_TRANSITION_TIME;
    if (dirt > FLIES_ANIM_SHOW_THRESHOLD) {
      ShowFlies();
      SetFlies(1);
    } else {
      SetFlies(0);
      if (dirt == 0) StartDirtyStateCooldown();
    }
  }
  // A child who was never here meets a clean cat, whatever was chosen above.
  if (!PlayerDataManager::Instance().CatRoomVisited()) {
    SetDirt(0);
    SetFlies(0);
    StartDirtyStateCooldown();
  }
  SetFoam(0);
  SetBubbles(0);
}

// Writes the whole colour, so a slot's own tint becomes plain white and only the alpha varies.
void Cat::SetLayer(Skeleton& skeleton, const std::vector<int>& slots, float amount) {
  for (const int slot : slots) skeleton.SetSlotColor(slot, {1, 1, 1, amount});
}

void Cat::SetDirt(float amount) { SetLayer(skeletonAnimation->GetSkeleton(), dirtSlots, amount); }
void Cat::SetFoam(float amount) { SetLayer(skeletonAnimation->GetSkeleton(), foamSlots, amount); }
void Cat::SetBubbles(float amount) { SetLayer(skeletonAnimation->GetSkeleton(), bubblesSlots, amount); }
void Cat::SetFlies(float amount) { SetLayer(skeletonAnimation->GetSkeleton(), fliesSlots, amount); }

// A layer's amount is that of its first slot.
float Cat::DirtAmount() const { return skeletonAnimation->GetSkeleton().SlotColor(DIRT_SLOTS.front()).a; }
float Cat::FoamAmount() const { return skeletonAnimation->GetSkeleton().SlotColor(FOAM_SLOTS.front()).a; }
float Cat::BubblesAmount() const { return skeletonAnimation->GetSkeleton().SlotColor(BUBBLES_SLOTS.front()).a; }
float Cat::FliesAmount() const { return skeletonAnimation->GetSkeleton().SlotColor(FLIES_SLOTS.front()).a; }

// Only starts the loop. The flies are seen once SetFlies or FadeFlies raises their alpha.
void Cat::ShowFlies() { animController->PlayAnimation(animList->AnimationsData().dirtSkinFlies, true); }

// A fade still running is cancelled first, or both would write the same alpha.
void Cat::FadeFlies(float from, float to) {
  fliesTween.Cancel();
  fliesTween = Tween::Value(this, from, to, FLIES_FADE_TIME).OnUpdate(this, [this](float amount) { SetFlies(amount); });
}

void Cat::StartDirtyStateCooldown() {
  onDirtyStateCooldown = true;
  dirtyStateCooldownTimer = 0;
}

// Does nothing during the cooldown, at full dirt, or while leftover foam fades, since that fade
// counts down on the same skinStateTimer.
void Cat::TryUpdateDirtSkin() {
  if (onDirtyStateCooldown || skinStateTimer > DIRTY_STATE_TRANSITION_TIME || removingPartialSkin) return;
  skinStateTimer += Time::Delta();
  SetDirt(Math::Clamp01(skinStateTimer / DIRTY_STATE_TRANSITION_TIME));
  // Runs on each update, so the tween is checked too: the alpha can still be 0 just after a fade
  // begins, and the fade would start over.
  if (FliesAmount() == 0 && DirtAmount() > FLIES_ANIM_SHOW_THRESHOLD && !fliesTween.IsRunning()) {
    ShowFlies();
    FadeFlies(0, 1);
  }
}

void Cat::UpdateDirtyStateCooldown() {
  if (!onDirtyStateCooldown) return;
  dirtyStateCooldownTimer += Time::Delta();
  if (dirtyStateCooldownTimer > DIRTY_STATE_COOLDOWN) onDirtyStateCooldown = false;
}

// Fades what foam and bubbles are left after the bath, with skinStateTimer running down. With both
// present they share one amount. Once both are at 0, the next call clears the flag and frees the
// timer for the dirt.
void Cat::TryRemovePartialWashSkin() {
  if (!removingPartialSkin) return;
  const float left = Math::Clamp01(skinStateTimer / PARTIAL_WASH_SKIN_REMOVE_TIME);
  const float foam = FoamAmount();
  const float bubbles = BubblesAmount();
  if (foam > 0 && bubbles > 0) {
    SetFoam(left);
    SetBubbles(left);
  } else if (foam > 0) {
    SetFoam(left);
  } else if (bubbles > 0) {
    SetBubbles(left);
  } else {
    removingPartialSkin = false;
    skinStateTimer = 0;
  }
  skinStateTimer -= Time::Delta();
}

// Tells the bath where to go on from, through its three references. Dirt of 0.25 gives washing
// 0.75, the reverse of the 1 - progress in OnUseShowerTool. The fade of leftovers stops here, so
// that it does not work against the tools.
WashingStage Cat::GetWashingStage(float& washing, float& foam, float& bubbles) {
  removingPartialSkin = false;
  washing = 1 - DirtAmount();
  foam = FoamAmount();
  bubbles = BubblesAmount();
  return DirtAmount() > 0 ? WashingStage::DirtWashOff : WashingStage::Freeform;
}

void Cat::OnUseShowerTool(float progress, float shampooProgress, float bubblesProgress) {
  // A bath may begin with the cat partly washed, so progress is not 0 then, and the flag still
  // gets the clip started and the flies faded.
  if (progress == 0 || firstShowerUse) {
    animController->PlayAnimation(animList->AnimationsData().wash01, true);
    if (FliesAmount() > 0) FadeFlies(1, 0);
    firstShowerUse = false;
  }
  StartWaterParticles();
  // Each use fills the timer again, so the water stops only when the shower has rested for the
  // whole time.
  waterRemoveTimer = WATER_REMOVE_TIME;
  // The shower takes each layer away, and never brings one back.
  if (DirtAmount() > 0) SetDirt(1 - progress);
  // These two values are the amounts left, while progress is the amount of dirt already gone.
  if (BubblesAmount() > 0) SetBubbles(bubblesProgress);
  if (FoamAmount() > 0) SetFoam(shampooProgress);
}

void Cat::OnUseShampooTool(float progress) {
  if (progress == 0) animController->PlayAnimation(animList->AnimationsData().wash03, true);
  SetFoam(progress);
}

void Cat::OnUseBrushTool(float progress, float foamProgress) {
  if (progress == 0) animController->PlayAnimation(animList->AnimationsData().wash02, true);
  SetFoam(foamProgress);
  SetBubbles(progress);
}

// The cat shakes itself only when no dirt is left. A cat left half clean keeps its dirt and grows
// dirtier from there after the cooldown: 0.3 sets the timer to 0.3 of the transition.
void Cat::OnBathLeave(bool playShakeOffAnim) {
  if (playShakeOffAnim && DirtAmount() == 0) {
    animController->PlayAnimation(animList->AnimationsData().washShakeOff, false);
    animController->AddToPlaySequence(animList->AnimationsData().idleSitting, false);
    if (shakeOffParticles) {
      Tween::Wait(*shakeOffParticles, SHAKE_OFF_DROPS_DELAY).OnComplete(this, [this] {
        shakeOffParticles->Play();
        waterRemoveTimer = WATER_AFTER_SHAKE_OFF;
      });
    }
  }
  StartDirtyStateCooldown();
  if (DirtAmount() > 0) {
    skinStateTimer = DirtAmount() * DIRTY_STATE_TRANSITION_TIME;
  } else {
    removingPartialSkin = true;
    // Starts the fade at the present amount, so foam of 0.6 takes 0.6 of the full time. Foam goes
    // before bubbles, and with neither the 0 ends the fade at the next call.
    skinStateTimer = FoamAmount() > 0      ? FoamAmount() * PARTIAL_WASH_SKIN_REMOVE_TIME
                     : BubblesAmount() > 0 ? BubblesAmount() * PARTIAL_WASH_SKIN_REMOVE_TIME
                                           : 0;
  }
}

void Cat::StartWaterParticles() {
  if (!waterParticles || waterParticles->IsPlaying()) return;
  waterParticles->Play();
  // An earlier routine is stopped first, so that no two count the same timer down.
  waterRemoveRoutine.Stop();
  waterRemoveRoutine = StartRoutine(TryDisableWaterParticles());
}

Routine Cat::TryDisableWaterParticles() {
  while (waterRemoveTimer > 0) {
    co_await NextFrame();
    waterRemoveTimer -= Time::Delta();
  }
  waterParticles->Stop();
  waterRemoveRoutine = {};
  // Filled again for the next run, which StartWaterParticles starts before OnUseShowerTool sets
  // the timer.
  waterRemoveTimer = WATER_REMOVE_TIME;
}

void Cat::ToggleHatVisibility(bool visible) {
  // Without a hat there is no slot to change.
  if (hat < 0) return;
  skeletonAnimation->GetSkeleton().SetSlotAttachment(HAT_SLOT_NAME, visible ? hatAttachment : nullptr);
}
