/*
 * Drives the balloon meter with two kinds of animation. The fill and the glow are manual tweens
 * that advance when UpdateBar is called, while the icon, the star and the full-meter effects run
 * on engine tweens. SetProgress sets the targets; the manual tweens then report back through
 * UpdateProgress and UpdateGlow, and through CompleteProgress and CompleteGlow when they arrive.
 * Once isFilled is set it stays set, and it changes how completion and the icon's pulse behave.
 */
#include "game/minigames/flying/ui/FlyingProgressBar.h"

#include <cmath>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

REGISTER(FlyingProgressBar)

namespace {

constexpr float ICON_PULSE_SCALE = 1.15f;
constexpr float ICON_PULSE_TIME = 0.35f;
constexpr float ICON_ENDLESS_PULSE_TIME = 0.75f;
constexpr float STAR_FLIGHT_TIME = 0.5f;
constexpr float STAR_SHRINK_TIME = 0.3f;
constexpr float GLOW_GROW_TIME = 0.8f;
constexpr float GLOW_TURN_TIME = 6;
constexpr float GLOW_BREATH_TIME = 2;
constexpr float STAR_ARC_HEIGHT = 160;  // Screen pixels.

bool IsFinite(Vec3 point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

}  // namespace

void FlyingProgressBar::OnCreate() {
  glow->SetColor(glow->GetColor().WithAlpha(0));
  glowFadeTween = std::make_unique<FixedManualTween>(
      EaseType::easeOutSine, 0, 1, glowFadeTime, [this](float alpha) { UpdateGlow(alpha); },
      [this] { CompleteGlow(); });
  // The fill's upper value starts at maxVisibleBarFill, 0.92 by default, so a meter that is nearly
  // full still shows a gap. SetProgress raises it to 1 when the goal is reached.
  progressTween = std::make_unique<FixedManualTween>(
      EaseType::easeOutSine, 0, maxVisibleBarFill, barFillTime, [this](float fill) { UpdateProgress(fill); },
      [this] { CompleteProgress(); });
  fillRate = fillParticles->rate;
  UpdateProgress(0);
}

float FlyingProgressBar::Fill() const { return barFill->FillAmount(); }

void FlyingProgressBar::SetProgress(float progress, Vec3 starParticlePos, std::function<void()> onStarTweenComplete) {
  if (scaleTween.IsRunning()) {
    scaleTween.Cancel();
  }
  // Cancelling in mid-pulse can leave the icon enlarged, so it goes back to 1 before the next
  // pulse starts from there.
  icon->SetLocalScale(1);
  scaleTween = Tween::Scale(icon, ICON_PULSE_SCALE, ICON_PULSE_TIME)
                   .PingPong(isFilled ? Tween::FOREVER : balloonCollectAnimationLoops)
                   .IgnoreTimeScale();
  // One star flies at a time. When no star is sent, onStarTweenComplete is not called, so callers
  // can't count on it for every balloon.
  if (!starTween.IsRunning() && IsFinite(starParticlePos)) {
    const Ref<GameObject> star = Instantiate(starParticlePrefab, {.parent = Object(), .position = starParticlePos});
    star->SetLocalScale(initialStarScale);
    const Vec3 start = star->Position();
    const Vec3 end = particles->Object().Position();
    // An arc that rises first and then sinks into the meter.
    const Vec3 rise{0, STAR_ARC_HEIGHT, 0};
    // For a flight from (0, 0) to (300, 300) the control points are (100, 260) and (200, 280): the
    // full rise is added at one third of the way and half of it at two thirds.
    const Bezier path{start, Math::Lerp(start, end, 1 / 3.f) + rise, Math::Lerp(start, end, 2 / 3.f) + rise * 0.5f,
                      end};
    starTween = Tween::MoveAlong(star, path, STAR_FLIGHT_TIME).Ease(EaseType::easeOutQuad);
    // The shrink starts at 0.3 s and ends at 0.6 s, just after the 0.5 s flight, so the burst
    // plays where the star came to rest. The star's position has to be read before it is
    // destroyed.
    Tween::Scale(star, 0, STAR_SHRINK_TIME)
        .Delay(STAR_SHRINK_TIME)
        .OnComplete(this, [this, star, done = std::move(onStarTweenComplete)] {
          starParticleEffect->Object().SetActive(true);
          starParticleEffect->Object().SetPosition(star->Position());
          starParticleEffect->Play();
          star->Destroy();
          if (done) done();
        });
  }
  // The isFilled check lets the endless glow tweens start once instead of piling up with later
  // balloons. The maximum is raised before the new target is set below.
  if (progress >= 1 && !isFilled) {
    isFilled = true;
    progressTween->ChangeMaxValue(1);
    StartBalloonGlow();
  }
  glowFadeTween->SetTarget(1);
  progressTween->SetTarget(progress);
  fillParticles->loop = true;
  fillParticles->Play();
  particles->Object().SetActive(true);
  isPlayingParticles = true;
}

void FlyingProgressBar::UpdateBar(float deltaTime) {
  progressTween->UpdateTween(deltaTime);
  glowFadeTween->UpdateTween(deltaTime);
  if (isPlayingParticles && !fillParticles->IsPlaying() && fillParticles->ParticleCount() == 0)
    isPlayingParticles = false;
}

void FlyingProgressBar::UpdateProgress(float fill) {
  barFill->SetFillAmount(fill);
  // The particles ride on the fill's edge: with a height of 200, no offset and a fill of 0.46 they
  // sit at 92.
  particles->SetAnchoredY(particlesOffset + barTransform->Height() * fill);
}

void FlyingProgressBar::CompleteProgress() {
  if (isFilled) {
    fillParticles->rate /= 2;
    Tween::MoveLocalY(particles, icon->LocalPosition().y, 0.4f);
    Tween::CompleteAll(icon);
    Tween::Scale(icon, 1, ICON_PULSE_TIME).OnComplete(this, &FlyingProgressBar::StartBalloonPulse);
    OnFillCompleted.Raise();
    completeParticles->SetActive(true);
  } else {
    fillParticles->loop = false;
    glowFadeTween->SetTarget(0);
    // Asked after the glow's new target is set, so the particles stay on while the glow fades.
    // CompleteGlow makes the matching check on the fill, and whichever ends last switches them
    // off.
    particles->Object().SetActive(glowFadeTween->IsChanging());
  }
}

void FlyingProgressBar::UpdateGlow(float alpha) { glow->SetColor(glow->GetColor().WithAlpha(alpha)); }

void FlyingProgressBar::CompleteGlow() {
  if (!isFilled) particles->Object().SetActive(progressTween->IsChanging());
}

void FlyingProgressBar::StopFillParticles() {
  fillParticles->Stop();
  glowFadeTween->SetTarget(0);
}

void FlyingProgressBar::StartBalloonGlow() {
  balloonGlowParent->SetLocalScale(0);
  balloonGlowParent->SetActive(true);
  Tween::Scale(balloonGlowParent, 1, GLOW_GROW_TIME);
  Tween::RotateBy(balloonGlow1, 360, GLOW_TURN_TIME).Repeat();
  Tween::RotateBy(balloonGlow2, -360, GLOW_TURN_TIME).Repeat();
  Tween::Alpha(balloonGlow1, 0.75f, GLOW_BREATH_TIME).PingPong();
  Tween::Alpha(balloonGlow2, 0.65f, GLOW_BREATH_TIME).PingPong();
  Tween::Scale(balloonGlow1, Vec3(0.75f, 0.75f, 1), GLOW_BREATH_TIME).PingPong();
  Tween::Scale(balloonGlow2, Vec3(0.65f, 0.65f, 1), GLOW_BREATH_TIME).PingPong();
}

void FlyingProgressBar::StartBalloonPulse() {
  // A balloon caught while the icon was shrinking back may have started its own pulse, so that one
  // is cancelled before the endless one takes over the handle.
  balloonCollectAnimationLoops = Tween::FOREVER;
  scaleTween.Cancel();
  scaleTween = Tween::Scale(icon, ICON_PULSE_SCALE, ICON_ENDLESS_PULSE_TIME).PingPong();
}
