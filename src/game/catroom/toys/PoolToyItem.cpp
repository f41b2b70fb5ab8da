/*
 * Lets a finger drag the washing tools and tells listeners what they pass over. The base item
 * keeps the touch from OnTouch until it concludes; each update raises the touch news, looks for
 * target areas and then follows the finger. On release the tool flies back to initialLocalPos. The
 * brush, shampoo and shower extend these steps with particles, tilt or limits, and call the base
 * first.
 */
#include "game/catroom/toys/PoolToyItem.h"

#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/util/MathHelper.h"

REGISTER(PoolItemTarget)
REGISTER(PoolToyItem)
REGISTER(PoolBrush)
REGISTER(PoolShampoo)
REGISTER(PoolShower)

void PoolToyItem::OnCreate() {
  Touchable::OnCreate();
  // Both the goal of the flight back and the point from which the shadow measures distance.
  initialLocalPos = Object().LocalPosition();
}

Camera& PoolToyItem::GameCam() const { return gameCam ? *gameCam : *Camera::Main(); }

void PoolToyItem::OnTouch(const SharedTouch& newTouch) {
  if (!canBeInteractedWith || !col->IsEnabled()) return;
  Touchable::OnTouch(newTouch);
  OnTouchStart.Raise(Type());
  if (hoverFeedback) hoverFeedback->SetHovering(true);
  // A flight home still under way would pull against the finger.
  activeTween.Cancel();
  touch = newTouch;
  // Holds the tool by the point that was touched: a tool at x = 2 touched at 1.5 keeps an offset
  // of 0.5 and does not jump to the finger.
  touchOffset = Object().Position() - GameCam().ScreenToWorld(touch->touch.position);
}

void PoolToyItem::OnUpdate() {
  if (touch) {
    OnTouchUpdate.Raise(Type());
    CheckTargetArea();
    // A tool may be taken out of play by whoever heard the news.
    if (touch && touch->TouchPhaseConcluded()) {
      OnRelease();
      touch = nullptr;
      return;
    }
    if (touch) UpdatePosition();
  }
  UpdateShadow();
}

void PoolToyItem::UpdatePosition() {
  Vec3 at = GameCam().ScreenToWorld(touch->touch.position) + touchOffset;
  at.z = draggingZPos;
  Object().SetPosition(at);
}

void PoolToyItem::UpdateShadow() {
  if (!shadow) return;
  const Vec3 local = Object().LocalPosition();
  const float away = glm::distance(Vec2(local), Vec2(initialLocalPos));
  // fmod keeps the sign, hence the correction below: 370 becomes 10, and -10 becomes 350.
  float tilt = std::fmod(Object().Angle(), 360.0f);
  if (tilt < 0) tilt += 360;
  const float upright = tilt > SHADOW_TILT_LIMIT ? 0 : MathHelper::Remap(tilt, 0, SHADOW_TILT_LIMIT, 1, 0);
  // The shadow fades over one unit from home as well as with the tilt: upright and half a unit
  // away, its alpha is 0.5.
  shadow->SetColor(shadow->GetColor().WithAlpha(upright * (1 - Math::Clamp01(away))));
}

// Every hit counts: a tool over the cat and the visitor at once tells of both.
void PoolToyItem::CheckTargetArea() {
  const Vec3 at = Object().Position();
  const Vec3 size = col->WorldBounds().Size();
  bool foundArea = false;
  // The box has the size of the collider's bounds but is centred on the object's position.
  for (const Ref<Collider2D>& hit : Physics2D::OverlapBoxAll(Vec2(at), Vec2(size))) {
    if (!hit || hit == col) continue;
    GameObject& other = hit->Object();
    const Ref<PoolItemTarget> area = other.HasTag(targetTag) ? other.GetComponent<PoolItemTarget>() : nullptr;
    if (area) {
      lastTouchedTarget = area;
      area->SetIsActive(true);
      OnInteractWithWashingArea.Raise(Type());
      foundArea = true;
    } else if (other.HasTag(VISITOR_TAG)) {
      OnInteractWithReduzu.Raise();
    }
  }
  // The visitor does not count as an area, so moving from a target onto the visitor alone ends the
  // interaction.
  if (!foundArea && lastTouchedTarget) OnInteractionStop();
}

void PoolToyItem::OnRelease() {
  if (hoverFeedback) hoverFeedback->SetHovering(false);
  OnTouchEnded.Raise();
  // Started before OnInteractionStop, where the brush asks IsFlyingBack to tell a release from a
  // move off the area.
  activeTween = Tween::MoveLocal(this, initialLocalPos, FLY_BACK_TIME).Ease(EaseType::easeInOutSine);
  if (lastTouchedTarget) OnInteractionStop();
}

void PoolToyItem::OnInteractionStop() {
  if (lastTouchedTarget) lastTouchedTarget->SetIsActive(false);
  lastTouchedTarget = nullptr;
}

void PoolToyItem::ToggleInteraction(bool on, bool callOnRelease) {
  if (col->IsEnabled() == on) return;
  col->SetEnabled(on);
  canBeInteractedWith = on;
  if (on) return;
  // Without this call the tool stays where it was, with no flight home and no OnTouchEnded. The
  // touch is dropped either way, so the next update does not follow the finger.
  if (callOnRelease) OnRelease();
  touch = nullptr;
}

// The brush.

void PoolBrush::OnEnable() {
  PoolToyItem::OnEnable();
  OnInteractWithWashingArea.Add(this, [this](PoolToyItemType) { TryPlayParticles(); });
}

void PoolBrush::OnDisable() {
  PoolToyItem::OnDisable();
  OnInteractWithWashingArea.Remove(this);
  particleStopRoutine = {};
}

void PoolBrush::TryPlayParticles() {
  if (brushParticles && !brushParticles->IsPlaying()) brushParticles->Play();
  // Raised on each frame over an area, so a short gap calls off the pending stop and the particles
  // play on.
  particleStopRoutine.Stop();
  particleStopRoutine = {};
}

void PoolBrush::OnInteractionStop() {
  PoolToyItem::OnInteractionStop();
  if (!brushParticles) return;
  // Let go, it is done at once; taken off the cat in the hand, it lingers a little.
  if (IsFlyingBack()) {
    particleStopRoutine.Stop();
    brushParticles->Stop();
  } else if (!particleStopRoutine.IsRunning()) {
    particleStopRoutine = StartRoutine(StopParticlesLater());
  }
}

Routine PoolBrush::StopParticlesLater() {
  co_await Seconds(PARTICLES_LINGER);
  brushParticles->Stop();
  particleStopRoutine = {};
}

// The shampoo.

void PoolShampoo::OnUpdate() {
  PoolToyItem::OnUpdate();
  const float current = Object().LocalAngle();
  const float goal = IsHeld() ? ACTIVE_ROTATION_TARGET : IDLE_ROTATION_TARGET;
  const float angle = Math::SmoothDampAngle(current, goal, rotVelocity, ROTATION_TIME);
  if (shampooParticles) {
    // The tilt decides only when pouring starts; once it has, it lasts until the bottle is let go.
    if (IsHeld() && std::abs(angle) > POURING_ANGLE) {
      if (!shampooParticles->IsPlaying()) shampooParticles->Play();
    } else if (!IsHeld() && shampooParticles->IsPlaying()) {
      shampooParticles->Stop();
    }
  }
  Object().SetLocalAngle(angle);
}

// The shower.

void PoolShower::OnEnable() {
  PoolToyItem::OnEnable();
  // The gap as it is on enabling, which OnUpdate then keeps along x.
  if (target) offset = target->Position() - Object().Position();
}

void PoolShower::OnTouch(const SharedTouch& newTouch) {
  PoolToyItem::OnTouch(newTouch);
  // The base may turn a touch down without saying so, so its conditions are asked again before the
  // water runs.
  if (CanBeInteractedWith() && Col().IsEnabled() && IsHeld() && showerParticles) showerParticles->Play();
}

void PoolShower::OnRelease() {
  PoolToyItem::OnRelease();
  if (showerParticles) showerParticles->Stop();
}

void PoolShower::OnUpdate() {
  PoolToyItem::OnUpdate();
  Vec3 local = Object().LocalPosition();
  // The base follows the finger without limits, so the clamp comes after it. It also applies at
  // rest and on the flight home, so the resting place must lie within the limits.
  local.x = Math::Clamp(local.x, MIN_X_CONSTRAINT, MAX_X_CONSTRAINT);
  local.y = Math::Clamp(local.y, MIN_Y_CONSTRAINT, MAX_Y_CONSTRAINT);
  Object().SetLocalPosition(local);
  // Along the water only: the ripples stay on it however high the shower is held.
  if (target) {
    Vec3 at = target->Position();
    at.x = Object().Position().x + offset.x;
    target->SetPosition(at);
  }
}
