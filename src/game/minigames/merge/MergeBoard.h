/*
 * Declares the pieces of a merge board: the clouds, the egg, creature, sweet, coin and star a
 * cloud can carry, the prize box, and the colour bands of the climb. A cloud holds a reference to
 * one object of each carried kind, and its state says which of them counts at the moment. Taps and
 * drags reach the carried object, which reports through its own events, and the cloud has further
 * events for merges, coins, hints and state changes. Collapsing is tracked beside that state, so a
 * cloud can be Empty and still be unfit for a newcomer.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/animation/Tween.h"
#include "engine/base/Event.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/merge/MergeGameData.h"

// A declaration is enough for these, as the header names them just as template arguments or by
// reference. Code that calls their members includes the full headers.
class AnimalAnimationsList;
class AudioSource;
class Camera;
class Collider2D;
class ParticleSystem;
class SkeletonAnimation;
class SpineAnimationsController;
class Sprite;
class SpriteRenderer;
class Template;

namespace MiniGames::Merge {

// Needed ahead of its definition because the creature's slot-change event names the cloud, while
// the cloud in turn refers to the creature.
class MergePlatform;

// When a cloud still listed as occupied reads Empty or Destroyed, the controller counts its
// creature as lost. A despawn that is not a loss therefore has to take the cloud off that list as
// well.
NAMED_ENUM(PlatformState, Empty, EggSpawned, AnimalSpawned, Destroyed, Blocked, CoinSpawned, PoweredUp)
NAMED_ENUM(PlatformColors, Pink, Purple, Blue)
// What raised a creature's kind: a hatch or a merge, or a power-up.
NAMED_ENUM(PowerUpTypes, None, Basic)

// A little burst that every thing on the board plays.
class MergeObjectParticles : public Component {
 public:
  // Unforced, a system that is still playing goes on as it is.
  void PlayParticles(bool forced);

 private:
  std::vector<Ref<ParticleSystem>> particlesSystems;
  DESIGNER_FIELDS(MergeObjectParticles, Component, particlesSystems)
};

// What can be tapped on a cloud.
class PlatformObjectBase : public Component, public PointerClickHandler {
 public:
  Ref<Collider2D> Collider() const { return capsuleCollider; }
  void PlayTapParticles();

 protected:
  Ref<Collider2D> capsuleCollider;
  OptionalRef<MergeObjectParticles> tapParticles;
  DESIGNER_FIELDS(PlatformObjectBase, Component, capsuleCollider, tapParticles)
};

// An egg or a creature: its kind, and its place in the merge order.
class PlatformAnimalBase : public PlatformObjectBase {
 public:
  AnimalTypes AnimalType() const { return animalType; }
  // Kind and level are stored apart, and neither setter touches the other. A change of kind needs
  // the matching level too, since the controller uses the level as the kind's index in the merge
  // order.
  void SetAnimalType(AnimalTypes kind) { animalType = kind; }
  int MergeLevel() const { return mergeLevel; }
  void SetMergeLevel(int level) { mergeLevel = level; }
  void ResetMergeLevel() { mergeLevel = 0; }
  // Gives back the new level, not the old one: from 2, a rise by 1 stores and returns 3. There is
  // no upper limit here, so the caller keeps the result inside the merge order.
  int IncreaseMergeLevel(int by) { return mergeLevel += by; }

 protected:
  AnimalTypes animalType = AnimalTypes::None;
  int mergeLevel = 0;
  DESIGNER_FIELDS(PlatformAnimalBase, PlatformObjectBase)
  SHOWN_STATE(animalType, mergeLevel)
};

// Four taps crack it, and the fifth hatches it.
class MergeEgg : public PlatformAnimalBase {
 public:
  // These four are names inside the egg's skeleton, so renaming a slot or an attachment in the
  // artwork means changing the text here as well.
  static constexpr const char* SKELETON_SLOT_NAME = "cracks";
  static constexpr const char* SKELETON_CRACK_ATTACHMENT = "crack";
  static constexpr const char* EGG_BED_FRONT_ATTACHMENT = "bedFront";
  static constexpr const char* EGG_BED_BACK_ATTACHMENT = "bedBack";
  static constexpr int TAP_TO_HATCH_COUNT = 4;

  void Spawn(AnimalTypes kind, int level);
  void PlayParticles();
  int TapHatchCount() const { return tapHatchCount; }

  // Carries no arguments, so a listener that needs the kind or the level reads them from the egg
  // itself.
  Event<> OnHatch;

 private:
  void OnPointerClick(const PointerEvent&) override;

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<MergeObjectParticles> particles;
  // Starts at 1 rather than 0, so a newly built egg already reports 1 before any tap. Keep that in
  // mind when comparing it with TAP_TO_HATCH_COUNT.
  int tapHatchCount = 1;
  DESIGNER_FIELDS(MergeEgg, PlatformAnimalBase, skeletonAnimation, particles)
  SHOWN_STATE(tapHatchCount)
};

// A creature on a cloud, which the child carries onto another alike, or onto a free cloud.
class MergeAnimal : public PlatformAnimalBase, public DragHandler {
 public:
  static constexpr float INITIAL_DISTANCE_FROM_CAMERA = 6;
  static constexpr float COLLIDER_DETECTING_RADIUS = 2.7f;
  static constexpr float JUMP_ANIMATION_DURATION = 1;
  static constexpr int PLATFORM_COUNT = 15;

  void Spawn(AnimalTypes kind, int level);
  void SetSkin(AnimalTypes kind);
  void ReturnToInitialPosition();
  void ShowHint(bool shown, const Asset<Sprite>& sprite);
  void ShowCollapseHint(bool shown);
  void PlayIdleAnimation();
  void PlayMovementAnimation(const MergeAnimation& animation);
  void PlaySadAnimation();
  void PlayWinAnimation(Ref<GameObject> cloud, const MergeAnimation& winAnimation);
  // The end of the jump is reported through the callback, not by the return, so whatever the
  // callback captures has to be valid at that later moment.
  void JumpToInitialPosition(Vec3 start, std::function<void()> onComplete);
  void CollapseWithPlatform(const MergeAnimation& fall, bool carried, std::function<void()> onComplete);
  void TryEndDrag();
  // Changes the flag and nothing else; it does not end a drag that is under way, for which there
  // is TryEndDrag. The tutorial turns it off for its first creature while the second egg waits.
  void SetDraggable(bool value) { isDraggingEnabled = value; }
  bool IsDraggable() const { return isDraggingEnabled; }
  bool IsBeingDragged() const { return isBeingDragged; }
  Vec3 PlacePosition() const;

  Event<Ref<MergeAnimal>> OnAnimalMerge;
  Event<Ref<MergePlatform>> OnPlatformSlotChange;
  Event<Ref<MergeAnimal>, bool> OnShowHint;
  // A plain function rather than an Event because the caller needs the yes or no it returns. It
  // holds one handler at a time, so a new assignment replaces the old one, and calling it while
  // empty throws std::bad_function_call.
  std::function<bool()> OnAnimalRelease;

  // The creature's kept voice.
  void PlayAnimalSound(AnimalSounds sound, bool forced);

 private:
  // The click handler comes in through the shared base and has to be there; the empty body means
  // that a plain tap on a creature does nothing, and that it answers to drags instead.
  void OnPointerClick(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool TryCollideWithAnimal();
  bool TryCollideWithPlatform();
  bool IsAbleToPlaySound(bool forced);
  // Returns nothing, so it is not an accessor for animationController below.
  void Controller();

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<AnimalAnimationsList> animations;
  Ref<GameObject> hint;
  Ref<SpriteRenderer> hintRenderer;
  Ref<GameObject> collapseHint;
  Ref<GameObject> initialPosition;
  Ref<MergeObjectParticles> jumpParticles;

  // Absent from the designer list below, as are the audio source and the collider list, so code
  // has to fill these before they are used.
  Ref<SpineAnimationsController> animationController;
  Ref<AudioSource> audioSource;
  std::vector<Ref<Collider2D>> sortedColls;
  float distFromCamera = INITIAL_DISTANCE_FROM_CAMERA;
  bool isBeingDragged = false;
  bool isHintShown = false;
  bool isDraggingEnabled = true;
  DESIGNER_FIELDS(MergeAnimal, PlatformAnimalBase, skeletonAnimation, animations, hint, hintRenderer, collapseHint,
                  initialPosition, jumpParticles)
  SHOWN_STATE(isBeingDragged, isDraggingEnabled, isHintShown)
};

// A sweet that taps break piece by piece; it pays two coins.
class MergeObstacle : public PlatformObjectBase {
 public:
  static constexpr float SCALE_ON_OBSTACLE_CLICK = 0.8f;
  static constexpr float MAX_PARTS_ROTATION = 20;
  static constexpr float PARTS_MOVE_POSITION_Y = -30;

  void SetCandyPartsInitPositions();
  void Spawn();
  void Hide() { Object().SetActive(false); }
  void SetObstacleSprites(const std::vector<Asset<Sprite>>& sprites);
  void SetParticlesGradient(const Gradient& gradient);
  // The threshold is a number of taps, kept exactly as given with no range check. Until it is set,
  // the count is 1.
  void SetCollapseThreshold(int taps) { maxTapCount = taps; }
  int MaxTapCount() const { return maxTapCount; }
  // Cast to int so that it compares with tap counts without mixing signed and unsigned numbers.
  int PartsCount() const { return static_cast<int>(obstacleParts.size()); }

  Event<> OnObstacleBreak;

 private:
  void OnPointerClick(const PointerEvent&) override;
  Tween PlayPartCollapseAnimation(SpriteRenderer& part, float delay);
  void ResetCandyPartsPositions();

  std::vector<Ref<SpriteRenderer>> obstacleParts;
  Ref<ParticleSystem> particles;
  Vec3 initialScale{0.65f};
  int currentTapCount = 0;
  int maxTapCount = 1;
  std::vector<Vec3> obstaclePartsInitPos;
  DESIGNER_FIELDS(MergeObstacle, PlatformObjectBase, obstacleParts, particles, initialScale)
  SHOWN_STATE(currentTapCount, maxTapCount)
};

// A coin that a tap, or a creature landing, takes.
class MergeCoin : public PlatformObjectBase {
 public:
  Event<> OnCoinTap;

 private:
  void OnPointerClick(const PointerEvent&) override;
  DESIGNER_FIELDS(MergeCoin, PlatformObjectBase)
};

// A rainbow star on its own little cloud: the creature that comes to it, or that it calls, grows one kind.
class MergePowerUp : public PlatformObjectBase {
 public:
  void Spawn();
  void PlayUseAnimation();
  void HideMergeLight();
  void ResetReferences();
  // A public field in spite of its method-like name: it is read without parentheses, and whoever
  // holds the star can change it.
  bool IsPowerUpUsed = false;

  Event<> OnPowerUpTap;

 private:
  void OnPointerClick(const PointerEvent&) override;
  void EndPowerUpEffect();

  Ref<MergeObjectParticles> powerCloudParticles;
  Ref<SpriteRenderer> powerUpCloud;
  Ref<SpriteRenderer> mergeLight;
  // This and the float position below differ in y alone: from -0.35 to -0.2 is a rise of 0.15,
  // with x and depth unchanged. Keep the depths equal if either is moved, or the cloud shifts
  // towards or away from the camera as well.
  Vec3 powerUpInitialPos{0, -0.35f, -0.03f};
  Vec3 powerUpCloudFloatPos{0, -0.2f, -0.03f};
  Vec3 powerUpScaleOnTap{1.12f};
  Vec3 mergeLightInitScale{1.2f};
  Vec3 mergeLightPulsateScale{1.5f};
  DESIGNER_FIELDS(MergePowerUp, PlatformObjectBase, powerCloudParticles, powerUpCloud, mergeLight, powerUpInitialPos,
                  powerUpCloudFloatPos, powerUpScaleOnTap, mergeLightInitScale, mergeLightPulsateScale)
  SHOWN_STATE(IsPowerUpUsed)
};

// The level's prize. It drops onto the winner's cloud while a ladybug glides down on an umbrella to cheer.
class MergeGiftbox : public PlatformObjectBase {
 public:
  static constexpr float PULSATE_SCALE = 1.12f;
  static constexpr float GIFTBOX_POSITION_Y = 1.55f;
  static constexpr float ANIMAL_POSITION_Y = 20;
  static constexpr float ANIMAL_POSITION_Y_OFFSET_ON_FALL = 2.5f;
  // Equals the umbrella time plus the win jump, 2 + 0.45 = 2.45. The three are separate literals,
  // so changing one does not move the others.
  static constexpr float GIFTBOX_FALL_ANIM_DURATION = 2.45f;
  static constexpr float UMBRELLA_ANIMATION_DURATION = 2;
  static constexpr float WIN_JUMP_ANIMATION_DURATION = 0.45f;

  void InitAnimal(AnimalTypes kind);
  void Spawn(std::function<void()> onGiftBoxClick, const MergeAnimation& umbrellaAnimation);
  bool HasLanded() const { return hasLanded; }

  Event<> OnGiftClick;

 private:
  void OnEnable() override;
  void OnPointerClick(const PointerEvent&) override;
  void PlayAnimalUmbrellaAnimation(const MergeAnimation& umbrellaAnim, std::function<void()> onAnimationComplete);
  void OnLandOnCloudAnimComplete(std::function<void()> onAnimationComplete);

  Ref<GameObject> hint;
  Ref<GameObject> giftBox;
  Ref<SkeletonAnimation> ladybug;
  Ref<AnimalAnimationsList> animationList;
  Ref<GameObject> ladybugPivot;
  Ref<SpriteRenderer> ladybugCloud;
  Ref<SpineAnimationsController> animationController;
  bool hasLanded = false;
  DESIGNER_FIELDS(MergeGiftbox, PlatformObjectBase, hint, giftBox, ladybug, animationList, ladybugPivot, ladybugCloud)
  SHOWN_STATE(hasLanded)
};

// One colour of the tower: its star and sweets, and the heights of the climb at which it is used.
struct PlatformColor {
  PlatformColors platformColor = PlatformColors::Pink;
  // x is the first height of a band, y the height at which it ends.
  std::vector<Vec2> heightRanges;
  Gradient particlesGradient;
  Asset<Sprite> platformSprite;
  std::vector<Asset<Sprite>> obstacleSprites;
  // Running state, so it is left out of RECORD_FIELDS. The climb's height returns to 0 at its top,
  // and the bands can be used again from the first one after ResetStartIndex.
  int startIndex = 0;  // the first band still to be used
  RECORD_FIELDS(platformColor, heightRanges, particlesGradient, platformSprite, obstacleSprites)

  PlatformColors Color() const { return platformColor; }
  const Asset<Sprite>& PlatformSprite() const { return platformSprite; }
  bool HasReachedHeightLimit(int cameraHeight) const;
  bool IsCameraHeightInRange(int cameraHeight) const;
  // Does not look at the number of bands: with two of them, two calls leave the index at 2, one
  // past the last. Code that indexes heightRanges with it has to check first.
  void IncreaseStartIndex() { ++startIndex; }
  void ResetStartIndex() { startIndex = 0; }
};

// One cloud of the tower. It carries one thing at a time, flies in from below, sinks as the tower rises, and shakes
// and breaks apart when it sinks too low.
class MergePlatform : public Component {
 public:
  static constexpr float MIN_PLATFORM_POSITION = -3.5f;
  static constexpr float PLATFORM_SPAWN_Y_POS_BOUNDS = 1.5f;
  static constexpr float PLATFORM_SHAKE_IMPACT = 0.34f;
  static constexpr float PLATFORM_COLLAPSE_POSITION = -9;
  static constexpr float TRAIL_PARTICLES_FADEOUT_DURATION = 0.8f;
  static constexpr int PLATFORM_SHAKE_LOOPS_DEFAULT = 1;
  static constexpr int MIN_BREAK_LOOP_COUNT_WITH_ANIMAL = 3;
  // Half a unit above MIN_PLATFORM_POSITION, -3 against -3.5, so a sinking cloud passes this
  // height first.
  static constexpr float ABOUT_TO_COLLAPSE_HEIGHT = -3;

  // The shakes of a cloud with a creature: fewer the higher in the climb it came, and -1 for ever.
  static int ShakeLoopsCount(int loops, int maxCameraHeight, int spawnHeight);

  void Init(Ref<MergeAnimationsData> animations, Ref<Camera> camera, int collapseLoops, int maxCameraHeight);
  void Spawn(PlatformState startState, float height, int cameraHeight);
  void SetPlatformSpritesAndGradient(const PlatformColor& color);
  void SetObstacleMaxTapCount(int taps);
  void FadeInShadow(float alpha);
  void MovePositionY(float delta, float duration);
  void SpawnNewEgg(AnimalTypes kind, int level);
  void SpawnAnimal(AnimalTypes kind, int level);
  void SpawnAnimalWithEntranceAnimation(AnimalTypes kind, int level);
  // The callback is empty by default, and calling an empty std::function throws, so it has to be
  // tested before use.
  void DespawnAnimal(PlatformState newState, std::function<void()> onComplete = {});
  void SetAnimalSkin(AnimalTypes kind);
  void ShowAnimalHint(bool shown, const Asset<Sprite>& sprite);
  void TryEndAnimalDrag();
  void PlayParticles();
  void SetColliderEnabled(bool enabled);
  // Appends without looking for duplicates, so adding the same cloud twice lists it twice. Call
  // ClearNeighbours before building the list afresh.
  void AddNeighbour(Ref<MergePlatform> platform) { neighbours.push_back(platform); }
  void ClearNeighbours() { neighbours.clear(); }
  void ResetAnimalTypeAndLevel();
  void TakeCoin();
  void HideCoin();
  void BreakObstacle();
  void HideObstacle();
  void StartAnimalJumpToPowerUpSequence();
  void PlayPowerUpUseAnimation();
  void MoveAnimalToInitialPosition(Vec3 start, std::function<void()> onComplete);
  void StartCollapse();
  void PauseCollapsing();
  void ResumeCollapsing();
  void StopCollapsing();
  // The controller passes false when it breaks clouds while UpdateGameState is already settling a
  // loss, so that the removal does not ask for another update.
  void DestroyPlatform(bool updateGameState);
  void SpawnGift(const Asset<Template>& giftbox, std::function<void()> onClick);
  // Assigns the value without raising OnStateChange; a caller whose listeners must hear of the
  // change has to raise it separately.
  void SetState(PlatformState value) { state = value; }

  PlatformState State() const { return state; }
  bool IsCollapsing() const { return isCollapsing; }
  bool IsMoving() const { return isMoving; }
  bool HasEgg() const { return state == PlatformState::EggSpawned; }
  bool HasAdultAnimal() const { return state == PlatformState::AnimalSpawned; }
  // True for an egg too, in spite of the name. Where a hatched creature is required, ask
  // HasAdultAnimal.
  bool IsAnimalSpawned() const { return HasEgg() || HasAdultAnimal(); }
  bool IsAboutToCollapse() const;
  // The Empty state alone is not enough, because an empty cloud that is collapsing or about to
  // would take a newcomer down with it. Whether the cloud is active is not tested, so callers that
  // want a resting one from the pool add that check themselves.
  bool HasEmptySpot() const { return state == PlatformState::Empty && !isCollapsing && !IsAboutToCollapse(); }
  bool IsPoweredUpOrBlocked() const;
  bool HasFreeSpaceAround() const;
  bool HasGiftBox() const { return static_cast<bool>(giftbox); }
  // Hands out the creature object whatever the state, so its presence does not mean that a
  // creature is on show. The controller reads its merge level even after the cloud has turned
  // Empty or Destroyed, so a despawn must not clear the level before that.
  MergeAnimal& Animal() const { return *animal; }
  MergeEgg& Egg() const { return *egg; }
  MergeObstacle& Obstacle() const { return *obstacle; }
  MergeCoin& Coin() const { return *coin; }
  MergePowerUp& PowerUp() const { return *powerUp; }
  // Null until a gift has been spawned here; HasGiftBox tells.
  Ref<MergeGiftbox> Giftbox() const { return giftbox; }
  float InitialYPosition() const { return initialYPosition; }
  // The controller uses this spot, not the current transform, as the target of its tutorial hints
  // for a newly called cloud, which may still be flying in.
  Vec3 MovePosition() const { return movePosition; }
  // Where it rests in the pool; its x is its column's, also while it flies in from wider out.
  Vec3 InitialPosition() const { return initialPosition; }
  const std::vector<Ref<MergePlatform>>& Neighbours() const { return neighbours; }
  PlatformColors Color() const { return currentColor; }
  Ref<Collider2D> PlatformCollider() const { return platformCollider; }

  Event<> OnStateChange;
  Event<Ref<MergePlatform>, Ref<MergePlatform>> OnPlatformSwap;
  Event<Ref<MergeAnimal>, bool> OnShowHint;
  Event<int, Vec3> OnCoinsCollect;
  Event<Ref<MergePlatform>, Ref<MergeAnimal>> OnAnimalMerge;
  Event<int, Vec3> OnAnimalSpawnFromEgg;
  Event<Ref<MergePlatform>> OnMoveAnimalToPowerUp;

 private:
  void OnDestroy() override;
  void OnEggHatch();
  void HandleAnimalEvents(bool handle);
  bool TryDespawnAnimalOnRelease();
  void TryDestroyPlatformOnAnimalDespawn();
  void PlayBreakPartsAnimation(float pace);
  void Fall(bool updateGameState);
  void OnPlatformDestroyed();
  void ResetReferences();
  void Hide();
  void CancelTweens();
  void SetPausedTweens(bool paused);
  int GetShakeLoopsCountOnCollapse() const;
  void EnableColliderIfFree();

  Ref<MergeEgg> egg;
  Ref<MergeAnimal> animal;
  Ref<MergeObstacle> obstacle;
  Ref<MergeCoin> coin;
  Ref<MergePowerUp> powerUp;
  Ref<GameObject> partsParent;
  std::vector<Ref<SpriteRenderer>> breakingParts;
  Ref<MergeObjectParticles> cloudParticles;
  Ref<MergeObjectParticles> mergeParticles;
  Ref<ParticleSystem> trailParticles;
  Ref<Collider2D> platformCollider;
  Ref<GameObject> pivot;
  Ref<GameObject> animalParent;
  Ref<SpriteRenderer> cloudRenderer;
  Ref<SpriteRenderer> platformStarRenderer;
  Ref<SpriteRenderer> shadowRenderer;
  Ref<SpriteRenderer> winnerCloud;
  Ref<GameObject> giftPlace;
  // Not the y of initialPosition: this one is a designer value that defaults to -3.5, while that
  // vector starts at zero and is filled at run time.
  float initialYPosition = -3.5f;
  Vec3 starScaleOnGiftboxSpawn{1.05f};

  Vec3 initialPosition{0};
  Vec3 movePosition{0};
  std::vector<Ref<MergePlatform>> neighbours;
  std::vector<Vec3> breakingPartsInitPos;
  Ref<MergeAnimationsData> mergeAnimations;
  Ref<Camera> gameCamera;
  Ref<MergeGiftbox> giftbox;
  // Kept as a member so that a pause or a cancel can reach the animation while it runs.
  Tween collapseAnimationTween;
  RoutineHandle delayedTrailHideTween;
  int breakingPlatformLoops = 0;
  int maxCameraHeight = 1;
  int spawnHeight = 0;
  bool isMoving = false;
  bool isColliderEnabled = true;
  bool isAnimalDraggedAfterCollapse = false;
  bool isCollapsing = false;
  PlatformState state = PlatformState::Empty;
  PlatformState stateBeforeCollapse = PlatformState::Empty;
  PlatformColors currentColor = PlatformColors::Pink;
  DESIGNER_FIELDS(MergePlatform, Component, egg, animal, obstacle, coin, powerUp, partsParent, breakingParts,
                  cloudParticles, mergeParticles, trailParticles, platformCollider, pivot, animalParent, cloudRenderer,
                  platformStarRenderer, shadowRenderer, winnerCloud, giftPlace, initialYPosition,
                  starScaleOnGiftboxSpawn)
  SHOWN_STATE(state, isCollapsing, isMoving, movePosition)
};

}  // namespace MiniGames::Merge
