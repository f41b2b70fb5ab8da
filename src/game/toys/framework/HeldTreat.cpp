/*
 * Dresses a creature in a copy of its skin with the treat added, and later puts the earlier skin
 * back if that copy is still worn.
 */
#include "game/toys/framework/HeldTreat.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/adult/AnimalBehaviour.h"

void HeldTreat::Give(AnimalBehaviour& animal, const std::string& skinName) {
  // Comes first, or the skin saved below could be one that already holds a treat.
  TakeAway();
  const SharedSkin treat = animal.skeletonAnimation->Data()->FindSkin(skinName);
  Skeleton& skeleton = animal.skeletonAnimation->GetSkeleton();
  if (!treat || !skeleton.GetSkin()) return;
  holder = animal;
  initialSkin = skeleton.GetSkin();
  customSkin = initialSkin->Copy(skinName);
  customSkin->AddSkin(*treat);
  skeleton.SetSkin(customSkin);
  animal.RefreshSkeletonSlots();
}

void HeldTreat::TakeAway() {
  if (holder && holder->skeletonAnimation->GetSkeleton().GetSkin() == customSkin) {
    holder->skeletonAnimation->GetSkeleton().SetSkin(initialSkin);
    holder->RefreshSkeletonSlots();
  }
  *this = {};
}
