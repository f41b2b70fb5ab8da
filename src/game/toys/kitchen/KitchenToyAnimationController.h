#pragma once

#include "engine/scene/Component.h"
#include "game/creatures/animation/SpineAni.h"

class SkeletonAnimation;

NAMED_ENUM(KitchenAnimationTracks, Base, Pot, Oven, CabinetLeft, CabinetRight)

using KitchenAnimation = SpineAniBase<KitchenAnimationTracks>;

// The kitchen's skeleton: its flames and its pot, and a track for each door.
class KitchenToyAnimationController : public Component {
 public:
  struct PotTap {
    float duration;
    bool firstTap;
  };

  void PlayEquip();
  void PlayUnEquip();
  // The first tap of a visit lifts the lid, and each later one cooks.
  PotTap HandlePotTap();
  void PlayAnimationOnTrack(const KitchenAnimation& animation);

 private:
  void AddAnimationToTrack(const KitchenAnimation& animation, float delay = 0);

  Ref<SkeletonAnimation> skeletonAnimation;
  KitchenAnimation equipAnim, unequipAnim;
  KitchenAnimation lidOpenAnim, lidOpenSmokeAnim, lidCloseAnim, potCookingAnim;
  bool potOpen = false;
  SHOWN_STATE(potOpen)
  DESIGNER_FIELDS(KitchenToyAnimationController, Component, skeletonAnimation, equipAnim, unequipAnim, lidOpenAnim,
                  lidOpenSmokeAnim, lidCloseAnim, potCookingAnim)
};
