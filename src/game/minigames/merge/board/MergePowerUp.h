#pragma once

#include "engine/base/Event.h"
#include "game/minigames/merge/board/PlatformObjectBase.h"

class SpriteRenderer;

namespace MiniGames::Merge {

// A rainbow star on its own little cloud: the creature that comes to it, or that it calls, grows one kind.
class MergePowerUp : public PlatformObjectBase {
 public:
  void Spawn();
  void PlayUseAnimation();
  void HideMergeLight();
  void ResetReferences();
  bool IsPowerUpUsed = false;

  Event<> OnPowerUpTap;

 private:
  void OnPointerClick(const PointerEvent&) override;
  void EndPowerUpEffect();

  Ref<MergeObjectParticles> powerCloudParticles;
  Ref<SpriteRenderer> powerUpCloud;
  Ref<SpriteRenderer> mergeLight;
  Vec3 powerUpInitialPos{0, -0.35f, -0.03f};
  Vec3 powerUpCloudFloatPos{0, -0.2f, -0.03f};
  Vec3 powerUpScaleOnTap{1.12f};
  Vec3 mergeLightInitScale{1.2f};
  Vec3 mergeLightPulsateScale{1.5f};
  DESIGNER_FIELDS(MergePowerUp, PlatformObjectBase, powerCloudParticles, powerUpCloud, mergeLight, powerUpInitialPos,
                  powerUpCloudFloatPos, powerUpScaleOnTap, mergeLightInitScale, mergeLightPulsateScale)
  SHOWN_STATE(IsPowerUpUsed)
};

}  // namespace MiniGames::Merge
