/*
 * Declares the clouds of the tower and the colours they take on at different heights. A cloud owns
 * no game rules beyond its own life: its owner calls Init once, then Spawn, moves it with
 * MovePositionY and starts the collapse, while merges, swaps, coins and hatching go back out
 * through events. The state says what the cloud carries, and isCollapsing and isMoving are kept
 * beside it, because a cloud can shake or fly with any content. After a collapse the same object
 * is hidden and can be spawned again.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/animation/Tween.h"
#include "engine/base/Event.h"
#include "engine/render/sprites/Sprite.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/merge/MergeGameData.h"
#include "game/minigames/merge/board/MergeAnimal.h"
#include "game/minigames/merge/board/MergeCoin.h"
#include "game/minigames/merge/board/MergeEgg.h"
#include "game/minigames/merge/board/MergeGiftbox.h"
#include "game/minigames/merge/board/MergeObstacle.h"
#include "game/minigames/merge/board/MergePowerUp.h"

class Camera;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Template;

namespace MiniGames::Merge {

// One colour of the tower: its star and sweets, and the heights of the climb at which it is used.
struct PlatformColor {
  PlatformColors platformColor = PlatformColors::Pink;
  // x is the first height of a band, y the height at which it ends.
  std::vector<Vec2> heightRanges;
  Gradient particlesGradient;
  Asset<Sprite> platformSprite;
  std::vector<Asset<Sprite>> obstacleSprites;
  // Changes during play and is not among the recorded fields below. ResetStartIndex makes all
  // bands count again.
  int startIndex = 0;  // the first band still to be used
  RECORD_FIELDS(platformColor, heightRanges, particlesGradient, platformSprite, obstacleSprites)

  PlatformColors Color() const { return platformColor; }
  const Asset<Sprite>& PlatformSprite() const { return platformSprite; }
  bool HasReachedHeightLimit(int cameraHeight) const;
  bool IsCameraHeightInRange(int cameraHeight) const;
  void IncreaseStartIndex() { ++startIndex; }
  void ResetStartIndex() { startIndex = 0; }
};

// One cloud of the tower. It carries one thing at a time, flies in from below, sinks as the tower rises, and shakes
// and breaks apart when it sinks too low.
class MergePlatform : public Component {
 public:
  // Spawn treats a height at or below this as not given and uses initialYPosition.
  static constexpr float MIN_PLATFORM_POSITION = -3.5f;
  // The highest resting place that Spawn accepts.
  static constexpr float PLATFORM_SPAWN_Y_POS_BOUNDS = 1.5f;
  static constexpr float PLATFORM_SHAKE_IMPACT = 0.34f;
  // Local y at which both the falling cloud and its loose pieces end.
  static constexpr float PLATFORM_COLLAPSE_POSITION = -9;
  static constexpr float TRAIL_PARTICLES_FADEOUT_DURATION = 0.8f;
  static constexpr int PLATFORM_SHAKE_LOOPS_DEFAULT = 1;
  // Leaves the player some time to drag the creature away, however high the climb.
  static constexpr int MIN_BREAK_LOOP_COUNT_WITH_ANIMAL = 3;
  // Compared with the world height. A cloud this low takes nothing new, even before its collapse
  // has started.
  static constexpr float ABOUT_TO_COLLAPSE_HEIGHT = -3;

  // The shakes of a cloud with a creature: fewer the higher in the climb it came, and -1 for ever.
  static int ShakeLoopsCount(int loops, int maxCameraHeight, int spawnHeight);

  // Hooks up the contents and records the rest places, so it must come before the first Spawn.
  void Init(Ref<MergeAnimationsData> animations, Ref<Camera> camera, int collapseLoops, int maxCameraHeight);
  void Spawn(PlatformState startState, float height, int cameraHeight);
  void SetPlatformSpritesAndGradient(const PlatformColor& color);
  void SetObstacleMaxTapCount(int taps);
  void FadeInShadow(float alpha);
  void MovePositionY(float delta, float duration);
  void SpawnNewEgg(AnimalTypes kind, int level);
  void SpawnAnimal(AnimalTypes kind, int level);
  void SpawnAnimalWithEntranceAnimation(AnimalTypes kind, int level);
  // onComplete is used only when newState is Destroyed.
  void DespawnAnimal(PlatformState newState, std::function<void()> onComplete = {});
  void SetAnimalSkin(AnimalTypes kind);
  void ShowAnimalHint(bool shown, const Asset<Sprite>& sprite);
  void TryEndAnimalDrag();
  void PlayParticles();
  // Also sets what EnableColliderIfFree restores later.
  void SetColliderEnabled(bool enabled);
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
  // Pausing keeps the progress of the shake and the pieces, while StopCollapsing throws it away
  // and makes the cloud whole again.
  void PauseCollapsing();
  void ResumeCollapsing();
  void StopCollapsing();
  // Has an effect only after StartCollapse.
  void DestroyPlatform(bool updateGameState);
  void SpawnGift(const Asset<Template>& giftbox, std::function<void()> onClick);
  // Changes the field alone: no content is shown or hidden and no event is raised.
  void SetState(PlatformState value) { state = value; }

  PlatformState State() const { return state; }
  bool IsCollapsing() const { return isCollapsing; }
  bool IsMoving() const { return isMoving; }
  bool HasEgg() const { return state == PlatformState::EggSpawned; }
  bool HasAdultAnimal() const { return state == PlatformState::AnimalSpawned; }
  // Counts eggs as well; use HasAdultAnimal where only a hatched creature will do.
  bool IsAnimalSpawned() const { return HasEgg() || HasAdultAnimal(); }
  bool IsAboutToCollapse() const;
  bool HasEmptySpot() const { return state == PlatformState::Empty && !isCollapsing && !IsAboutToCollapse(); }
  bool IsPoweredUpOrBlocked() const;
  bool HasFreeSpaceAround() const;
  // Stays true once SpawnGift has made the box, for as long as the box exists.
  bool HasGiftBox() const { return static_cast<bool>(giftbox); }
  MergeAnimal& Animal() const { return *animal; }
  MergeEgg& Egg() const { return *egg; }
  MergeObstacle& Obstacle() const { return *obstacle; }
  MergeCoin& Coin() const { return *coin; }
  MergePowerUp& PowerUp() const { return *powerUp; }
  Ref<MergeGiftbox> Giftbox() const { return giftbox; }
  float InitialYPosition() const { return initialYPosition; }
  Vec3 MovePosition() const { return movePosition; }
  // Where it rests in the pool; its x is its column's, also while it flies in from wider out.
  Vec3 InitialPosition() const { return initialPosition; }
  const std::vector<Ref<MergePlatform>>& Neighbours() const { return neighbours; }
  PlatformColors Color() const { return currentColor; }
  Ref<Collider2D> PlatformCollider() const { return platformCollider; }

  // The cloud raises this after a hatch and at the end of a reported collapse, not at every change
  // of state.
  Event<> OnStateChange;
  // This cloud comes first, then the one the creature was moved to.
  Event<Ref<MergePlatform>, Ref<MergePlatform>> OnPlatformSwap;
  Event<Ref<MergeAnimal>, bool> OnShowHint;
  // The amount and the place it came from: 1 for a coin, 2 for a broken sweet.
  Event<int, Vec3> OnCoinsCollect;
  Event<Ref<MergePlatform>, Ref<MergeAnimal>> OnAnimalMerge;
  // The creature's level and its position.
  Event<int, Vec3> OnAnimalSpawnFromEgg;
  Event<Ref<MergePlatform>> OnMoveAnimalToPowerUp;

 private:
  void OnDestroy() override;
  void OnEggHatch();
  void HandleAnimalEvents(bool handle);
  // Called by the creature when it is let go; true means that the cloud has dealt with it.
  bool TryDespawnAnimalOnRelease();
  void TryDestroyPlatformOnAnimalDespawn();
  // A larger pace puts more time between the pieces, and a negative one does nothing.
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
  // Where the creature belongs. It leaves this parent only when the cloud falls while it is being
  // held.
  Ref<GameObject> animalParent;
  Ref<SpriteRenderer> cloudRenderer;
  Ref<SpriteRenderer> platformStarRenderer;
  Ref<SpriteRenderer> shadowRenderer;
  Ref<SpriteRenderer> winnerCloud;
  Ref<GameObject> giftPlace;
  float initialYPosition = -3.5f;
  Vec3 starScaleOnGiftboxSpawn{1.05f};

  Vec3 initialPosition{0};
  // The target of the last fly-in or sinking step, which can differ from where the cloud is now.
  Vec3 movePosition{0};
  std::vector<Ref<MergePlatform>> neighbours;
  // In the order of breakingParts.
  std::vector<Vec3> breakingPartsInitPos;
  Ref<MergeAnimationsData> mergeAnimations;
  Ref<Camera> gameCamera;
  Ref<MergeGiftbox> giftbox;
  Tween collapseAnimationTween;
  RoutineHandle delayedTrailHideTween;
  int breakingPlatformLoops = 0;
  int maxCameraHeight = 1;
  // The camera height at Spawn, from which the number of shakes is worked out.
  int spawnHeight = 0;
  bool isMoving = false;
  // Whether the collider may be on, not whether it is on at this moment.
  bool isColliderEnabled = true;
  // Set when the cloud falls away under a held creature, and cleared by ResetReferences.
  bool isAnimalDraggedAfterCollapse = false;
  bool isCollapsing = false;
  PlatformState state = PlatformState::Empty;
  // What the cloud carried when its fall began, so that the reset clears the right content.
  PlatformState stateBeforeCollapse = PlatformState::Empty;
  PlatformColors currentColor = PlatformColors::Pink;
  DESIGNER_FIELDS(MergePlatform, Component, egg, animal, obstacle, coin, powerUp, partsParent, breakingParts,
                  cloudParticles, mergeParticles, trailParticles, platformCollider, pivot, animalParent, cloudRenderer,
                  platformStarRenderer, shadowRenderer, winnerCloud, giftPlace, initialYPosition,
                  starScaleOnGiftboxSpawn)
  SHOWN_STATE(state, isCollapsing, isMoving, movePosition)
};

}  // namespace MiniGames::Merge
