#include "game/toys/framework/SpineToyBase.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"

REGISTER(SpineToyBase)
REGISTER(UnlockableSpineItemBase)
REGISTER(CustomizableToySkinBase)

void CustomizableToySkinBase::ApplyCustomSkin() {
  const SharedSkin customSkin = skeleton->Data()->FindSkin(customSkinName);
  if (!customSkin) return;
  Skeleton& shown = skeleton->GetSkeleton();
  // The usual skin belongs to the asset, which outlives the season, so a copy of it takes the additions.
  const SharedSkin& usual = shown.GetSkin();
  const SharedSkin combined = usual ? usual->Copy(usual->Name()) : customSkin;
  if (usual) combined->AddSkin(*customSkin);
  shown.SetSkin(combined);
  shown.SetSlotsToSetupPose();
  isCustomSkinApplied = true;
}
