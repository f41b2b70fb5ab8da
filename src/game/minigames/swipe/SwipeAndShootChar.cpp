#include "game/minigames/swipe/SwipeAndShootChar.h"

#include <algorithm>
#include <numbers>

#include "engine/animation/Tween.h"
#include "engine/base/maths/Math.h"
#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"
#include "game/minigames/swipe/SwipeAndShootPowerupBomb.h"
#include "game/minigames/swipe/SwipeAndShootPowerupMagnet.h"
#include "game/minigames/swipe/SwipeAndShootPowerupPortal.h"
#include "game/minigames/swipe/SwipeAndShootSlowingObstacle.h"
#include "game/minigames/swipe/SwipeCharAnimator.h"
#include "game/minigames/swipe/SwipeGameFloater.h"
#include "game/toys/pool/WaterPool.h"

REGISTER(ForceBar)
REGISTER(SwipeAndShootChar)

namespace {

// Drawn back less than this, she shows no arrows and the ring does not stretch.
constexpr float SHORTEST_SHOWN_DRAG = 0.3f;
constexpr float MOST_STRETCH = 0.4f;
constexpr float STRETCH_DRAG = 3;
constexpr float FORCE_SHOWN_FACTOR = 1.3f;
constexpr float FORCE_SHOWN_DRAG = 3.8f;
constexpr float STILL_SPEED = 0.01f;
// Her wake: as deep as at this speed however hard the shot, and pushed this much. The shade darkens the water fully
// well before that depth, so the wake shows as before; pushed deeper, the water sprang back up behind her in a bright
// patch.
constexpr float DEEPEST_WAKE_SPEED = 8;
constexpr float WAKE_PUSH = 0.5f;
constexpr float MAGNET_LOOP_VOLUME = 0.85f;
constexpr float MAGNET_LOOP_FADE = 0.4f;
// After the magnet has stopped pulling, so that what it brought in is surely taken.
constexpr double MAGNET_SETTLE_TIME = 0.5;
// Slowed by leaves, she keeps this much of her speed, and most of her shot's force when boosted too.
constexpr float LEAVES_SPEED_MULT = 0.36f;
constexpr float LEAVES_BOOSTED_SPEED_MULT = 0.4f;
constexpr float LEAVES_BOOSTED_MAX_SHOOT_FORCE = 15.75f;

}  // namespace

// The arrows.

void ForceBar::OnCreate() {
  if (!arrows.empty()) initialColor = arrows.back()->GetColor();
  Hide();
}

void ForceBar::UpdateVisibleForce(float force) { displayForce = forceDisplayRamp.Evaluate(force); }

void ForceBar::Hide() {
  displayForce = 0;
  for (const Ref<SpriteRenderer>& arrow : arrows) arrow->SetColor(initialColor.WithAlpha(0));
}

// Each arrow fades in as the force passes over it, and stays lit beyond.
void ForceBar::OnUpdate() {
  for (size_t i = 0; i < arrows.size(); ++i) {
    const float lit = Math::Clamp01(displayForce - static_cast<float>(i));
    arrows[i]->SetColor(initialColor.WithAlpha(lit * initialColor.a));
  }
}

// The creature.

void SwipeAndShootChar::OnStart() {
  slowingTimer = 0;
  rb->SetMaxAngularVelocity(2);
  activeShootForceMult = DEFAULT_MAX_SHOOT_FORCE;
  // She starts turned as the scene puts her; an aim turns her from there.
  smoothRotation = pivot->LocalEulerAngles().z + 90;
}

SkeletonAnimation& SwipeAndShootChar::CharSkeleton() const { return charAnimator->CharSkeleton(); }

// The magnet's hum would outlive the pool: the sound player stays from scene to scene.
void SwipeAndShootChar::OnDisable() {
  if (const Ref<SoundController> player = SoundController::Current()) player->StopAudioSource(magnetSource);
  magnetSource = nullptr;
}

bool SwipeAndShootChar::HasEffect(SwipeAndShootEffectType type) const {
  return std::ranges::any_of(activePlayerEffects, [type](const auto& effect) { return effect->Type() == type; });
}

void SwipeAndShootChar::SetUpFloater(int id) {
  if (floaters.empty()) return;
  const int count = static_cast<int>(floaters.size());
  const Asset<Template>& chosen =
      floaters.at(static_cast<size_t>(id < 0 ? Random::Range(0, count) : std::min(id, count - 1)));
  const Ref<GameObject> ring = Instantiate(chosen, {.parent = pivot});
  floater = ring->GetComponentInChildren<SwipeGameFloater>();
  trailRenderer = ring->GetComponentInChildren<TrailRenderer>();
}

void SwipeAndShootChar::OnTouch(const SharedTouch& touch) {
  if (activeTouch) return;
  Touchable::OnTouch(touch);
  touchBegan = true;
}

Vec3 SwipeAndShootChar::GetSwipeTargetVector() const {
  if (!activeTouch) return Vec3(0);
  const Vec3 way = activeTouch->pos - activeTouch->startPos;
  return {way.x, way.y, 0};
}

void SwipeAndShootChar::UpdateControls() {
  // A portal takes her out of the child's hands until she is through.
  if (std::ranges::any_of(activePlayerEffects, [](const auto& effect) {
        return effect->IsActive() && !effect->AllowPlayerControlsDuringUse();
      })) {
    touchBegan = false;
    if (activeTouch) {
      SoundController::Instance().StopAudioSource(pullSound);
      pullSound = nullptr;
      DropTouch();
    }
    return;
  }
  if (touchBegan) {
    touchBegan = false;
    touchStart = Time::UnscaledNow();
    finalShootForce = 0;
    if (floater) floater->PlayBumpAnim();
    SoundListDataExtensions::TryPlaySpatialSound(sounds, SwipeGameSounds::FloaterPull, pullSound,
                                                 Object().Position().x);
  }
  if (!activeTouch) return;
  if (TouchConcluded()) {
    if (Time::UnscaledNow() - touchStart > SHORTEST_AIM && finalShootForce > WEAKEST_SHOT * activeShootForceMult)
      Shoot();
    DropTouch();
    return;
  }
  UpdateRotationAndShootForce();
}

void SwipeAndShootChar::DropTouch() {
  activeTouch = nullptr;
  swipeIndicator->Hide();
  if (floater) floater->UpdateStretch(0);
}

void SwipeAndShootChar::UpdateRotationAndShootForce() {
  const Vec3 way = GetSwipeTargetVector();
  const float length = glm::length(Vec2(way));
  if (length > 0) {
    const float target = Math::AngleOf(Vec2(way)) + 90;  // From straight down.
    smoothRotation = Math::SmoothDampAngle(smoothRotation, target, rotVel, std::clamp(length, 0.2f, 0.5f) * 0.1f);
    pivot->SetLocalEulerAngles({0, 0, smoothRotation - 90});
  }
  const float drag = std::clamp(length, 0.f, SHOOT_FORCE_CLAMP);
  if (drag >= SHORTEST_SHOWN_DRAG) {
    if (floater) floater->UpdateStretch(drag / STRETCH_DRAG * MOST_STRETCH);
    swipeIndicator->UpdateVisibleForce(FORCE_SHOWN_FACTOR * drag / FORCE_SHOWN_DRAG);
  } else {
    if (floater) floater->UpdateStretch(0);
    swipeIndicator->Hide();
  }
  finalShootForce = drag / SHOOT_FORCE_CLAMP * activeShootForceMult;
}

void SwipeAndShootChar::Shoot() {
  SoundController::Instance().StopAudioSource(pullSound);
  pullSound = nullptr;
  Ref<AudioSource> release;
  SoundListDataExtensions::TryPlaySpatialSound(sounds, SwipeGameSounds::FloaterRelease, release, Object().Position().x);
  const Vec3 way = GetSwipeTargetVector();
  const Vec3 direction = glm::length(way) > 0 ? glm::normalize(way) : Vec3(0, 1, 0);
  rb->SetVelocity(Vec3(direction.x, direction.y, 0) * finalShootForce);
  isActive = true;
  slowingTimer = 0;
  swipeIndicator->Hide();
  OnShoot.Raise();
  // One shot of each effect's time has passed; the shot itself was aimed while they lasted.
  for (const Ref<SwipeAndShootEffect>& effect : std::vector(activePlayerEffects)) effect->TickPassed();
  if (floater) {
    floater->PlayBumpAnim();
    floater->UpdateStretch(0);
  }
}

void SwipeAndShootChar::OnFixedUpdate() {
  if (!isActive) return;
  float fade = 1;
  if (rb->Speed() <= slowDownThreshold) {
    slowingTimer += Time::FIXED_DELTA;
    fade = std::sin((1 - slowingTimer / SLOW_DOWN_TIME) * std::numbers::pi_v<float> / 2);
    rb->SetVelocity(rb->Velocity() * std::max(fade, 0.f));
  }
  // Going into a portal she stands still a moment, and is not done; once waiting for an effect, she ends once.
  if (!HasMoves && !waitingForPowerupEnd &&
      (fade <= 0 || slowingTimer >= SLOW_DOWN_TIME ||
       (rb->Speed() < STILL_SPEED && !HasEffect(SwipeAndShootEffectType::Portal))))
    return EndMove();
  if (const Ref<WaterPool> water = WaterPool::Current())
    water->AddForce(Object().Position(), std::min(rb->Speed(), DEEPEST_WAKE_SPEED) * WAKE_PUSH);
}

void SwipeAndShootChar::OnLateUpdate() {
  if (trailRenderer) {
    const bool fast = rb->Speed() >= TRAIL_SPEED;
    if (trailRenderer->IsEmitting() != fast) trailRenderer->SetEmitting(fast);
  }
}

void SwipeAndShootChar::EndMove() {
  rb->SetVelocity(Vec3(0));
  slowingTimer = 0;
  if (std::ranges::any_of(activePlayerEffects, [](const auto& effect) { return effect->IsActive(); })) {
    waitingForPowerupEnd = true;
    StartRoutine(WaitForEffectEnd());
    return;
  }
  isActive = false;
  OnMoveComplete.Raise();
}

Routine SwipeAndShootChar::WaitForEffectEnd() {
  for (size_t i = 0; i < activePlayerEffects.size(); ++i) {
    const Ref<SwipeAndShootEffect> effect = activePlayerEffects[i];
    if (effect->Type() == SwipeAndShootEffectType::Magnet) {
      const Ref<SwipeAndShootPowerupMagnet> magnet = effect.As<SwipeAndShootPowerupMagnet>();
      while (magnet && magnet->IsAttractingSomething()) co_await NextFrame();
      co_await Seconds(MAGNET_SETTLE_TIME);
    } else if (effect->Type() == SwipeAndShootEffectType::Portal) {
      // She comes out moving: the move goes on.
      while (effect && effect->IsActive()) co_await NextFrame();
      slowingTimer = 0;
      waitingForPowerupEnd = false;
      co_return;
    }
  }
  OnMoveComplete.Raise();
  isActive = false;
  waitingForPowerupEnd = false;
}

void SwipeAndShootChar::OnTriggerEnter(Collider& other) {
  Ref<SwipeAndShootCollectable> collectable = other.GetComponent<SwipeAndShootCollectable>();
  if (!collectable) collectable = other.GetComponentInParent<SwipeAndShootCollectable>();
  if (!collectable || !collectable->CanCollect()) return;
  if (collectable.As<SwipeAndShootObstacle>()) {
    rb->SetVelocity(rb->Velocity() * SwipeAndShootObstacle::BREAK_SPEED_MULT);
    SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::ObstacleBreak);
  }
  if (const Ref<SwipeAndShootEffect> effect = collectable.As<SwipeAndShootEffect>()) {
    const auto existing =
        std::ranges::find_if(activePlayerEffects, [&](const auto& active) { return active->Type() == effect->Type(); });
    if (const Ref<SwipeAndShootPowerupPortal> portal = effect.As<SwipeAndShootPowerupPortal>()) {
      // One portal at a time; and the way out, still shut behind her, she swims over like open water.
      if (existing != activePlayerEffects.end() || !portal->CanTeleport()) return;
      portal->SetEnterVelocity(Vec2(rb->Velocity()), Vec2(Object().Right()));
      rb->SetVelocity(Vec3(0));
    }
    if (const Ref<SwipeAndShootSlowingObstacle> leaves = effect.As<SwipeAndShootSlowingObstacle>()) {
      leaves->OnReact.Remove(this);
      leaves->OnReact.Add(this, &SwipeAndShootChar::PlaySlowObstacleSound);
    }
    OnPowerupEffectStart.Raise(effect->DisplayDuration());
    if (existing != activePlayerEffects.end()) {
      if (effect->Type() != SwipeAndShootEffectType::SlowDown)
        SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::PowerupPickup);
      effect->SetFakeCollected(Object());
      (*existing)->RefreshTimer();
      return;
    }
    TakeEffect(*effect);
  }
  collectable->OnCollect(Object());
  if (collectable->CollectableType() == SwipeCollectableType::Balloon) charAnimator->PlayBalloonCollectedAnim();
  if (collectable.As<SwipeAndShootPowerupBomb>()) charAnimator->PlayPowerupCollectAnim();
}

void SwipeAndShootChar::TakeEffect(SwipeAndShootEffect& effect) {
  activePlayerEffects.push_back(Ref<SwipeAndShootEffect>(&effect));
  std::ranges::stable_sort(activePlayerEffects, {}, [](const auto& one) { return one->ApplyOrder(); });
  effect.OnEffectOver.Add(this, &SwipeAndShootChar::OnActiveEffectRemoved);
  effect.OnEffectStart.Add(this, &SwipeAndShootChar::OnEffectStarted);
}

void SwipeAndShootChar::OnEffectStarted(SwipeAndShootEffectType type) {
  for (const Ref<SwipeAndShootEffect>& effect : activePlayerEffects)
    if (effect->Type() == type) effect->OnEffectStart.Remove(this);
  if (type == SwipeAndShootEffectType::Magnet) {
    if (!magnetSource) PlayMagnetLoop();
    SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::PowerupPickup);
    charAnimator->PlayPowerupCollectAnim();
  } else if (type == SwipeAndShootEffectType::Portal) {
    SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::Portal);
    // Her wake would draw a streak from the way in to the way out.
    if (trailRenderer) {
      trailRenderer->Clear();
      trailRenderer->SetEnabled(false);
    }
  } else if (type == SwipeAndShootEffectType::SlowDown) {
    charAnimator->PlayCharBumpAnim(false);
    const bool boosted = HasEffect(SwipeAndShootEffectType::SpeedBoost);
    activeShootForceMult =
        boosted ? LEAVES_BOOSTED_MAX_SHOOT_FORCE : SwipeAndShootSlowingObstacle::OBSTACLE_MAX_SHOOT_FORCE;
    rb->SetVelocity(rb->Velocity() * (boosted ? LEAVES_BOOSTED_SPEED_MULT : LEAVES_SPEED_MULT));
  } else if (type == SwipeAndShootEffectType::SpeedBoost) {
    SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::PowerupPickup);
    charAnimator->PlayPowerupCollectAnim();
    activeShootForceMult = SwipeAndShootPowerupSpeed::POWERUP_MAX_SHOOT_FORCE;
    rb->SetVelocity(rb->Velocity() * 2.f);
  } else if (type == SwipeAndShootEffectType::ScaleUp) {
    SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::PowerupPickup);
    SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::ScalePowerup);
    charAnimator->PlayPowerupCollectAnim();
    ChangeCharScale(SwipeAndShootPowerupScale::POWERUP_CHAR_SCALE);
    OnLevelObstacleStateChange.Raise(true);
  }
}

void SwipeAndShootChar::ChangeCharScale(float scale) {
  Tween::CancelAll(Object());
  Tween::Scale(Object(), scale, CHAR_SCALE_TIME).Ease(EaseType::easeOutQuad);
}

void SwipeAndShootChar::PlayMagnetLoop() {
  SoundListDataExtensions::TryPlaySpatialSound(sounds, SwipeGameSounds::MagnetPowerup, magnetSource, 0,
                                               {.volume = MAGNET_LOOP_VOLUME, .isLooping = true});
}

void SwipeAndShootChar::SetEffectSoundsPaused(bool paused) {
  if (paused) {
    SoundController::Instance().StopAudioSourceWithFade(magnetSource, MAGNET_LOOP_FADE);
    magnetSource = nullptr;
  } else if (!magnetSource && HasEffect(SwipeAndShootEffectType::Magnet)) {
    PlayMagnetLoop();
  }
}

void SwipeAndShootChar::PlaySlowObstacleSound() {
  SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::SlowObstacleHit);
}

void SwipeAndShootChar::OnActiveEffectRemoved(SwipeAndShootEffectType type) {
  const auto found =
      std::ranges::find_if(activePlayerEffects, [&](const auto& effect) { return effect->Type() == type; });
  if (found == activePlayerEffects.end()) return;
  (*found)->OnEffectOver.Remove(this);
  if (type == SwipeAndShootEffectType::Magnet) {
    SoundController::Instance().StopAudioSourceWithFade(magnetSource, MAGNET_LOOP_FADE);
    magnetSource = nullptr;
  }
  // She comes up out of a whirlpool at a good speed: her glide fades out afresh, not from where it had got to.
  if (type == SwipeAndShootEffectType::Portal) {
    slowingTimer = 0;
    if (trailRenderer) trailRenderer->SetEnabled(true);
  }
  if (type == SwipeAndShootEffectType::SpeedBoost)
    activeShootForceMult = HasEffect(SwipeAndShootEffectType::SlowDown)
                               ? SwipeAndShootSlowingObstacle::OBSTACLE_MAX_SHOOT_FORCE
                               : DEFAULT_MAX_SHOOT_FORCE;
  if (type == SwipeAndShootEffectType::SlowDown) {
    if (const Ref<SwipeAndShootSlowingObstacle> leaves = found->As<SwipeAndShootSlowingObstacle>())
      leaves->OnReact.Remove(this);
    if (HasEffect(SwipeAndShootEffectType::SpeedBoost)) {
      activeShootForceMult = SwipeAndShootPowerupSpeed::POWERUP_MAX_SHOOT_FORCE;
    } else {
      activeShootForceMult = DEFAULT_MAX_SHOOT_FORCE;
      rb->SetVelocity(rb->Velocity() * SwipeAndShootSlowingObstacle::OBSTACLE_LEAVE_SPEED_MULT);
    }
  }
  if (type == SwipeAndShootEffectType::ScaleUp) {
    ChangeCharScale(1);
    SoundListDataExtensions::TryPlaySound(sounds, SwipeGameSounds::ScalePowerupEnd);
    OnLevelObstacleStateChange.Raise(false);
  }
  activePlayerEffects.erase(found);
}

void SwipeAndShootChar::OnCollisionEnter(const Collision& collision) {
  if (const Ref<SwipeAndShootObstacle> obstacle = collision.other.GetComponentInParent<SwipeAndShootObstacle>())
    obstacle->TryReactToHit(collision.normal, collision.impulse);
  const float hit = glm::length(collision.relativeVelocity);
  if (isActive || hit > STILL_SPEED) OnObstacleHit(hit);
}

// The ring squashes, she winces, or reels at a hard one, and the bump is heard.
void SwipeAndShootChar::OnObstacleHit(float speed) {
  if (floater) floater->PlayBumpAnim();
  charAnimator->PlayCharBumpAnim(speed > HEAVY_HIT_ANIM_PLAY_THRESHOLD);
  Ref<AudioSource> bump;
  SoundListDataExtensions::TryPlaySpatialSound(
      sounds, SwipeGameSounds::WallHit, bump, Object().Position().x,
      {.volume = std::clamp(speed / HEAVY_HIT_ANIM_PLAY_THRESHOLD, 0.3f, 1.f)});
}
