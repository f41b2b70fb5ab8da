/*
 * Gives the things on the merge tower their behaviour: eggs, creatures, obstacles, coins,
 * power-ups, the gift box and the height ranges of a platform colour. Pointer callbacks come in,
 * and results go out as events or passed-in callbacks, so the board's own rules stay with the
 * listeners. The Spawn methods put state back so that an object can be used again. A creature's
 * collider and isDraggingEnabled go off together for jumps, wins and falls, and longer movements
 * are chained through tween completions.
 */
#include "game/minigames/merge/MergeBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/SoundController.h"
#include "game/core/util/MathHelper.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/creatures/animation/SpineAnimationsController.h"
#include "game/skins/AnimalSkinsManager.h"

namespace MiniGames::Merge {

REGISTER(MergeObjectParticles)
REGISTER(PlatformObjectBase)
REGISTER(PlatformAnimalBase)
REGISTER(MergeEgg)
REGISTER(MergeAnimal)
REGISTER(MergeObstacle)
REGISTER(MergeCoin)
REGISTER(MergePowerUp)
REGISTER(MergeGiftbox)

namespace {

MergeGameSoundsManager& Sounds() { return MergeGameSoundsManager::Instance(); }

// How far above the winner's cloud's middle a creature's feet rest.
constexpr float WINNER_CLOUD_STANDING = 0.2f;

}  // namespace

void MergeObjectParticles::PlayParticles(bool forced) {
  // Unforced, a system still playing is left to finish, so quick taps on an egg don't call Play on
  // it again; forced, each one is played regardless.
  for (const Ref<ParticleSystem>& system : particlesSystems) {
    if (!forced && system->IsPlaying()) continue;
    system->Object().SetActive(true);
    system->Play();
  }
}

void PlatformObjectBase::PlayTapParticles() {
  if (!tapParticles) return;
  tapParticles->PlayParticles(true);
  SoundController::Instance().PlayInteractionSound(InteractionSounds::GiftAppear, {.volume = 0.5f});
}

// The egg.

void MergeEgg::Spawn(AnimalTypes kind, int level) {
  tapHatchCount = 1;
  SetAnimalType(kind);
  SetMergeLevel(level);
  skeletonAnimation->LoadSkin(EnumName(kind));
  Skeleton& skeleton = skeletonAnimation->GetSkeleton();
  // Comes before the removals below, because the setup pose would put the attachments back.
  skeleton.SetSlotsToSetupPose();
  // The egg skeleton of the rooms may have a bed; on a cloud it has none.
  for (const char* slot : {EGG_BED_FRONT_ATTACHMENT, EGG_BED_BACK_ATTACHMENT}) {
    if (skeleton.HasSlot(slot)) skeleton.SetSlotAttachment(slot, nullptr);
  }
  // The taps show their cracks in this slot; emptying it makes a reused egg whole again.
  if (skeleton.HasSlot(SKELETON_SLOT_NAME)) skeleton.SetSlotAttachment(SKELETON_SLOT_NAME, nullptr);
  skeletonAnimation->Play("idle", true);
  capsuleCollider->SetEnabled(true);
  Object().SetActive(true);
}

void MergeEgg::PlayParticles() { particles->PlayParticles(true); }

void MergeEgg::OnPointerClick(const PointerEvent&) {
  const float x = Object().Position().x;
  // Taps up to TAP_TO_HATCH_COUNT only crack the shell and the one after hatches: with a count of
  // 3, taps 1 to 3 show pictures 1 to 3 and the fourth raises OnHatch.
  if (tapHatchCount <= TAP_TO_HATCH_COUNT) {
    skeletonAnimation->GetSkeleton().ShowPicture(SKELETON_SLOT_NAME,
                                                 SKELETON_CRACK_ATTACHMENT + std::to_string(tapHatchCount));
    skeletonAnimation->Play("hatch", false);
    particles->PlayParticles(false);
    ++tapHatchCount;
    SoundController::Instance().PlayAnimalSound(AnimalSounds::EggCrack, {.isSpatial = true, .positionX = x});
    return;
  }
  // Off before the event, so that a listener which spawns the egg anew keeps the collider Spawn
  // turned on.
  capsuleCollider->SetEnabled(false);
  OnHatch.Raise();
  Sounds().PlayMergeSoundCustomPitch(MergeGameSounds::EggHatch, 1, 0.48f, true, x);
}

// The creature.

void MergeAnimal::Controller() {
  // Made on first use; the methods that animate call this first, so they don't depend on Spawn
  // having run.
  if (!animationController) animationController = animations->Init(skeletonAnimation);
}

void MergeAnimal::Spawn(AnimalTypes kind, int level) {
  SetAnimalType(kind);
  SetMergeLevel(level);
  SetSkin(kind);
  isDraggingEnabled = true;
  isBeingDragged = false;
  capsuleCollider->SetEnabled(true);
  collapseHint->SetActive(false);
  hint->SetActive(false);
  isHintShown = false;
  // Running tweens go first, or one could carry the creature off its place again after the return.
  Tween::CancelAll(Object());
  ReturnToInitialPosition();
  if (animationController) {
    animationController->ResetTrack(animations->TrackEmotion());
    animationController->ResetTrack(animations->TrackMovement());
  }
  Controller();
  Object().SetActive(true);
  PlayIdleAnimation();
}

void MergeAnimal::SetSkin(AnimalTypes kind) { AnimalSkinsManager::Instance().SetSkin(kind, *skeletonAnimation); }

Vec3 MergeAnimal::PlacePosition() const { return initialPosition->Position(); }

void MergeAnimal::ReturnToInitialPosition() { Object().SetPosition(initialPosition->Position()); }

void MergeAnimal::ShowHint(bool shown, const Asset<Sprite>& sprite) {
  // The wish is remembered even during a drag, when the hint stays hidden; the end of the drag
  // shows it from isHintShown. An empty sprite keeps the current picture.
  isHintShown = shown;
  if (isBeingDragged) return;
  hint->SetActive(shown);
  if (sprite) hintRenderer->SetSprite(sprite);
}

void MergeAnimal::ShowCollapseHint(bool shown) { collapseHint->SetActive(shown); }

void MergeAnimal::PlayIdleAnimation() {
  Controller();
  animationController->PlayAnimation(animations->AnimationsData().idle, true);
}

void MergeAnimal::PlayMovementAnimation(const MergeAnimation& movement) {
  Controller();
  animationController->ResetTrack(animations->TrackEmotion());
  // A loop has no end of its own, so a positive duration both makes the animation loop and times
  // the idle behind it: 2 loops and queues idle with a delay of 2, while 0 plays once and queues
  // idle with 0.
  const bool loops = movement.loopingAnimDuration > 0;
  animationController->PlayAnimation(movement.animation, loops);
  const float idleAfter = loops ? movement.loopingAnimDuration : 0;
  animationController->AddToPlaySequence(animations->AnimationsData().idle, true, idleAfter);
  if (!movement.isAudioEnabled) return;
  if (movement.isAudioPlayedOnce) {
    SoundController::Instance().PlayAnimalSpatialSoundOnce(movement.audioType, {.positionX = Object().Position().x});
  } else {
    PlayAnimalSound(movement.audioType, true);
  }
}

// A kept voice: an unforced one waits until the last has played out and let go of its clip, a forced one stops the
// last and speaks.
bool MergeAnimal::IsAbleToPlaySound(bool forced) {
  if (!audioSource || (!audioSource->IsPlaying() && !audioSource->Clip())) return true;
  if (!forced) return false;
  SoundController::Instance().StopAudioSource(audioSource);
  return true;
}

void MergeAnimal::PlayAnimalSound(AnimalSounds sound, bool forced) {
  if (!IsAbleToPlaySound(forced)) return;
  audioSource =
      SoundController::Instance().PlayAnimalSound(sound, {.isSpatial = true, .positionX = Object().Position().x});
}

void MergeAnimal::PlaySadAnimation() {
  Controller();
  const AnimalAnimationsData& data = animations->AnimationsData();
  animationController->PlayAnimation(data.sad, true);
  animationController->AddToPlaySequence(data.headShake, false);
  animationController->AddToPlaySequence(data.idle, true);
  Sounds().PlayMergeSpatialSound(MergeGameSounds::ReduzuSad, 1, 0);
}

void MergeAnimal::PlayWinAnimation(Ref<GameObject> cloud, const MergeAnimation& winAnimation) {
  capsuleCollider->SetEnabled(false);
  isDraggingEnabled = false;
  Tween::CancelAll(Object());
  // The cloud's position below is local to its parent. Sharing that parent puts the creature's
  // moves in the same space, and keeping the world pose avoids a jump on screen.
  Object().SetParent(cloud->Parent(), Keep::WorldPose);
  // It lands on the winner's cloud, which stands beside its own and a little higher.
  const Vec3 c = cloud->LocalPosition();
  const float cx = c.x;
  // Starts at (0, 0.75), where the rise below ends provided the creature stands at x 0 in this
  // parent. A cloud at (3, 0.4) gives controls (2, 2.2) and (1, 2.2) and the end (3, 0.6).
  const Bezier path{.start = {0, 0.75f, 0},
                    .startControl = {cx / 1.5f, c.y + 1.8f, 0},
                    .endControl = {cx / 3, c.y + 1.8f, 0},
                    .end = {cx, c.y + WINNER_CLOUD_STANDING, 0}};
  Controller();
  const AnimalAnimationsData& data = animations->AnimationsData();
  animationController->PlayAnimation(data.squat, false);
  animationController->AddToPlaySequence(data.inTheAir, true, 0.7f);
  animationController->AddToPlaySequence(winAnimation.animation, true, 0.5f);
  animationController->AddToPlaySequence(data.idle, true, winAnimation.loopingAnimDuration);
  Tween::MoveLocalY(Object(), 0.75f, 0.5f).OnComplete(this, [this, path] {
    Tween::MoveLocalAlong(Object(), path, JUMP_ANIMATION_DURATION).Ease(EaseType::easeInOutCubic);
    SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalJump,
                                                {.isSpatial = true, .positionX = Object().Position().x});
  });
}

// Brings the creature from start to its own place with a 0.3 s dip and then an arc. The collider
// and dragging stay off until it lands, so it can't be picked up in the air, and both are on again
// before onComplete runs.
void MergeAnimal::JumpToInitialPosition(Vec3 start, std::function<void()> onComplete) {
  capsuleCollider->SetEnabled(false);
  isDraggingEnabled = false;
  Tween::CancelAll(Object());
  Object().SetPosition(start);
  Controller();
  const AnimalAnimationsData* data = &animations->AnimationsData();
  animationController->PlayAnimation(data->squat, false);
  const Vec3 place = initialPosition->Position();
  const float distance = glm::distance(Vec2(start), Vec2(place));
  Tween::MoveLocalY(Object(), Object().LocalPosition().y - 0.09f, 0.3f).OnComplete(this, [=, this] {
    animationController->AddToPlaySequence(data->inTheAir, true, 0.2f);
    animationController->AddToPlaySequence(data->squat, false);
    SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalJump, {.isSpatial = true, .positionX = start.x});
    jumpParticles->PlayParticles(true);
    // Longer ways take a little longer: 7 units give 7 / 35 + 1 = 1.2 s.
    Tween::Value(this, 0, 1, distance / 35 + 1)
        .Ease(EaseType::easeOutSine)
        .OnUpdate(this, [=, this](float t) { Object().SetPosition(MathHelper::Parabola(start, place, 2.3f, t)); })
        .OnComplete(this, [=, this] {
          // The arc aims at the place as it was at the start; this reads it anew, in case it has
          // moved since.
          ReturnToInitialPosition();
          capsuleCollider->SetEnabled(true);
          isDraggingEnabled = true;
          PlayIdleAnimation();
          if (onComplete) onComplete();
        });
  });
}

// Only a carried creature drops the 7.7 units and reports back through onComplete. Otherwise it
// moves to local y 1.1 and the callback isn't called, so a caller must not wait for it.
void MergeAnimal::CollapseWithPlatform(const MergeAnimation& fall, bool carried, std::function<void()> onComplete) {
  if (carried) {
    Tween::MoveLocalY(Object(), Object().LocalPosition().y - 7.7f, 2.1f)
        .Ease(EaseType::easeInSine)
        .OnComplete(this, [onComplete] {
          if (onComplete) onComplete();
        });
  } else {
    Tween::MoveLocalY(Object(), 1.1f, 1);
  }
  PlayMovementAnimation(fall);
  capsuleCollider->SetEnabled(false);
  isDraggingEnabled = false;
  isBeingDragged = false;
  collapseHint->SetActive(false);
  SoundController::Instance().PlayMinigameSpatialSoundOnce(MinigameSounds::JumperFallDown,
                                                           {.positionX = Object().Position().x});
}

// Gives up a drag without looking for a drop target, and does nothing when no drag is on.
// OnShowHint with false pairs with the true sent by OnBeginDrag, and goes out only for a creature
// with a hint.
void MergeAnimal::TryEndDrag() {
  if (!isBeingDragged) return;
  ReturnToInitialPosition();
  capsuleCollider->SetEnabled(true);
  isBeingDragged = false;
  if (isHintShown) {
    hint->SetActive(true);
    OnShowHint.Raise(Ref(this), false);
  }
  PlayIdleAnimation();
}

void MergeAnimal::OnBeginDrag(const PointerEvent&) {
  if (!isDraggingEnabled || isBeingDragged) return;
  // Off during the drag, so the overlap query at the drop doesn't find the creature itself.
  capsuleCollider->SetEnabled(false);
  if (isHintShown) {
    hint->SetActive(false);
    OnShowHint.Raise(Ref(this), true);
  }
  isBeingDragged = true;
  PlayAnimalSound(AnimalSounds::AnimalPickup, false);
  Controller();
  animationController->PlayAnimation(animations->AnimationsData().inTheAir, true);
}

void MergeAnimal::OnDrag(const PointerEvent& event) {
  if (!isDraggingEnabled || !isBeingDragged) return;
  // Nearer the camera than the tower, so the creature passes in front of the others; its feet stand a little below the
  // finger, so that the child sees whom it carries.
  const Vec3 world = Camera::Main()->ScreenToWorld(Vec3(event.position, distFromCamera - 0.5f));
  Object().SetPosition({world.x, world.y - 0.6f, world.z});
}

void MergeAnimal::OnEndDrag(const PointerEvent& event) {
  if (!isDraggingEnabled || !isBeingDragged) return;
  if (event.canceled) return TryEndDrag();
  isBeingDragged = false;
  if (isHintShown) {
    hint->SetActive(true);
    OnShowHint.Raise(Ref(this), false);
  }
  PlayIdleAnimation();
  // Both run, in this order: the first fills sortedColls for the second, and a merge doesn't keep
  // the platform event from being raised.
  const bool merged = TryCollideWithAnimal();
  const bool moved = TryCollideWithPlatform();
  // On these exits the creature stays where it was dropped with its collider off, and whoever took
  // the event finishes the job; Spawn and JumpToInitialPosition both place it and turn the
  // collider on.
  if (merged || moved) return;
  if (OnAnimalRelease && OnAnimalRelease()) return;
  ReturnToInitialPosition();
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalDrop,
                                              {.isSpatial = true, .positionX = Object().Position().x});
  capsuleCollider->SetEnabled(true);
}

// Merges with the first hit that has another creature of the same level, in the order the query
// returned them, not by distance. The list keeps at most PLATFORM_COUNT hits, and that cut also
// applies to the platform search after it.
bool MergeAnimal::TryCollideWithAnimal() {
  const Vec2 at = Object().Position();
  sortedColls.clear();
  for (const Ref<Collider2D>& hit : Physics2D::OverlapCircleAll(at, COLLIDER_DETECTING_RADIUS)) {
    if (static_cast<int>(sortedColls.size()) >= PLATFORM_COUNT) break;
    sortedColls.push_back(hit);
  }
  for (const Ref<Collider2D>& hit : sortedColls) {
    const Ref<MergeAnimal> other = hit->Object().GetComponent<MergeAnimal>();
    if (other && other.Get() != this && other->MergeLevel() == MergeLevel()) {
      OnAnimalMerge.Raise(other);
      return true;
    }
  }
  return false;
}

// Must follow TryCollideWithAnimal, whose hits it sorts so that the nearest platform wins. Squared
// distances give the same order without a root: 0.3 and 0.5 away compare as 0.09 and 0.25.
bool MergeAnimal::TryCollideWithPlatform() {
  const Vec2 at = Object().Position();
  std::ranges::sort(sortedColls, {}, [at](const Ref<Collider2D>& hit) {
    const Vec2 d = Vec2(hit->Object().Position()) - at;
    return glm::dot(d, d);
  });
  for (const Ref<Collider2D>& hit : sortedColls) {
    if (!hit) continue;
    if (const Ref<MergePlatform> platform = hit->Object().GetComponent<MergePlatform>()) {
      OnPlatformSlotChange.Raise(platform);
      return true;
    }
  }
  return false;
}

// The sweet.

void MergeObstacle::SetCandyPartsInitPositions() {
  // Call it before a part first falls: ResetCandyPartsPositions restores what is recorded here,
  // and a part without a record keeps its position.
  obstaclePartsInitPos.clear();
  for (const Ref<SpriteRenderer>& part : obstacleParts) obstaclePartsInitPos.push_back(part->Object().LocalPosition());
}

void MergeObstacle::ResetCandyPartsPositions() {
  for (size_t i = 0; i < obstacleParts.size(); ++i) {
    GameObject& part = obstacleParts[i]->Object();
    Tween::CancelAll(part);
    if (i < obstaclePartsInitPos.size()) part.SetLocalPosition(obstaclePartsInitPos[i]);
    part.SetLocalRotation(Quat(1, 0, 0, 0));
    part.SetActive(true);
  }
}

void MergeObstacle::Spawn() {
  Tween::CancelAll(Object());
  currentTapCount = 0;
  Object().SetLocalScale(initialScale);
  capsuleCollider->SetEnabled(true);
  ResetCandyPartsPositions();
  Object().SetActive(true);
}

void MergeObstacle::SetObstacleSprites(const std::vector<Asset<Sprite>>& sprites) {
  for (size_t i = 0; i < obstacleParts.size() && i < sprites.size(); ++i) obstacleParts[i]->SetSprite(sprites[i]);
}

void MergeObstacle::SetParticlesGradient(const Gradient& gradient) { particles->colorOverLife = gradient; }

// Returns the fall, the longer of the two at 2 s against 0.6 s, so that a caller can wait for its
// end.
Tween MergeObstacle::PlayPartCollapseAnimation(SpriteRenderer& part, float delay) {
  Tween::RotateLocal(part.Object(), Random::Range(-MAX_PARTS_ROTATION, MAX_PARTS_ROTATION), 0.6f).Delay(delay);
  return Tween::MoveLocalY(part.Object(), PARTS_MOVE_POSITION_Y, 2).Ease(EaseType::easeInQuad).Delay(delay);
}

// Each tap drops one part until the tap that reaches maxTapCount brings down the rest. With
// maxTapCount 3 and 5 parts, the first two taps drop parts 0 and 1; the third raises
// OnObstacleBreak, drops part 2 at once and parts 3 and 4 after 0.45 s and 0.6 s, and hides the
// obstacle when part 2's fall ends.
void MergeObstacle::OnPointerClick(const PointerEvent&) {
  const int t = currentTapCount;
  const int n = maxTapCount;
  // The bounce returns to the size it started from, so a tap in mid-bounce must start again from
  // initialScale or the obstacle would end at the wrong size.
  Tween::CancelAll(Object());
  Object().SetLocalScale(initialScale);
  const bool breaks = t >= n - 1;
  if (breaks) OnObstacleBreak.Raise();
  if (t < n && t < PartsCount()) {
    const Tween fall = PlayPartCollapseAnimation(*obstacleParts[t], 0);
    if (breaks) {
      for (int i = t + 1; i < PartsCount(); ++i) PlayPartCollapseAnimation(*obstacleParts[i], 0.15f * i);
      fall.OnComplete(this, [this] { Hide(); });
    }
    Sounds().PlayMergeSpatialSound(MergeGameSounds::ObstacleCrack, 1, Object().Position().x);
  }
  currentTapCount = t + 1;
  Tween::Scale(Object(), initialScale * SCALE_ON_OBSTACLE_CLICK, 0.5f).Ease(EaseType::easeOutBounce).PingPong(1);
  particles->Play();
}

// The coin.

void MergeCoin::OnPointerClick(const PointerEvent&) {
  if (!Object().IsActiveInHierarchy()) return;
  OnCoinTap.Raise();
  PlayTapParticles();
}

// The power-up.

void MergePowerUp::Spawn() {
  Object().SetActive(true);
  powerUpCloud->Object().SetActive(true);
  mergeLight->Object().SetActive(false);
  Object().SetLocalPosition(powerUpInitialPos);
  Object().SetLocalScale(1);
  capsuleCollider->SetEnabled(true);
  // Floats between the two places without end, 3 s each way, until a tap, use or reset cancels the
  // object's tweens.
  Tween::MoveLocal(Object(), powerUpCloudFloatPos, 3).Ease(EaseType::easeInOutQuad).PingPong();
}

void MergePowerUp::OnPointerClick(const PointerEvent&) {
  // Taps are ignored while the flag is set; EndPowerUpEffect and ResetReferences clear it.
  if (IsPowerUpUsed) return;
  Tween::CancelAll(Object());
  Object().SetLocalScale(1);
  Tween::Scale(Object(), powerUpScaleOnTap, 0.15f).Ease(EaseType::easeOutSine).PingPong(1);
  PlayTapParticles();
  OnPowerUpTap.Raise();
}

// Plays the light as a chain: it grows from 0 in 0.5 s, pulses, and then EndPowerUpEffect shrinks
// it and hides the object. The flag is cleared only at that end, so taps stay blocked for the
// whole show.
void MergePowerUp::PlayUseAnimation() {
  Tween::CancelAll(Object());
  Object().SetLocalScale(1);
  GameObject& light = mergeLight->Object();
  Tween::CancelAll(light);
  light.SetActive(true);
  light.SetLocalScale(0);
  mergeLight->SetColor(Color::WHITE);
  Object().SetLocalPosition(powerUpInitialPos);
  powerUpCloud->Object().SetActive(false);
  powerCloudParticles->PlayParticles(true);
  Tween::Scale(light, mergeLightInitScale, 0.5f).Ease(EaseType::easeOutBounce).OnComplete(this, [this] {
    Tween::Scale(mergeLight->Object(), mergeLightPulsateScale, 0.45f)
        .Ease(EaseType::easeInOutQuad)
        .PingPong(1)
        .OnComplete(this, &MergePowerUp::EndPowerUpEffect);
  });
}

void MergePowerUp::EndPowerUpEffect() {
  Tween::Scale(mergeLight->Object(), 0, 0.5f).Ease(EaseType::easeOutQuad).OnComplete(this, [this] {
    IsPowerUpUsed = false;
    mergeLight->Object().SetActive(false);
    Object().SetActive(false);
    Object().SetLocalScale(1);
    Object().SetLocalPosition(powerUpInitialPos);
  });
}

void MergePowerUp::HideMergeLight() {
  // Hidden by alpha alone, so the light's tweens run on and their last completion still clears
  // IsPowerUpUsed.
  if (mergeLight->Object().IsActiveSelf()) mergeLight->SetColor(Color::WHITE.WithAlpha(0));
}

void MergePowerUp::ResetReferences() {
  IsPowerUpUsed = false;
  // Does at once what EndPowerUpEffect does after its shrink. The light has tweens of its own, so
  // both objects are cancelled, or a late completion would act on the reset power-up.
  Tween::CancelAll(Object());
  Tween::CancelAll(mergeLight->Object());
  mergeLight->Object().SetActive(false);
  Object().SetActive(false);
  Object().SetLocalScale(1);
  Object().SetLocalPosition(powerUpInitialPos);
}

// The gift box.

void MergeGiftbox::OnEnable() { Tween::Scale(giftBox, PULSATE_SCALE, 1.5f).Ease(EaseType::easeInOutSine).PingPong(); }

// Must run before Spawn, because the umbrella animation uses the controller made here.
void MergeGiftbox::InitAnimal(AnimalTypes kind) {
  AnimalSkinsManager::Instance().SetSkin(kind, *ladybug);
  animationController = animationList->Init(ladybug);
}

// The box falls after 0.7 s and answers taps once it has landed, when the callback is added to
// OnGiftClick. The same callback goes to the creature's landing, so it also runs without a tap and
// must bear being called more than once.
void MergeGiftbox::Spawn(std::function<void()> onGiftBoxClick, const MergeAnimation& umbrellaAnimation) {
  hint->SetActive(false);
  giftBox->SetActive(false);
  ladybug->Object().SetActive(false);
  ladybugCloud->SetColor(ladybugCloud->GetColor().WithAlpha(0));
  const MergeAnimation umbrella = umbrellaAnimation;
  CallAfter(0.7f, [this, umbrella, onGiftBoxClick] {
    giftBox->SetActive(true);
    Tween::Alpha(ladybugCloud, 1, GIFTBOX_FALL_ANIM_DURATION);
    PlayAnimalUmbrellaAnimation(umbrella, onGiftBoxClick);
    Sounds().PlayMergeSpatialSound(MergeGameSounds::LadybugFall, 1, 0);
    Tween::MoveLocalY(giftBox, GIFTBOX_POSITION_Y, GIFTBOX_FALL_ANIM_DURATION).Ease(EaseType::easeOutBounce);
  });
  CallAfter(0.7f + GIFTBOX_FALL_ANIM_DURATION, [this, onGiftBoxClick] {
    hasLanded = true;
    OnGiftClick.Add(this, onGiftBoxClick);
    hint->SetActive(true);
  });
}

void MergeGiftbox::OnPointerClick(const PointerEvent&) { OnGiftClick.Raise(); }

void MergeGiftbox::PlayAnimalUmbrellaAnimation(const MergeAnimation& umbrellaAnim,
                                               std::function<void()> onAnimationComplete) {
  const bool loops = umbrellaAnim.loopingAnimDuration > 0;
  animationController->PlayAnimation(umbrellaAnim.animation, loops);
  animationController->AddToPlaySequence(animationList->AnimationsData().idle, true,
                                         loops ? umbrellaAnim.loopingAnimDuration : 0);
  const Vec3 cloud = ladybugCloud->Object().LocalPosition();
  ladybugPivot->SetLocalPosition({cloud.x, ANIMAL_POSITION_Y, ladybugPivot->LocalPosition().z});
  CallAfter(0.5f, [this, cloud, onAnimationComplete] {
    ladybug->Object().SetActive(true);
    Tween::MoveLocalY(ladybugPivot, cloud.y + ANIMAL_POSITION_Y_OFFSET_ON_FALL, UMBRELLA_ANIMATION_DURATION)
        .Ease(EaseType::easeOutQuad)
        .OnComplete(this, [this, onAnimationComplete] { OnLandOnCloudAnimComplete(onAnimationComplete); });
  });
}

void MergeGiftbox::OnLandOnCloudAnimComplete(std::function<void()> onAnimationComplete) {
  const AnimalAnimationsData& data = animationList->AnimationsData();
  animationController->PlayAnimation(data.squat, false);
  animationController->AddToPlaySequence(data.youWon, true);
  Tween::MoveLocalY(ladybugPivot, ladybugPivot->LocalPosition().y - 1, WIN_JUMP_ANIMATION_DURATION)
      .OnComplete(this, [onAnimationComplete] {
        if (onAnimationComplete) onAnimationComplete();
      });
}

// A colour.

bool PlatformColor::HasReachedHeightLimit(int cameraHeight) const {
  // One passed upper end is enough, even with later ranges ahead: for (0, 10) and (20, 30), height
  // 12 gives true. The test is strict, so 10 gives false. Ranges before startIndex don't count.
  for (size_t i = startIndex; i < heightRanges.size(); ++i) {
    if (heightRanges[i].y < static_cast<float>(cameraHeight)) return true;
  }
  return false;
}

// The lower end belongs to a range and the upper doesn't: (0, 10) holds 0 and 9 but not 10, so
// ranges that meet don't overlap.
bool PlatformColor::IsCameraHeightInRange(int cameraHeight) const {
  const float h = static_cast<float>(cameraHeight);
  for (size_t i = startIndex; i < heightRanges.size(); ++i) {
    if (heightRanges[i].x <= h && h < heightRanges[i].y) return true;
  }
  return false;
}

}  // namespace MiniGames::Merge
