#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/SpineToyBase.h"

class ParticlesController;
class ParticleSystem;
class SpriteRenderer;

// The creature bathes without its clothes. Touches turn the shower up and pile on foam; the first also washes its
// make-up off for good and mists the window.
class ToyBathtub : public SpineToyBase {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  bool CameraMovementAllowed() const override { return !IsEquipped(); }
  bool TransferTouch() const override { return IsEquipped(); }
  void BeginRemove() override;
  void TryForceRemove() override;

  void SetWindowFogRenderer(Ref<SpriteRenderer> renderer) { windowFog = renderer; }

 private:
  void OnLoaded() override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void EndRemove() override;

  void StartWashing();
  void IncreaseWashingIntensity();
  void TurnShowerUp();
  void Overflow();
  void StopWashing();
  void SetFog(float targetAlpha, float time);
  void PlayRandomShowerIdleAnim();
  void PlayClothesParticles();
  void PlayWaterSplashParticles();

  Ref<SkeletonAnimation> skeletonAnimation;
  AnimationRef idleAnim;
  std::vector<AnimationRef> idleDropAnims;
  std::vector<AnimationRef> foamAnims;    // By the number of touches.
  std::vector<AnimationRef> activeAnims;  // One for each level of the shower, like its particles.
  std::vector<Ref<ParticleSystem>> showerParticles;
  Ref<ParticleSystem> bubbleParticles;
  std::vector<Ref<ParticleSystem>> foamParticles;
  std::vector<Ref<ParticleSystem>> splashParticles;
  Ref<ParticlesController> clothesBodyParticles;
  Ref<ParticleSystem> makeupRemovalParticles;

  Ref<SpriteRenderer> windowFog;
  int showerIntensity = 0;
  bool firstTouch = true;
  bool hidClothes = false;
  SoundLoop showerSource;
  SoundLoop foamSource;
  SoundLoop washingSource;
  Tween foamSwell;
  SHOWN_STATE(showerIntensity, windowFog)
  DESIGNER_FIELDS(ToyBathtub, SpineToyBase, skeletonAnimation, idleAnim, idleDropAnims, foamAnims, activeAnims,
                  showerParticles, bubbleParticles, foamParticles, splashParticles, clothesBodyParticles,
                  makeupRemovalParticles)
};
