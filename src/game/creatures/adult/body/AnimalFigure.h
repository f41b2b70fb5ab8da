#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/activities/ClothType.h"
#include "game/activities/MakeUpType.h"
#include "game/core/input/AnimalBase.h"
#include "game/creatures/AnimalTypes.h"
#include "game/creatures/animation/AnimalAnimationsList.h"

class BoneDriver;
class ParticleSystem;
class ScaleByZ;
class SkeletonAnimation;
class SpineObjectOptimiser;
class SpriteRenderer;

// The half of AnimalBehaviour that is seen: its animations, clothes, mask, eyes and size. Nothing here changes what the
// creature is doing, and only RemoveAllMakeup and RemoveMask change what is saved.
class AnimalFigure : public AnimalBase {
 public:
  // Skins that put a drink into its hands.
  static constexpr const char* JUICE_GLASS_SKIN = "juiceGlass";
  static constexpr const char* BUBBLE_TEA_SKIN = "bubbleTea";

  AnimalTypes AnimalType() const { return animalType; }
  GameObject& AnimalTransform() const { return Object(); }
  // Holds all that is drawn and touched. It may be moved against the body, and rests at zero.
  GameObject& VisualRoot() const { return *visualRoot; }
  SpineObjectOptimiser& SpineOptimiser() const;

  // Each animation knows its track: `PlayAnimation(Anims().happy, true)` changes the face and leaves the body alone.
  const AnimalAnimationsData& Anims() const { return animList->AnimationsData(); }
  Ref<TrackEntry> PlayAnimation(const SpineAni& ani, bool loop = false);
  Ref<TrackEntry> PlayRandomAnimation(const std::vector<SpineAni>& list, bool loop = true);
  Ref<TrackEntry> QueueAnimation(const SpineAni& ani, bool loop = false);
  Ref<TrackEntry> QueueAnimation(const SpineAni& ani, bool loop, SpineAnimationsController::Callbacks callbacks);
  void ResetTrack(Ref<SpineTrack> track) { animController->ResetTrack(track); }
  void ResetTrack(AnimationTrack track);
  // Of body and face together.
  void ResetTracks();
  void SetAnimationSpeed(float timeScale);

  // Puts on what the player has dressed this kind in.
  void SetAnimalSkin();
  void RefreshSkeletonSlots();
  bool HasClothes() const { return hasClothes; }

  // Bares the head of clothes and mask, for a party hat or a helmet.
  void HideHeadGear();
  void ShowHeadGear();
  bool HasAnyHiddenHeadGear() const { return !hiddenHeadGear.empty(); }
  // These two answer whether anything came off that was not off already. Only with one type does the mask go in a puff.
  bool HideClothType(ClothType type, bool hideMask);
  bool HideAllClothes(bool hideMask);
  void ShowHiddenClothType(ClothType type, bool showMask);
  void ShowAllHiddenClothes(bool showMask);
  int HiddenAnimalClothes() const { return static_cast<int>(hiddenClothes.size()); }
  void RemoveMakeupOfType(MakeUpType type);
  void RemoveAllMakeup();

  // The mask that the child has decorated for it, whether shown or not.
  bool DoesMaskExist() const { return maskExists; }
  SpriteRenderer& MaskRenderer() const;
  void ToggleMask(bool show);
  // For good.
  void RemoveMask();
  void ShowHatReceiveFX();

  void SetScaleByZMultiplier(float multiplier);
  float InitialScaleByZMultiplier() const;
  void ToggleScaleByZ(bool isOn);
  void SetShadowHidden(bool hidden) { shadowHidden = hidden; }
  bool IsShadowHidden() const { return shadowHidden; }

  // Its eyes go after a point in the world; a blend of 1 is all the way.
  void ActivateEyeFollower(float blend);
  void MoveEyeFollower(Vec3 position, Vec3 offset = Vec3(0));
  // They glide to that point, and are then the animations' again.
  void ResetEyeFollower(Vec3 position, float time);

  AnimalTypes animalType = AnimalTypes::None;
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<AnimalAnimationsList> animList;
  Ref<SpineAnimationsController> animController;  // Empty before Init.
  Ref<GameObject> mask;

 protected:
  void OnEnable() override;

  // Dresses it as that kind and brings it to life.
  void InitFigure(AnimalTypes kind);
  void LoadMask();

 private:
  void PuffMask(bool show);

  Ref<GameObject> visualRoot;
  Ref<ScaleByZ> scaleByZ;
  Ref<BoneDriver> eyeFollower;
  Ref<ParticleSystem> maskParticles;
  OptionalRef<GameObject> receiveHatFX;

  std::vector<std::string> hiddenHeadGear;
  std::vector<std::pair<ClothType, std::string>> hiddenClothes;
  float restingEyeBlend = 0;
  bool hasClothes = false;
  bool maskExists = false;
  bool shadowHidden = false;
  SHOWN_STATE(animalType, hasClothes, maskExists, HiddenAnimalClothes())
  DESIGNER_FIELDS(AnimalFigure, AnimalBase, skeletonAnimation, animList, mask, visualRoot, scaleByZ, eyeFollower,
                  maskParticles, receiveHatFX)
};
