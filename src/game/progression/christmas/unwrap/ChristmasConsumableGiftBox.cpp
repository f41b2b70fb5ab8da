/*
 * Dresses the present's box in a skin and plays its opening.
 */
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBox.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(ChristmasConsumableGiftBox)

void ChristmasConsumableGiftBox::SetSkin(const std::string& name) const {
  skeleton->LoadSkin(name);
  // Slots keep their old attachments after a skin change until they are reset.
  skeleton->GetSkeleton().SetSlotsToSetupPose();
}

void ChristmasConsumableGiftBox::OpenAndDisappear() const {
  skeleton->Play(giftOpen);
  skeleton->State().AddAnimation(0, giftDisappear, false);
}
