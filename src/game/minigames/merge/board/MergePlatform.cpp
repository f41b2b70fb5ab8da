/*
 * Runs one cloud through its life: fly-in, sinking, shaking, fall and a hidden rest from which
 * Spawn can start it again. The state field says what the cloud carries; taps and hatching reach
 * it through events that Init hooks up, so Init comes before Spawn. StartCollapse shakes the
 * pivot, the end of the shake calls DestroyPlatform, and the fall ends in ResetReferences, which
 * clears the contents. A creature held during the fall puts off that last step until it is let go
 * or despawned.
 */
#include "game/minigames/merge/board/MergePlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundController.h"

namespace MiniGames::Merge {

REGISTER(MergePlatform)

namespace {

MergeGameSoundsManager& Sounds() { return MergeGameSoundsManager::Instance(); }

constexpr float FLY_IN_DEPTH = -14;
constexpr float FLY_IN_SPREAD = 1.25f;
constexpr float FALL_TIME = 1.3f;
constexpr float PIECE_FALL_TIME = 1;
constexpr float PIECE_PACE = 0.3f;
constexpr float DESPAWN_PIECE_PACE = 0.4f;
constexpr float SHAKE_HALF_TIME = 0.5f;

}  // namespace

// With loops = 10 and maxCameraHeight = 40 the step is 40 / 8 = 5. A cloud from height 12 gets 12
// / 5 = 2.4, rounded to 2, so 10 - 2 = 8 shakes; one from height 40 would get 2 and is raised to
// the minimum of 3.
int MergePlatform::ShakeLoopsCount(int loops, int maxCameraHeight, int spawnHeight) {
  if (loops < 1) return -1;
  const int step = loops == 2 ? 0 : maxCameraHeight / (loops - 2);
  // Loops of 2, or a climb lower than the loops less 2, would divide by nothing.
  if (step <= 0) return std::max(loops, MIN_BREAK_LOOP_COUNT_WITH_ANIMAL);
  // In the default rounding mode a half goes to the even number: 2.5 gives 2 and 3.5 gives 4.
  const int r = static_cast<int>(std::nearbyint(static_cast<float>(spawnHeight) / static_cast<float>(step)));
  return std::max(loops - r, MIN_BREAK_LOOP_COUNT_WITH_ANIMAL);
}

// Call this while the cloud and its pieces are at rest, because the places read here are the ones
// that later resets go back to.
void MergePlatform::Init(Ref<MergeAnimationsData> animations, Ref<Camera> camera, int collapseLoops, int maxHeight) {
  mergeAnimations = animations;
  gameCamera = camera;
  breakingPlatformLoops = collapseLoops;
  maxCameraHeight = maxHeight;
  initialPosition = Object().Position();
  const Vec3 local = Object().LocalPosition();
  movePosition = {local.x, initialYPosition, local.z};
  breakingPartsInitPos.clear();
  for (const Ref<SpriteRenderer>& part : breakingParts) breakingPartsInitPos.push_back(part->Object().LocalPosition());
  obstacle->SetCandyPartsInitPositions();
  obstacle->OnObstacleBreak.Add(this, &MergePlatform::BreakObstacle);
  coin->OnCoinTap.Add(this, &MergePlatform::TakeCoin);
  powerUp->OnPowerUpTap.Add(this, &MergePlatform::StartAnimalJumpToPowerUpSequence);
  egg->OnHatch.Add(this, &MergePlatform::OnEggHatch);
}

void MergePlatform::OnDestroy() { delayedTrailHideTween.Stop(); }

// A tapped power-up calls the creature over.
void MergePlatform::StartAnimalJumpToPowerUpSequence() { OnMoveAnimalToPowerUp.Raise(Ref(this)); }

bool MergePlatform::IsAboutToCollapse() const { return Object().Position().y <= ABOUT_TO_COLLAPSE_HEIGHT; }

// A cloud that is collapsing or has sunk too low no longer counts, whatever it carries.
bool MergePlatform::IsPoweredUpOrBlocked() const {
  return !isCollapsing && !IsAboutToCollapse() &&
         (state == PlatformState::Blocked || state == PlatformState::CoinSpawned || state == PlatformState::PoweredUp);
}

// Null, hidden and collapsing neighbours count as free space. One busy neighbour still leaves
// room, two do not, and a cloud without neighbours is free.
bool MergePlatform::HasFreeSpaceAround() const {
  const auto busy = std::ranges::count_if(neighbours, [](const Ref<MergePlatform>& other) {
    return other && other->Object().IsActiveSelf() && !other->IsCollapsing();
  });
  return busy < 2;
}

// Covers the fly-in, sinking and fall on the cloud and the shake on the pivot. The breaking pieces
// have tweens of their own, which callers must cancel separately.
void MergePlatform::CancelTweens() {
  Tween::CancelAll(Object());
  Tween::CancelAll(pivot);
}

// Starts a new life from below the screen. Old tweens are cancelled before anything is placed, or
// they would go on moving the cloud.
void MergePlatform::Spawn(PlatformState startState, float height, int cameraHeight) {
  Object().SetActive(true);
  CancelTweens();
  pivot->SetLocalPosition(Vec3(0));
  SetColliderEnabled(false);
  // The collider is off but the flag says it may be used, so that the cases below and
  // EnableColliderIfFree can turn it on.
  isColliderEnabled = true;
  cloudRenderer->Object().SetActive(true);
  partsParent->SetActive(false);
  isCollapsing = false;
  isMoving = true;
  spawnHeight = cameraHeight;
  trailParticles->Object().SetActive(true);
  trailParticles->Play();
  // A height of -4 is replaced by initialYPosition, while 2.4 is cut to 1.5 in the next step.
  if (height <= MIN_PLATFORM_POSITION) height = initialYPosition;
  const Vec3 local = Object().LocalPosition();
  movePosition = {initialPosition.x, std::min(height, PLATFORM_SPAWN_Y_POS_BOUNDS), local.z};
  // The start lies further out than the column: a cloud whose x is 2 starts at 2.5 and drifts in
  // while it rises.
  Object().SetLocalPosition({FLY_IN_SPREAD * initialPosition.x, FLY_IN_DEPTH, local.z});
  Tween::MoveLocal(Object(), movePosition, 1).Ease(EaseType::easeOutQuart).OnComplete(this, [this] {
    // Until this point MovePositionY ignores the cloud, so sinking can't fight the fly-in.
    isMoving = false;
    // The trail lingers for a moment after arrival. The handle is kept so that OnDestroy can stop
    // the wait.
    delayedTrailHideTween = CallAfter(TRAIL_PARTICLES_FADEOUT_DURATION, [this] {
      trailParticles->Stop();
      trailParticles->Object().SetActive(false);
    });
  });

  state = startState;
  switch (startState) {
    // The cloud's own collider stays off under an obstacle until BreakObstacle or HideObstacle
    // frees it.
    case PlatformState::Blocked: obstacle->Spawn(); break;
    case PlatformState::CoinSpawned:
      coin->Object().SetActive(true);
      coin->Collider()->SetEnabled(true);
      if (isColliderEnabled) SetColliderEnabled(true);
      break;
    case PlatformState::PoweredUp:
      powerUp->Spawn();
      if (isColliderEnabled) SetColliderEnabled(true);
      Sounds().PlayMergeSoundCustomPitch(MergeGameSounds::PowerUpAppear, 1, 0.7f, false, 0);
      break;
    default: break;
  }
  Sounds().PlayMergeSoundOnce(MergeGameSounds::PlatformFlyIn, 0.8f, 0, 0);
}

void MergePlatform::SetPlatformSpritesAndGradient(const PlatformColor& color) {
  currentColor = color.Color();
  platformStarRenderer->SetSprite(color.PlatformSprite());
  obstacle->SetObstacleSprites(color.obstacleSprites);
  obstacle->SetParticlesGradient(color.particlesGradient);
}

void MergePlatform::SetObstacleMaxTapCount(int taps) { obstacle->SetCollapseThreshold(taps); }

// Fades in over a second but goes out at once. A call with nearly the alpha already shown returns
// early and leaves a running fade alone.
void MergePlatform::FadeInShadow(float alpha) {
  shadowRenderer->Object().SetActive(alpha > 0);
  const ::Color now = shadowRenderer->GetColor();
  if (std::abs(now.a - alpha) <= 0.01f) return;
  Tween::CancelAll(shadowRenderer->Object());
  if (alpha > 0) {
    Tween::Alpha(shadowRenderer, alpha, 1);
  } else {
    shadowRenderer->SetColor(Color::WHITE.WithAlpha(0));
  }
}

void MergePlatform::MovePositionY(float delta, float duration) {
  if (isCollapsing || isMoving) return;
  const Vec3 local = Object().LocalPosition();
  // Counts from where the cloud is now, not from its last target: at y = 1 a delta of -1.5 leads
  // to -0.5. The target is kept because StopCollapsing puts the cloud back at that height.
  movePosition = {initialPosition.x, local.y + delta, local.z};
  Tween::MoveLocalY(Object(), movePosition.y, duration);
}

// Stores the wish as well as applying it. Methods that switch platformCollider directly leave the
// flag alone, so EnableColliderIfFree can later restore what was wished.
void MergePlatform::SetColliderEnabled(bool enabled) {
  isColliderEnabled = enabled;
  platformCollider->SetEnabled(enabled);
}

void MergePlatform::EnableColliderIfFree() { platformCollider->SetEnabled(!isCollapsing && isColliderEnabled); }

void MergePlatform::SpawnNewEgg(AnimalTypes kind, int level) {
  state = PlatformState::EggSpawned;
  egg->Spawn(kind, level);
  egg->PlayParticles();
  platformCollider->SetEnabled(false);
}

// Old handlers are removed first even when hooking up, so that repeated spawns don't make one
// merge or swap report twice. The handlers pass the creature's events on with this cloud as the
// first argument where the receiver needs to know it.
void MergePlatform::HandleAnimalEvents(bool handle) {
  animal->OnAnimalMerge.Remove(this);
  animal->OnPlatformSlotChange.Remove(this);
  animal->OnShowHint.Remove(this);
  animal->OnAnimalRelease = nullptr;
  if (!handle) return;
  animal->OnAnimalMerge.Add(this, [this](Ref<MergeAnimal> other) { OnAnimalMerge.Raise(Ref(this), other); });
  animal->OnPlatformSlotChange.Add(this, [this](Ref<MergePlatform> other) { OnPlatformSwap.Raise(Ref(this), other); });
  animal->OnShowHint.Add(this, [this](Ref<MergeAnimal> shown, bool isShown) { OnShowHint.Raise(shown, isShown); });
  // The answer tells the creature whether the cloud has taken charge of it on release.
  animal->OnAnimalRelease = [this] { return TryDespawnAnimalOnRelease(); };
}

void MergePlatform::SpawnAnimal(AnimalTypes kind, int level) {
  state = PlatformState::AnimalSpawned;
  animal->Spawn(kind, level);
  HandleAnimalEvents(true);
  platformCollider->SetEnabled(false);
}

void MergePlatform::SpawnAnimalWithEntranceAnimation(AnimalTypes kind, int level) {
  SpawnAnimal(kind, level);
  animal->PlayMovementAnimation(mergeAnimations->RandomEntranceAnimation());
  mergeParticles->PlayParticles(true);
}

// The creature takes over the egg's kind and level. Both events come last, so listeners already
// find the cloud in the AnimalSpawned state and the egg hidden.
void MergePlatform::OnEggHatch() {
  const AnimalTypes kind = egg->AnimalType();
  const int level = egg->MergeLevel();
  SpawnAnimal(kind, level);
  animal->PlayMovementAnimation(mergeAnimations->RandomEntranceAnimation());
  egg->Object().SetActive(false);
  mergeParticles->PlayParticles(true);
  OnAnimalSpawnFromEgg.Raise(level, animal->Object().Position());
  OnStateChange.Raise();
}

// With Destroyed the creature plays its fall and onComplete is handed on to it. With another state
// it vanishes at once, the cloud becomes Empty and onComplete is not used.
void MergePlatform::DespawnAnimal(PlatformState newState, std::function<void()> onComplete) {
  // Unhooked first, so that nothing the creature does on its way out reaches the cloud.
  HandleAnimalEvents(false);
  if (newState == PlatformState::Destroyed) {
    animal->CollapseWithPlatform(mergeAnimations->FallAnimation(), isAnimalDraggedAfterCollapse, std::move(onComplete));
  } else {
    Tween::CancelAll(animal->Object());
    animal->Object().SetActive(false);
    ResetAnimalTypeAndLevel();
    state = PlatformState::Empty;
    // Must follow the change to Empty, since DestroyPlatform reads the state to decide what to
    // take down.
    TryDestroyPlatformOnAnimalDespawn();
  }
  EnableColliderIfFree();
}

// Handles a creature that leaves a cloud already collapsing. If it was held until the fall was
// over, only the reset is left to do; otherwise the empty cloud falls now, without reporting a
// state change.
void MergePlatform::TryDestroyPlatformOnAnimalDespawn() {
  if (!isCollapsing) return;
  if (isAnimalDraggedAfterCollapse && !collapseAnimationTween.IsRunning()) return ResetReferences();
  DestroyPlatform(false);
  // A pace of 0.4 puts 0.4 * 0.3 = 0.12 s between the pieces, much quicker than during a shake.
  PlayBreakPartsAnimation(DESPAWN_PIECE_PACE);
}

void MergePlatform::SetAnimalSkin(AnimalTypes kind) {
  animal->SetAnimalType(kind);
  animal->SetSkin(kind);
}

void MergePlatform::ShowAnimalHint(bool shown, const Asset<Sprite>& sprite) { animal->ShowHint(shown, sprite); }

void MergePlatform::TryEndAnimalDrag() { animal->TryEndDrag(); }

void MergePlatform::PlayParticles() { mergeParticles->PlayParticles(true); }

// Egg and creature are cleared together, because the egg keeps its kind and level after hatching.
void MergePlatform::ResetAnimalTypeAndLevel() {
  egg->SetAnimalType(AnimalTypes::None);
  egg->ResetMergeLevel();
  animal->SetAnimalType(AnimalTypes::None);
  animal->ResetMergeLevel();
}

void MergePlatform::TakeCoin() {
  OnCoinsCollect.Raise(1, coin->Object().Position());
  HideCoin();
}

void MergePlatform::HideCoin() {
  coin->Object().SetActive(false);
  state = PlatformState::Empty;
}

// The reward is paid and the cloud is free at once, while the sweet is still falling apart; it
// hides itself when done.
void MergePlatform::BreakObstacle() {
  obstacle->Collider()->SetEnabled(false);
  OnCoinsCollect.Raise(2, obstacle->Object().Position());
  state = PlatformState::Empty;
  EnableColliderIfFree();
}

// Clears the sweet without paying for it.
void MergePlatform::HideObstacle() {
  obstacle->Hide();
  state = PlatformState::Empty;
  EnableColliderIfFree();
}

void MergePlatform::PlayPowerUpUseAnimation() {
  if (!powerUp->IsPowerUpUsed) {
    // While this is set the power-up ignores taps; it is cleared when the effect ends or the cloud
    // is reset.
    powerUp->IsPowerUpUsed = true;
  }
  powerUp->PlayUseAnimation();
  mergeParticles->PlayParticles(true);
  Sounds().PlayMergeSoundCustomPitch(MergeGameSounds::PowerUpUse, 1, 0.6f, false, 0);
}

void MergePlatform::MoveAnimalToInitialPosition(Vec3 start, std::function<void()> onComplete) {
  // Blocks further taps on the power-up while the creature is jumping.
  powerUp->IsPowerUpUsed = true;
  animal->JumpToInitialPosition(start, std::move(onComplete));
}

int MergePlatform::GetShakeLoopsCountOnCollapse() const {
  return ShakeLoopsCount(breakingPlatformLoops, maxCameraHeight, spawnHeight);
}

// An empty cloud shakes briefly and falls. One with a grown creature warns the player, lets the
// creature be dragged away and shakes longer, which gives time to save it.
void MergePlatform::StartCollapse() {
  if (isCollapsing) return;
  int shakes = PLATFORM_SHAKE_LOOPS_DEFAULT;
  if (HasAdultAnimal()) {
    animal->SetDraggable(true);
    animal->PlaySadAnimation();
    animal->ShowCollapseHint(true);
    Sounds().PlayMergeSoundOnce(MergeGameSounds::InDanger, 0.8f, 1, 0);
    shakes = GetShakeLoopsCountOnCollapse();
  }
  platformCollider->SetEnabled(false);
  // The shake moves the pivot and not the cloud itself, so the height used by other checks stays
  // steady.
  Tween::CancelAll(pivot);
  pivot->SetLocalPosition(Vec3(0));
  const Tween shake = Tween::MoveLocalY(pivot, -PLATFORM_SHAKE_IMPACT, SHAKE_HALF_TIME)
                          .Ease(EaseType::easeOutBounce)
                          .PingPong(shakes < 0 ? Tween::FOREVER : shakes);
  // The creature is looked up when the shake ends, not when it starts, since it may have left by
  // then. A negative count shakes for ever, and the fall then needs another call to
  // DestroyPlatform.
  if (shakes >= 0) shake.OnComplete(this, [this] { DestroyPlatform(HasAdultAnimal()); });
  // The count doubles as the pace: with 3 shakes the pieces drop 0.9 s apart, with 1 they drop 0.3
  // s apart.
  PlayBreakPartsAnimation(static_cast<float>(shakes));
  isCollapsing = true;
  isMoving = false;
}

void MergePlatform::PlayBreakPartsAnimation(float pace) {
  // An endless shake drops no pieces, so the whole cloud stays visible.
  if (pace < 0) return;
  partsParent->SetActive(true);
  // The separate pieces take the place of the whole cloud picture.
  cloudRenderer->Object().SetActive(false);
  for (size_t i = 0; i < breakingParts.size(); ++i) {
    GameObject& part = breakingParts[i]->Object();
    Tween::CancelAll(part);
    Tween::MoveLocalY(part, PLATFORM_COLLAPSE_POSITION, PIECE_FALL_TIME)
        .Ease(EaseType::easeInQuad)
        .Delay(pace * PIECE_PACE * static_cast<float>(i))
        .OnStart(this, [this] {
          cloudParticles->PlayParticles(true);
          SoundController::Instance().PlayMinigameSpatialSoundOnce(
              MinigameSounds::GroundBreak, {.volume = 0.75f, .positionX = Object().Position().x});
        });
  }
}

void MergePlatform::SetPausedTweens(bool paused) {
  Tween::SetAllPaused(Object(), paused);
  Tween::SetAllPaused(pivot, paused);
  for (const Ref<SpriteRenderer>& part : breakingParts) Tween::SetAllPaused(part->Object(), paused);
}

void MergePlatform::PauseCollapsing() { SetPausedTweens(true); }
void MergePlatform::ResumeCollapsing() { SetPausedTweens(false); }

// Undoes a collapse that has not finished. The tweens of the pieces must be cancelled before the
// pieces are put back, or they would carry on falling.
void MergePlatform::StopCollapsing() {
  if (HasAdultAnimal()) animal->ShowCollapseHint(false);
  for (const Ref<SpriteRenderer>& part : breakingParts) Tween::CancelAll(part->Object());
  CancelTweens();
  pivot->SetLocalPosition(Vec3(0));
  for (size_t i = 0; i < breakingParts.size() && i < breakingPartsInitPos.size(); ++i)
    breakingParts[i]->Object().SetLocalPosition(breakingPartsInitPos[i]);
  partsParent->SetActive(false);
  cloudRenderer->Object().SetActive(true);
  // From here on a late call to DestroyPlatform returns at once.
  isCollapsing = false;
  // It stays where it is now.
  Object().SetLocalPosition({Object().LocalPosition().x, movePosition.y, Object().LocalPosition().z});
}

// Unhooks the contents and starts the fall. updateGameState decides whether OnStateChange is
// raised when the fall is over.
void MergePlatform::DestroyPlatform(bool updateGameState) {
  if (!isCollapsing) return;
  // Remembered because the state is about to become Destroyed and ResetReferences must still know
  // what to clear. A second call keeps the first answer.
  if (state != PlatformState::Destroyed) stateBeforeCollapse = state;
  CancelTweens();
  switch (state) {
    case PlatformState::EggSpawned: egg->OnHatch.Remove(this); break;
    case PlatformState::Blocked: obstacle->OnObstacleBreak.Remove(this); break;
    case PlatformState::CoinSpawned: coin->OnCoinTap.Remove(this); break;
    case PlatformState::PoweredUp: powerUp->OnPowerUpTap.Remove(this); break;
    case PlatformState::AnimalSpawned:
      if (animal->IsBeingDragged() && updateGameState) {
        // The child still holds it: it stays under the finger, and its fate is decided where it is let go.
        animal->Object().SetParent(Object().Parent(), Keep::WorldPose);
        // The state stays AnimalSpawned here, and together with this flag that makes the end of
        // the fall wait for the release.
        isAnimalDraggedAfterCollapse = true;
        Fall(updateGameState);
        return;
      }
      DespawnAnimal(PlatformState::Destroyed);
      break;
    default: break;
  }
  state = PlatformState::Destroyed;
  Fall(updateGameState);
}

void MergePlatform::Fall(bool updateGameState) {
  cloudParticles->PlayParticles(true);
  // Kept so that TryDestroyPlatformOnAnimalDespawn can tell whether the cloud is still falling.
  collapseAnimationTween = Tween::MoveLocalY(Object(), PLATFORM_COLLAPSE_POSITION, FALL_TIME)
                               .Ease(EaseType::easeInQuad)
                               .OnComplete(this, [this, updateGameState] {
                                 // Checked at the end of the fall: a creature let go in the
                                 // meantime has changed the state to Destroyed, and the reset goes
                                 // ahead.
                                 if (isAnimalDraggedAfterCollapse && state == PlatformState::AnimalSpawned) return;
                                 if (updateGameState) {
                                   OnPlatformDestroyed();
                                 } else {
                                   ResetReferences();
                                 }
                               });
}

void MergePlatform::OnPlatformDestroyed() {
  // Comes before the reset, so listeners run while the cloud still counts as collapsing.
  OnStateChange.Raise();
  ResetReferences();
}

// Returns true only when the cloud has dropped away from under a held creature. The creature then
// falls too, and the cloud is reset when that animation completes.
bool MergePlatform::TryDespawnAnimalOnRelease() {
  if (!isCollapsing || !isAnimalDraggedAfterCollapse) return false;
  // The cloud may be gone when the animation ends, so the callback holds a Ref and tests it.
  DespawnAnimal(PlatformState::Destroyed, [self = Ref(this)] {
    if (self) self->OnPlatformDestroyed();
  });
  state = PlatformState::Destroyed;
  return true;
}

// Returns the cloud and its pieces to their places from Init, ready for another Spawn. The
// contents are left to the caller.
void MergePlatform::Hide() {
  CancelTweens();
  pivot->SetLocalPosition(Vec3(0));
  platformCollider->SetEnabled(false);
  Object().SetPosition(initialPosition);
  partsParent->SetActive(false);
  for (size_t i = 0; i < breakingParts.size() && i < breakingPartsInitPos.size(); ++i) {
    Tween::CancelAll(breakingParts[i]->Object());
    breakingParts[i]->Object().SetLocalPosition(breakingPartsInitPos[i]);
  }
  Object().SetActive(false);
}

// Ends a collapse and empties the cloud. Since isCollapsing is cleared at the end, a repeated call
// finds nothing to do.
void MergePlatform::ResetReferences() {
  if (!isCollapsing) return;
  Hide();
  // The current state can't be used here, as it is normally Destroyed by now.
  switch (stateBeforeCollapse) {
    case PlatformState::EggSpawned:
      egg->Object().SetActive(false);
      ResetAnimalTypeAndLevel();
      break;
    case PlatformState::AnimalSpawned:
      Tween::CancelAll(animal->Object());
      animal->Object().SetActive(false);
      ResetAnimalTypeAndLevel();
      break;
    case PlatformState::Blocked: obstacle->Hide(); break;
    case PlatformState::CoinSpawned: coin->Object().SetActive(false); break;
    case PlatformState::PoweredUp: powerUp->ResetReferences(); break;
    default: break;
  }
  if (isAnimalDraggedAfterCollapse) {
    // A held creature was moved out of the cloud in DestroyPlatform and has to return to its own
    // parent before the next life.
    animal->Object().SetParent(animalParent, Keep::LocalPose);
    animal->Object().SetActive(false);
    isAnimalDraggedAfterCollapse = false;
  }
  // What the fall unhooked is hooked again for the cloud's next life.
  egg->OnHatch.Remove(this);
  obstacle->OnObstacleBreak.Remove(this);
  coin->OnCoinTap.Remove(this);
  powerUp->OnPowerUpTap.Remove(this);
  egg->OnHatch.Add(this, &MergePlatform::OnEggHatch);
  obstacle->OnObstacleBreak.Add(this, &MergePlatform::BreakObstacle);
  coin->OnCoinTap.Add(this, &MergePlatform::TakeCoin);
  powerUp->OnPowerUpTap.Add(this, &MergePlatform::StartAnimalJumpToPowerUpSequence);
  state = stateBeforeCollapse = PlatformState::Empty;
  isCollapsing = false;
}

// Puts the winner's gift on the cloud. The Blocked state keeps HasEmptySpot false, so the place is
// not offered to anything else.
void MergePlatform::SpawnGift(const Asset<Template>& template_, std::function<void()> onClick) {
  state = PlatformState::Blocked;
  animal->PlayWinAnimation(winnerCloud->Object(), mergeAnimations->RandomMergeAnimation());
  giftbox = Instantiate<MergeGiftbox>(template_, {.parent = giftPlace});
  giftbox->InitAnimal(AnimalTypes::Ladybug);
  giftbox->Spawn(std::move(onClick), mergeAnimations->FallAnimation());
  winnerCloud->Object().SetActive(true);
  // The fade starts from the current alpha, so the winner's cloud is made clear first.
  winnerCloud->SetColor(winnerCloud->GetColor().WithAlpha(0));
  Tween::Alpha(winnerCloud, 1, 1);
  Tween::Scale(platformStarRenderer->Object(), starScaleOnGiftboxSpawn, 0.6f)
      .Ease(EaseType::easeOutBounce)
      .Delay(1.58f)
      .PingPong(1)
      .OnStart(this, [this] {
        mergeParticles->PlayParticles(true);
        SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen, {.volume = 0.6f});
      });
  // The light of a power-up may still be playing and would shine over the gift.
  powerUp->HideMergeLight();
  platformCollider->SetEnabled(false);
}

// A colour.

bool PlatformColor::HasReachedHeightLimit(int cameraHeight) const {
  // Bands before startIndex are used up and are skipped. The end itself is not yet past: with a
  // band of 10 to 20, height 20 gives false and 21 gives true.
  for (size_t i = startIndex; i < heightRanges.size(); ++i) {
    if (heightRanges[i].y < static_cast<float>(cameraHeight)) return true;
  }
  return false;
}

bool PlatformColor::IsCameraHeightInRange(int cameraHeight) const {
  const float h = static_cast<float>(cameraHeight);
  for (size_t i = startIndex; i < heightRanges.size(); ++i) {
    // The start belongs to the band and the end does not, so bands of 0 to 10 and 10 to 20 never
    // both claim height 10.
    if (heightRanges[i].x <= h && h < heightRanges[i].y) return true;
  }
  return false;
}

}  // namespace MiniGames::Merge
