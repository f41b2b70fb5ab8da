#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/base/routines/Owner.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/skins/Skin.h"
#include "game/catroom/CatAnimationsList.h"
#include "game/catroom/CatRoomAnimalBase.h"
#include "game/catroom/CatRoomSounds.h"
#include "game/core/visuals/ParticlesController.h"

class Attachment;
class AudioSource;
class CatRoomToy;
class Sprite;

NAMED_ENUM(CatFoodType, Food, Water, Snack)
NAMED_ENUM(CatDanceType, Random, Slow, Fast)
// Whether there is dirt left for the shower, or the tools may be used as the child likes.
NAMED_ENUM(WashingStage, DirtWashOff, Freeform)

// The cat that lives in the cat room. It wanders between the places it likes, dashes to and fro, asks for food, plays
// with its visitor, lets itself be carried and thrown, walks into a toy whose zone it enters, and gets dirty while it
// lives there and while the child is away, until it is washed.
class Cat : public CatRoomAnimalBase {
 public:
  static constexpr float RUN_SEQUENCE_CHANCE = 0.95f;
  static constexpr float DEFAULT_CAT_SOUND_PITCH = 1.0f;
  static constexpr float SLEEP_ANIM_MIX_DURATION = 0.5f;
  // The coat.
  static constexpr float DIRTY_STATE_COOLDOWN = 120;
  static constexpr float DIRTY_STATE_TRANSITION_TIME = 60;
  static constexpr float PASSIVE_TIME_TO_DIRTY_STATE = 300;
  static constexpr float PARTIAL_WASH_SKIN_REMOVE_TIME = 10;
  static constexpr float FLIES_ANIM_SHOW_THRESHOLD = 0.65f;
  static constexpr float WATER_REMOVE_TIME = 5;
  static constexpr const char* HAT_SLOT_NAME = "hat";

  void Init(Vec2 walkBounds, Ref<Camera> camera, Asset<CatRoomSoundListData> sounds);
  using CatRoomAnimalBase::Init;

  Direction CatDirection() const;
  bool IsGoingToToy() const { return IsGoingToGoal(); }
  bool CanEquipToy() const;
  Ref<CatRoomToy> PendingToy() const { return pendingToy; }
  Ref<CatRoomToy> ActiveToy() const { return activeToy; }
  bool IsEquippingToy() const { return equippingToy; }
  const CatAnimationsList& Animations() const { return *animList; }

  // Toys.
  void TryWalkToAndEquipToy(CatRoomToy& toy);
  void EquipPendingToy();
  void SetActiveToy(Ref<CatRoomToy> toy) { activeToy = toy; }
  void RemoveActiveToy() { activeToy = nullptr; }
  void DoJump(bool isLong);
  void LandFromJump(bool playFx);
  void FlipToDirection(Direction direction);
  void FlipToDirection(float xTarget);
  void PlayWithScratcher(bool firstInteraction);
  void PlayOnCatTree();
  void WaitOnCatTree();
  // Four steps of the pivot's height: each to the first value, over the second's seconds.
  void LandOnCatTreePlatform(const std::vector<std::pair<float, float>>& timings);
  // When the dance's entry ends.
  float Dance(CatDanceType type);
  void WakeUp();

  // The visitor.
  void OnPet(Direction direction);
  void OnFawn(Direction direction);
  void TryCancelInteraction() override;

  // Food dropped on it; the food has just made it Eating.
  void OnEatFood(CatFoodType food);

  // The coat.
  float DirtAmount() const;
  float FoamAmount() const;
  float BubblesAmount() const;
  float FliesAmount() const;
  WashingStage GetWashingStage(float& washing, float& foam, float& bubbles);
  void OnUseShowerTool(float progress, float shampooProgress, float bubblesProgress);
  void OnUseShampooTool(float progress);
  void OnUseBrushTool(float progress, float foamProgress);
  void OnBathLeave(bool playShakeOffAnim);
  void OnBathLeave() { firstShowerUse = true; }
  void StartDirtyStateCooldown();
  void ToggleHatVisibility(bool visible);
  bool IsChristmasHatEnabled() const;
  bool IsOnDirtyStateCooldown() const { return onDirtyStateCooldown; }
  bool IsRemovingPartialSkin() const { return removingPartialSkin; }

  Event<> OnCatTouch;
  Event<> OnCatWakeUp;
  Event<> OnEatFoodItem;

  SHOWN_STATE(State(), DirtAmount(), FliesAmount(), equippingToy, pendingToy)

 protected:
  void OnTouch(const SharedTouch& touch) override;
  void SetDataAndInitAnimations() override;
  void TryEquipItem(Collideable& collideable) override;
  Vec2 GetNewDestination(bool wasDropped) override;
  void OnAnimalCollision(Direction otherAnimalDirection, float collisionAngle) override;
  void SwitchToNewState() override;
  void OnStateEnd(AnimalState oldState) override;
  void OnStateStart(AnimalState newState, AnimalState oldState) override;
  void SetRunstate() override;
  void OnTriggerEnterHook(Collider& other) override;
  void OnUpdateHook() override;

 private:
  // A walk to a toy that ends without the cat in it forgets the toy, so that the cat takes touches again and may be
  // drawn to a toy later. The first leaves the cat as it is, for whoever cut the walk short; the second walks on.
  void ClearToyWalk();
  void AbandonToyWalk();
  void PlaySound(CatRoomSounds sound, bool keep, float pitch = DEFAULT_CAT_SOUND_PITCH);
  void PlayHappyAfter(bool first);
  void PlaySyncedScene(Direction direction, bool pet);
  Routine WakeUpSequence();

  // The coat.
  void InitCoat();
  void AddSkin(const std::string& name);
  static void SetLayer(Skeleton& skeleton, const std::vector<int>& slots, float amount);
  void SetDirt(float amount);
  void SetFoam(float amount);
  void SetBubbles(float amount);
  void SetFlies(float amount);
  void ShowFlies();
  void FadeFlies(float from, float to);
  void TryUpdateDirtSkin();
  void TryRemovePartialWashSkin();
  void UpdateDirtyStateCooldown();
  void StartWaterParticles();
  Routine TryDisableWaterParticles();

  Ref<GameObject> skeletonParent;
  OptionalRef<ParticlesController> shakeOffParticles;
  OptionalRef<ParticleSystem> waterParticles;
  Ref<CatAnimationsList> animList;
  std::vector<Asset<Sprite>> communicationIcons;
  std::vector<Vec2> pointsOfInterest{{-5.5f, -0.9f}, {-2.9f, 0.1f}, {4.8f, -0.5f}, {0.3f, -0.8f}, {1.3f, 1.5f},
                                     {9.5f, 1.1f},   {-1.1f, 1.1f}, {4, -1.7f},    {-7.9f, 0.5f}};
  Tween sheepTweenId;
  Ref<CatRoomToy> pendingToy;
  Ref<CatRoomToy> activeToy;
  bool equippingToy = false;
  float runSequnceLikelyhood = RUN_SEQUENCE_CHANCE;
  Asset<CatRoomSoundListData> soundList;
  Ref<AudioSource> catSoundSource;
  int catTapCounter = 0;

  std::string defaultSkin;
  std::string dirtSkin;
  std::string shampooSkin;
  std::string bubblesSkin;
  std::string christmasHatSkin;
  int hat = -1;
  std::shared_ptr<const Attachment> hatAttachment;
  SharedSkin activeSkin;
  float waterRemoveTimer = WATER_REMOVE_TIME;
  float skinStateTimer = 0;
  float dirtyStateCooldownTimer = 0;
  bool removingPartialSkin = false;
  bool onDirtyStateCooldown = false;
  RoutineHandle waterRemoveRoutine;
  bool firstShowerUse = true;
  std::vector<int> dirtSlots, foamSlots, bubblesSlots, fliesSlots;
  Tween fliesTween;

  DESIGNER_FIELDS(Cat, CatRoomAnimalBase, skeletonParent, shakeOffParticles, waterParticles, animList,
                  communicationIcons, defaultSkin, dirtSkin, shampooSkin, bubblesSkin, christmasHatSkin)
};
