#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/skeleton/AnimationRef.h"
#include "engine/skeleton/skins/Skin.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomToy.h"
#include "game/catroom/toys/PoolToyItem.h"

class AudioSource;
class Button;
class CameraMovement;
class ParticleSystem;
class SkeletonAnimation;

// The cat's tub. Dropped in it, the cat sits in the water while the view closes in and the bath screen comes up.
// First the shower washes the dirt off; then the rug comes out with the shampoo and the brush, which foam the coat and
// blow bubbles, and the shower rinses them off again. The bath lasts until the done button; a cat rinsed clean shakes
// itself dry before it jumps out. The visitor stands by, cheering the washing and shaking its head at a tool that
// bumps into it.
class ToyCatPool : public CatRoomToy {
 public:
  static constexpr const char* POOL_DEFAULT_SKIN_NAME = "default";
  static constexpr const char* FOAM_SKIN_NAME = "foam";
  // Each frame of use moves the washing by this much of the frame's time: a dirty cat is clean in under 3 s.
  static constexpr float WASHING_TIME_MULT = 0.35f;
  static constexpr float ANIMAL_REACTION_INTERVAL = 3.5f;
  static constexpr float CAM_Y = 3.2f;
  // Kept in the close-up below the rug's edge; on wide screens, whose view is shallower, the view is lowered so far.
  static constexpr float RUG_MARGIN = 0.1f;
  // Below this much soap left the cat counts as rinsed.
  static constexpr float RINSED_BELOW = 0.1f;
  static constexpr float SHAKE_OFF_TIME = 2.2f;
  static constexpr float JUMP_OUT_SPLASH_DELAY = 0.7f;
  static constexpr float TOOL_SCALE_TIME = 0.5f;
  static constexpr float TOOL_SCALE_DELAY = 0.5f;
  static constexpr float DONE_BUTTON_SCALE_TIME = 0.5f;
  static constexpr float VISITOR_STANDS_STILL = 0.1f;

  // How close the view comes for each shape of screen, between the rows by a straight line and beyond them the same.
  struct CameraSize {
    float aspect;
    float size;
    float x;
  };
  static constexpr std::array<CameraSize, 6> cameraSizes{{{1.22f, 3.84f, -6.24f},
                                                          {1.33f, 3.5f, -6.19f},
                                                          {1.6f, 2.98f, -6.27f},
                                                          {1.78f, 2.69f, -6.29f},
                                                          {2.34f, 2.5f, -6.23f},
                                                          {2.78f, 2.5f, -6.17f}}};
  // The close-up's camera size and x for a screen of this aspect.
  static Vec2 ZoomFor(float aspect);

  // The room tells of a new shape of screen during a bath.
  void OnResolutionChanged();
  void BeginRemove() override;

  WashingStage Stage() const { return washingStage; }
  float WashingProgress() const { return washingProgress; }
  float ShampooProgress() const { return shampooProgress; }
  float BubblesProgress() const { return bubblesProgress; }
  float PoolFoamProgress() const { return poolFoamProgress; }
  int FoamHeapsShown() const;

  // True when the cat has landed for a bath, false once it is outside again.
  Event<bool> OnPoolActivityToggle;

  SHOWN_STATE(state, jumpState, washingStage, washingProgress, shampooProgress, bubblesProgress, poolFoamProgress,
              usedShower, foamShown, bubblesShown, FoamHeapsShown())

 protected:
  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void EndEquip() override;
  void EndRemove() override;

 private:
  void SetUpFoamSkin();
  void UpdateCameraZoom();
  float RugBottom() const;
  void OnToolPickUp(PoolToyItemType type);
  void ResetInactivity() { equipedTimer = 0; }
  void PlayAnimalReaction(bool positive);
  void UpdateWashingProgress(PoolToyItemType type);
  void ShowBubbles();
  void ShowBaseFoam();
  void ShowFoamHeaps();
  void ClearIfRinsed();
  void ClearFoam();
  void OnFoamGone();
  void CheckForStateEnd();
  void EnableRemainingPoolItems();
  void OnDoneClick();
  Routine SplashOnJumpOut();
  Routine BeginRemoveLater();
  void StopLoop(Ref<AudioSource>& source);
  void PlayLoop(CatRoomSounds sound, Ref<AudioSource>& source);
  void PlayOnce(CatRoomSounds sound);
  void ScaleIn(GameObject& thing, float delay, std::function<void()> done = {});
  void ScaleOut(GameObject& thing, float delay);

  // The scene's; a tub standing alone has none of these three.
  OptionalRef<CameraMovement> cam;
  float cameraZoomTime = 0.8f;
  OptionalRef<ParticleSystem> splashParticles;
  OptionalRef<ParticleSystem> rippleParticles;
  Ref<SkeletonAnimation> skeleton;
  AnimationRef idleAnim;
  AnimationRef jumpAnim;
  AnimationRef bubblesAppearAnim;
  AnimationRef bubblesIdleAnim;
  AnimationRef bubblesDisappearAnim;
  AnimationRef foamAppearAnim;
  std::vector<AnimationRef> aditionalFoamAppearAnims;
  AnimationRef foamIdleAnimation;
  AnimationRef foamDisappearAnim;
  std::vector<std::string> aditionalFoamSkins;
  OptionalRef<GameObject> poolUI;
  OptionalRef<Button> doneButton;
  Ref<PoolShampoo> poolShampoo;
  Ref<PoolBrush> poolBrush;
  Ref<PoolShower> poolShower;
  // The three tools, in that order.
  std::array<Ref<PoolToyItem>, 3> poolItems;
  Ref<PoolItemTarget> washingArea;
  Ref<GameObject> rug;

  std::map<int, bool> aditionalFoamAnimMap;
  WashingStage washingStage = WashingStage::DirtWashOff;
  Vec3 cameraZoomPositionFixed{0};
  float cameraZoomSizeFixed = 0;
  float animalReactionTimer = 0;
  bool bubblesShown = false;
  bool foamShown = false;
  bool usedShower = false;
  SharedSkin foamSkin;
  Ref<AudioSource> showerSoundSource;
  Ref<AudioSource> bubblesSoundSource;
  Ref<AudioSource> idleSoundSource;
  float washingProgress = 0;
  float shampooProgress = 0;
  float poolFoamProgress = 0;
  float bubblesProgress = 0;
  RoutineHandle delayedRemove;
  Tween doneButtonTween;
  // What each tool's scale was in the content, for scaling it in and out.
  std::map<const GameObject*, Vec3> restScales;
  DESIGNER_FIELDS(ToyCatPool, CatRoomToy, cam, cameraZoomTime, splashParticles, rippleParticles, skeleton, idleAnim,
                  jumpAnim, bubblesAppearAnim, bubblesIdleAnim, bubblesDisappearAnim, foamAppearAnim,
                  aditionalFoamAppearAnims, foamIdleAnimation, foamDisappearAnim, aditionalFoamSkins, poolUI,
                  doneButton, poolShampoo, poolBrush, poolShower, washingArea, rug)
};
