/*
 * Steers, animates and dresses the parrot. SetTargetY takes in the wanted height; UpdatePosition
 * eases the body towards it, and UpdateRotation tilts it with a smoothed target of its own. The
 * parrot keeps its place in x, and its forward flight is handed out as Distance for the frame.
 * ChangeTargetSpeed only sets targets on tweens, which UpdatePosition then steps along with the
 * wind particles. Hits come in through OnTriggerEnter2D and go on to listeners of OnHitObject.
 * Init has to run before the rest, since it creates the tweens and stores the starting values.
 */
#include "game/minigames/flying/FlyingGamePlayer.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/minigames/flying/AnimationsData.h"
#include "game/minigames/flying/FlyingGameRewards.h"
#include "game/minigames/flying/level/FlyingGameObjects.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(FlyingGamePlayer)

namespace {

constexpr const char* COSTUME_SKIN = "Flying game char";
constexpr float WOBBLE_FREQUENCY = 6;
constexpr float SHIELD_GROW_TIME = 0.8f;
constexpr float SHIELD_FADE_TIME = 0.5f;
constexpr float SHIELD_PULSE_TIME = 0.55f;
constexpr float SHIELD_PULSE_SCALE = 0.9f;
constexpr float TRAIL_BLEND_TIME = 0.5f;
constexpr float BALLOON_LOSS_GATHER_TIME = 0.5f;

// Swings between -1 and 1, about once a second (2π / 6 ≈ 1.05).
float Wobble() { return std::sin(WOBBLE_FREQUENCY * static_cast<float>(Time::Now())); }

}  // namespace

// Stores the particles' designed values as the state for multiplier 1. ChangeSpeed scales from
// these, not from the current values, so repeated changes don't add up.
void FlyingGameWindSpeedController::InitWindParticles() {
  initialTrailNoiseY = particles->noise.y;
  initialTrailLifetime = particles->lifetime.max;
  initialTrailSpeed = particles->speed.max;
  windTrailSpeedTween = std::make_shared<ManualTween>(EaseType::easeOutQuad, initialTrailSpeed);
  windNoiseTween = std::make_shared<ManualTween>(EaseType::easeOutQuad, initialTrailNoiseY);
  windLifetimeTween = std::make_shared<ManualTween>(EaseType::easeOutQuad, initialTrailLifetime);
}

void FlyingGameWindSpeedController::ChangeSpeed(float multiplier, float accelerationTime, EaseType ease) {
  if (multiplier < 1) {
    windLifetimeTween->SetTarget(0, accelerationTime, ease);
    windTrailSpeedTween->SetTarget(0, accelerationTime, ease);
  } else {
    windTrailSpeedTween->SetTarget(initialTrailSpeed * multiplier, accelerationTime, ease);
    windLifetimeTween->SetTarget(initialTrailLifetime / multiplier, accelerationTime, ease);
  }
  windNoiseTween->SetTarget(multiplier > 1 ? 0 : initialTrailNoiseY, accelerationTime, ease);
  IsChangingSpeed = accelerationTime > 0.001f;
}

void FlyingGameWindSpeedController::UpdateSpeed(float deltaTime) {
  if (!IsChangingSpeed) return;
  particles->noise.y = windNoiseTween->UpdateTween(deltaTime);
  particles->lifetime = windLifetimeTween->UpdateTween(deltaTime);
  particles->speed = windTrailSpeedTween->UpdateTween(deltaTime);
  // Updates go on until the slowest of the three tweens has settled.
  if (!windNoiseTween->IsChanging() && !windLifetimeTween->IsChanging() && !windTrailSpeedTween->IsChanging()) {
    SetWindToTargetSpeed();
    IsChangingSpeed = false;
  }
}

void FlyingGameWindSpeedController::SetWindToTargetSpeed() {
  particles->noise.y = windNoiseTween->CurrentValue();
  particles->lifetime = windLifetimeTween->CurrentValue();
  particles->speed = windTrailSpeedTween->CurrentValue();
}

void FlyingGamePlayer::Init(float speed, LevelType levelType, float bound) {
  initialBasePosX = Object().Position().x;
  AnimalSkinsManager::Instance().TryCreateAndSetCustomSkin(AnimalTypes::Parrot, *skeletonAnimation, COSTUME_SKIN);
  hatSkinName = levelHatData->SpineHatSkinName(levelType);
  // An empty name means that the area has no hat to add.
  if (!hatSkinName.empty()) skeletonAnimation->LoadAndAddSkin(hatSkinName);
  skeletonAnimation->Play(animations->idle.refAni, true);
  // The hat spins on track 1, so hit animations on track 0 don't interrupt it. The entry is kept
  // for UpdatePosition, which matches the spin to the flight speed.
  hatSpinTrackEntry = skeletonAnimation->Play(animations->hatSpin.refAni, true, 1);
  originalCollisionRadius = circleCollider->Radius();
  initialSpeed = speed;
  turningTimeTween = std::make_unique<ManualTween>(EaseType::easeOutQuad, PLAYER_MOVE_TIME);
  speedTween = std::make_unique<ManualTween>(EaseType::easeOutQuad, speed);
  SetTargetY(0);
  for (FlyingGameWindSpeedController& wind : winds) wind.InitWindParticles();
  movementBound = bound;
  // Stored here because EnableShield sets the scale to 0 and the pulse keeps changing it, so it
  // can't be read back later.
  initialShieldScale = shieldFx->Object().LocalScale();
}

// In wind the wobble is added before the clamp, so it can't push the target out of bounds: with a
// bound of 2.5, 2.4 + 0.8 gives 2.5. The flag tells UpdateWindRotation that this frame's target
// already has its wobble.
void FlyingGamePlayer::SetTargetY(float y) {
  const float wobble = inputOffsetStrength > 0 ? Wobble() : 0;
  playerTargetY = Math::Clamp(y + wobble, -movementBound, movementBound);
  inputUpdatedThisFrame = true;
}

void FlyingGamePlayer::SetTargetYToCurrentPlayerY() {
  rotationTime = ROTATION_TIME_END;
  playerTargetY = Object().Position().y;
}

void FlyingGamePlayer::UpdateWindRotation() {
  // Without new input the wobble is added to the target itself, so the parrot keeps swaying in the
  // wind with no finger down.
  if (inputOffsetStrength < 0.001f) return;
  if (!inputUpdatedThisFrame)
    playerTargetY = Math::Clamp(playerTargetY + Wobble() * inputOffsetStrength, -movementBound, movementBound);
  inputUpdatedThisFrame = false;
}

bool FlyingGamePlayer::IsPlayingCollectAnimation() const {
  const Ref<TrackEntry> current = skeletonAnimation->State().Current(0);
  return current && animations->IsCollectAnimation(current->Clip());
}

void FlyingGamePlayer::UpdateRotation() {
  // Brings negative angles into 0 to 360, so -10 becomes 350 and a downward tilt passes the 0.5
  // test below just as an upward one does.
  float angle = std::fmod(Object().LocalAngle() + 360, 360.f);
  if (std::abs(rotationTargetY - playerTargetY) < 0.001f && std::abs(angle) < 0.001f) {
    UpdateWindRotation();
    isRotating = false;
    return;
  }
  if (angle > 0.5f) {
    isRotating = true;
    // A tilt cuts a collect animation short. The flag is cleared by hand, so that the next hit
    // need not wait for the end of a clip that was replaced.
    if (IsPlayingCollectAnimation()) {
      skeletonAnimation->Play(animations->idle.refAni, true)->SetMixDuration(CANCELLED_ANIM_MIX_DURATION);
      isPlayingHit = false;
    }
  }
  const Vec3 position = Object().Position();
  // The parrot looks at a point CONTROL_POINT_X ahead of it, at the height rotationTargetY. When
  // that height equals its own the angle is 0, and a difference as large as CONTROL_POINT_X gives
  // 45 degrees.
  Object().SetLocalAngle(Math::AngleOf({CONTROL_POINT_X, rotationTargetY - position.y}));
  rotationTargetY = Math::SmoothDamp(rotationTargetY, playerTargetY, rotationVelocity, rotationTime);
  UpdateWindRotation();
}

// Works on the velocity that SmoothDamp carries from frame to frame in UpdatePosition, so it must
// run before that call. It ends once the sign changes: 0.05 less a step of 0.1 gives -0.05 and
// clears the flag.
void FlyingGamePlayer::TryMoveVelocityToZero(float deltaTime) {
  if (!ShoulMoveYVelocityToZero) return;
  const float step = deltaTime * Y_VELOCITY_DAMPING_MULTIPLIER;
  if (velocity > 0) {
    velocity -= step;
    if (velocity <= 0) ShoulMoveYVelocityToZero = false;
  } else {
    velocity += step;
    if (velocity > 0) ShoulMoveYVelocityToZero = false;
  }
}

void FlyingGamePlayer::UpdatePosition(float cameraOffsetX, float deltaTime) {
  // The tweens are stepped first, so the smoothing time and Distance below use this frame's
  // values. The flag stays up until both the speed and the turning time have settled.
  if (isChangingSpeed) {
    for (FlyingGameWindSpeedController& wind : winds) wind.UpdateSpeed(deltaTime);
    speedTween->UpdateTween(deltaTime);
    // An initial speed of 0 would make this a division by zero.
    if (hatSpinTrackEntry && initialSpeed > 0)
      hatSpinTrackEntry->SetTimeScale(speedTween->CurrentValue() / initialSpeed);
    turningTimeTween->UpdateTween(deltaTime);
    isChangingSpeed = speedTween->IsChanging() || turningTimeTween->IsChanging();
  }
  TryMoveVelocityToZero(deltaTime);
  float smoothTime = turningTimeTween->CurrentValue();
  // With CanUpdateY off the parrot still follows its target, but with three times the smoothing
  // time, unless a speed boost is active.
  if (!CanUpdateY && !SpeedBoostActive) smoothTime *= 3;
  Vec3 position = Object().Position();
  position.y = Math::SmoothDamp(position.y, playerTargetY, velocity, smoothTime);
  // Shifts against the camera's offset: a start at -3 with an offset of 1 gives -4.
  const float homeX = initialPosX - cameraOffsetX;
  if (std::abs(position.x - homeX) >= 0.001f) position.x = homeX;
  Object().SetPosition(position);
  // The way covered in this frame, not a total: a speed of 5 over 0.02 seconds gives 0.1.
  Distance = speedTween->CurrentValue() * deltaTime;
}

void FlyingGamePlayer::ChangeTargetSpeed(float multiplier, float accelerationTime) {
  const float oldMultiplier = SpeedMultiplier;
  // A multiplier above 1 under a shield raises the speed without counting as a boost. One below 1
  // leaves the boost flag as it is; exactly 1 clears it and the trail.
  if (multiplier > 1 && !ShieldActive) {
    SpeedBoostActive = true;
  } else if (multiplier == 1) {
    SpeedBoostActive = false;
    ToggleSpeedFx(false);
  }
  SpeedMultiplier = multiplier;
  const float target = initialSpeed * multiplier;
  const EaseType ease = target > speedTween->CurrentValue() ? EaseType::easeOutQuad : EaseType::easeOutQuart;
  speedTween->SetTarget(target, accelerationTime, ease);
  isChangingSpeed = speedTween->IsChanging();
  for (FlyingGameWindSpeedController& wind : winds) {
    wind.IsChangingSpeed = isChangingSpeed;
    if (isChangingSpeed) wind.ChangeSpeed(SpeedMultiplier, accelerationTime, ease);
  }
  if (!isChangingSpeed) return;
  // Slower flight also means slower steering. At a multiplier of 0.5 the move time doubles and is
  // then scaled by ROTATION_SLOWDOWN_MULTIPLIER. Dropping from a higher multiplier to one still
  // above 1 counts too, if no boost is active.
  const bool sluggish = !SpeedBoostActive && (multiplier < 1 || (multiplier > 1 && multiplier < oldMultiplier));
  turningTimeTween->SetTarget(
      sluggish ? PLAYER_MOVE_TIME / SpeedMultiplier * ROTATION_SLOWDOWN_MULTIPLIER : PLAYER_MOVE_TIME, accelerationTime,
      ease);
}

void FlyingGamePlayer::ToggleSpeedFx(bool on) {
  Tween::CancelAll(speedBoostTrail);
  // Blends from the gradient as it is now, so switching over halfway through a blend makes no
  // jump.
  const Gradient from = speedBoostTrail->GetGradient();
  const Gradient to = on ? visibleTrailColor : invisibleTrailColor;
  const Ref<LineRenderer> trail = speedBoostTrail;
  Tween::Value(speedBoostTrail, 0, 1, TRAIL_BLEND_TIME)
      .Ease(EaseType::easeInSine)
      .OnUpdate(this, [trail, from, to](float t) { trail->SetGradient(Gradient::Blend(from, to, t)); });
}

void FlyingGamePlayer::EnableShield() {
  GameObject& bubble = shieldFx->Object();
  // Size is tweened on the object and alpha on the sprite, so both need cancelling. This also
  // stops a fade from DisableShield, whose completion would hide the new bubble.
  Tween::CancelAll(bubble);
  Tween::CancelAll(shieldFx);
  shieldFx->SetColor(shieldFx->GetColor().WithAlpha(0));
  Tween::Alpha(shieldFx, INITIAL_SHIELD_ALPHA, SHIELD_GROW_TIME);
  Tween::Scale(bubble, initialShieldScale, SHIELD_GROW_TIME)
      .Ease(EaseType::easeOutCubic)
      .OnComplete(this, &FlyingGamePlayer::StartShieldPulse);
  bubble.SetLocalScale(0);
  ShieldActive = true;
  circleCollider->SetRadius(SHIELD_RADIUS);
  bubble.SetActive(true);
}

void FlyingGamePlayer::StartShieldPulse() {
  // Swings between full size and 0.9 of it until the tweens on the bubble are cancelled.
  Tween::Scale(shieldFx->Object(), initialShieldScale * SHIELD_PULSE_SCALE, SHIELD_PULSE_TIME).PingPong();
}

// Protection and the collision radius go back at once, and only the picture lingers for the
// half-second fade.
void FlyingGamePlayer::DisableShield() {
  ShieldActive = false;
  circleCollider->SetRadius(originalCollisionRadius);
  Tween::CancelAll(shieldFx->Object());
  Tween::CancelAll(shieldFx);
  const Ref<GameObject> bubble = shieldFx->Object();
  Tween::Alpha(shieldFx, 0, SHIELD_FADE_TIME).OnComplete(this, [bubble] { bubble->SetActive(false); });
}

void FlyingGamePlayer::EnableMagnet() {
  // A wait left from an earlier DisableMagnet would switch the effect off again as soon as its
  // particles ran out.
  magnetParticlesWait.Stop();
  MagnetActive = true;
  magnetFx->Object().SetActive(true);
  magnetFx->Play();
}

void FlyingGamePlayer::DisableMagnet() {
  magnetParticlesWait.Stop();
  MagnetActive = false;
  magnetFx->Stop();
  // The object stays active until its last particle is gone; hiding it now would cut them off in
  // the air.
  magnetParticlesWait = StartRoutine(WaitForMagnetParticlesAndDisable());
}

Routine FlyingGamePlayer::WaitForMagnetParticlesAndDisable() {
  while (magnetFx->ParticleCount() > 0) co_await NextFrame();
  magnetFx->Object().SetActive(false);
}

void FlyingGamePlayer::OnBalloonsLost(int count) {
  // The count goes up even while the routine is waiting, so later losses join the burst that is
  // about to come.
  lostBalloons += count;
  if (balloonLoseRoutine.IsRunning()) return;
  balloonLoseRoutine = StartRoutine(PlayBalloonLoseParticles());
}

// Balloons lost within half a second of the first fly off together, one for each.
Routine FlyingGamePlayer::PlayBalloonLoseParticles() {
  co_await Seconds(BALLOON_LOSS_GATHER_TIME);
  if (balloonDropParticles.empty()) co_return;
  std::vector<int> counts(balloonDropParticles.size(), 0);
  // Deals the balloons out in turn: 5 over 3 particle systems gives 2, 2 and 1.
  for (size_t i = 0; lostBalloons > 0; i = (i + 1) % counts.size(), --lostBalloons) ++counts[i];
  lostBalloons = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    balloonDropParticles[i]->Object().SetActive(true);
    if (counts[i] > 0) balloonDropParticles[i]->Emit(counts[i]);
  }
}

void FlyingGamePlayer::OnAspectChange(float cameraOffset) {
  // Starts from the stored base, not the present position, so repeated aspect changes don't pile
  // up.
  initialPosX = initialBasePosX + cameraOffset;
  Vec3 position = Object().Position();
  position.x = initialPosX;
  Object().SetPosition(position);
}

void FlyingGamePlayer::ClearPlayer(bool unloadChar) {
  AnimalSkinsManager& skins = AnimalSkinsManager::Instance();
  if (unloadChar) skins.TryUnloadSkins(AnimalSkinsManager::Kinds{}, false);
  skins.RemoveAndUnloadCustomSkinAdditionalAssets(AnimalTypes::Parrot, unloadChar);
}

SkeletonAnimation& FlyingGamePlayer::Skeleton() const { return *skeletonAnimation; }

// Adds the collider's offset as it stands, without the parrot's tilt.
Vec3 FlyingGamePlayer::MagnetCenter() const {
  const Vec3 position = Object().Position();
  const Vec2 offset = circleCollider->Offset();
  return {position.x + offset.x, position.y + offset.y, position.z};
}

// The same angle that Wobble takes the sine of, so whatever uses it can sway in step with the
// parrot.
float FlyingGamePlayer::WindTurbulencePhase() const { return static_cast<float>(Time::Now()) * WOBBLE_FREQUENCY; }

// A running hit animation gives way to obstacles and wind, but not to coins, collectables or
// power-ups.
bool FlyingGamePlayer::IsAbleToPlayAnotherHitAnimation(ItemsType type) const {
  return !isPlayingHit || type == ItemsType::Obstacle || type == ItemsType::WindArea ||
         type == ItemsType::BalloonDropObstacle;
}

// Pickups aren't animated during a turn, in keeping with UpdateRotation, which cuts collect
// animations off.
bool FlyingGamePlayer::IsAbleToPlayerHitAnimationWhenRotating(ItemsType type) const {
  return !isRotating || (type != ItemsType::Coin && type != ItemsType::Collectable);
}

bool FlyingGamePlayer::IsAbleToPlayHitAnimation(ItemsType type) const {
  return !ShieldActive && !SpeedBoostActive && IsAbleToPlayAnotherHitAnimation(type) &&
         IsAbleToPlayerHitAnimationWhenRotating(type);
}

void FlyingGamePlayer::OnTriggerEnter2D(Collider2D& other) {
  const Ref<MiniGames::Flying::FlyingGameObjectBase> item =
      other.Object().GetComponentInParent<MiniGames::Flying::FlyingGameObjectBase>();
  if (!item) return;
  const ItemsType type = item->Type();
  // Chosen before the listeners run: if one of them switched on a shield or boost first, that
  // pickup's own animation would be held back. The hit itself is reported whether or not it is
  // animated.
  if (IsAbleToPlayHitAnimation(type)) PlayHitAnimationAndQueueIdle(type);
  item->OnHit();
  OnHitObject.Raise(*item);
}

void FlyingGamePlayer::PlayHitAnimationAndQueueIdle(ItemsType item) {
  isPlayingHit = true;
  skeletonAnimation->Play(GetItemHitAnimation(item))->completed.Add(this, &FlyingGamePlayer::EndHitAnimation);
  // Queued on the same track, so idle takes over when the hit clip ends.
  skeletonAnimation->State().AddAnimation(0, animations->idle.refAni, true);
}

const SkeletonClip& FlyingGamePlayer::GetItemHitAnimation(ItemsType item) const {
  switch (item) {
    case ItemsType::Obstacle:
    case ItemsType::WindArea:
    case ItemsType::BalloonDropObstacle: return animations->hitObstacle.refAni;
    case ItemsType::Coin:
    case ItemsType::Collectable: return animations->Collect().refAni;
    case ItemsType::PowerUp: return animations->speedUp.refAni;
    // Other types have no clip of their own and fall back to idle.
    default: return animations->idle.refAni;
  }
}
