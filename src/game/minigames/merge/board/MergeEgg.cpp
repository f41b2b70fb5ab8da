/*
 * Counts the taps on an egg and shows a further crack for each, until one more tap raises OnHatch.
 * Spawn puts the count, the cracks and the collider back, so the same egg can be used again.
 */
#include "game/minigames/merge/board/MergeEgg.h"

#include "engine/physics/2d/Collider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/SoundController.h"
#include "game/minigames/merge/MergeGameData.h"

namespace MiniGames::Merge {

REGISTER(MergeEgg)

namespace {

MergeGameSoundsManager& Sounds() { return MergeGameSoundsManager::Instance(); }

}  // namespace

void MergeEgg::Spawn(AnimalTypes kind, int level) {
  tapHatchCount = 1;
  SetAnimalType(kind);
  SetMergeLevel(level);
  skeletonAnimation->LoadSkin(EnumName(kind));
  Skeleton& skeleton = skeletonAnimation->GetSkeleton();
  // The setup pose restores every slot's picture, so it must come before the bed and the cracks
  // are removed.
  skeleton.SetSlotsToSetupPose();
  // The egg skeleton of the rooms may have a bed; on a cloud it has none.
  for (const char* slot : {EGG_BED_FRONT_ATTACHMENT, EGG_BED_BACK_ATTACHMENT}) {
    if (skeleton.HasSlot(slot)) skeleton.SetSlotAttachment(slot, nullptr);
  }
  if (skeleton.HasSlot(SKELETON_SLOT_NAME)) skeleton.SetSlotAttachment(SKELETON_SLOT_NAME, nullptr);
  skeletonAnimation->Play("idle", true);
  capsuleCollider->SetEnabled(true);
  Object().SetActive(true);
}

void MergeEgg::PlayParticles() { particles->PlayParticles(true); }

void MergeEgg::OnPointerClick(const PointerEvent&) {
  const float x = Object().Position().x;
  // The count also names the picture: taps one to four show crack1 to crack4 and leave it at 5, so
  // the fifth tap passes this test by.
  if (tapHatchCount <= TAP_TO_HATCH_COUNT) {
    skeletonAnimation->GetSkeleton().ShowPicture(SKELETON_SLOT_NAME,
                                                 SKELETON_CRACK_ATTACHMENT + std::to_string(tapHatchCount));
    skeletonAnimation->Play("hatch", false);
    particles->PlayParticles(false);
    ++tapHatchCount;
    SoundController::Instance().PlayAnimalSound(AnimalSounds::EggCrack, {.isSpatial = true, .positionX = x});
    return;
  }
  // Switched off before the event, so that further taps do not hatch the egg twice.
  capsuleCollider->SetEnabled(false);
  OnHatch.Raise();
  Sounds().PlayMergeSoundCustomPitch(MergeGameSounds::EggHatch, 1, 0.48f, true, x);
}

}  // namespace MiniGames::Merge
