/*
 * Declares the egg, whose tap count is its only progress, and the skeleton slot and picture names
 * it relies on.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/merge/board/PlatformObjectBase.h"

class SkeletonAnimation;

namespace MiniGames::Merge {

// Four taps crack it, and the fifth hatches it.
class MergeEgg : public PlatformAnimalBase {
 public:
  static constexpr const char* SKELETON_SLOT_NAME = "cracks";
  // The start of a picture name, completed with the tap's number, as in crack2.
  static constexpr const char* SKELETON_CRACK_ATTACHMENT = "crack";
  static constexpr const char* EGG_BED_FRONT_ATTACHMENT = "bedFront";
  static constexpr const char* EGG_BED_BACK_ATTACHMENT = "bedBack";
  static constexpr int TAP_TO_HATCH_COUNT = 4;

  void Spawn(AnimalTypes kind, int level);
  void PlayParticles();
  // The number of the coming tap, not of those made: 1 on a fresh egg and 5 when the next tap
  // hatches it.
  int TapHatchCount() const { return tapHatchCount; }

  Event<> OnHatch;

 private:
  void OnPointerClick(const PointerEvent&) override;

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<MergeObjectParticles> particles;
  int tapHatchCount = 1;
  DESIGNER_FIELDS(MergeEgg, PlatformAnimalBase, skeletonAnimation, particles)
  SHOWN_STATE(tapHatchCount)
};

}  // namespace MiniGames::Merge
