/*
 * Paints make-up into the texture of the area under a tool's tip. The trigger events keep track of
 * that area, and DrawMakeUp works on it with each movement of the finger: the brush modes render a
 * dot and a joining bar into its texture, while FadeIn raises its opacity swipe by swipe. Strokes
 * share lastDrawPos and wasDrawing, which decide whether a new dab is joined to the one before.
 * SetData picks the mode and the sound, so it belongs before the drawing.
 */
#include "game/activities/makeup/tools/MakeUpToolCollider.h"

#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/activities/ColoringShapesPool.h"
#include "game/activities/makeup/MakeUpSoundController.h"
#include "game/activities/makeup/tools/MakeUpPaintArea.h"
#include "game/core/audio/SoundController.h"

REGISTER(MakeUpToolCollider)

namespace {

constexpr float DRAW_SIZE = 48;  // The brush's width, in hundredths of a unit.
constexpr float BRUSH_SCALE = DRAW_SIZE / ColoringShape::DRAW_TEXTURE_SIZE;
// The make-up's bake and the creature's scale must agree with this, or the paint lands beside the tip.
constexpr float MASK_PIXELS_PER_UNIT = 250;
constexpr float DRAW_CAMERA_Z = -1;

// How long the hint stays once the child has begun.
constexpr float PAINT_HINT_DELAY = 0.35f;
constexpr float EYELASH_HINT_DELAY = 1;
constexpr float BLUSH_HINT_DELAY = 0.4f;

// Both limits are squares, which saves a root: 20 is a step of about 4.5 pixels, 0.14 a distance
// of about 0.37 units from the area's position.
constexpr float SWIPE_SQUARED_PIXELS = 20;
constexpr float SWIPE_SQUARED_REACH = 0.14f;
constexpr float SWIPE_INTERVAL = 0.25f;
constexpr float ALPHA_BEFORE_SWIPES = 0.4f;
constexpr float ALPHA_PER_SWIPE = 1.f / 6;

constexpr float SOUND_CHECK_INTERVAL = 0.25f;
constexpr float RESTING_SQUARED_TRAVEL = 0.001f;
constexpr float SOUND_FADE_TIME = 0.2f;

float Squared(Vec2 vector) { return glm::dot(vector, vector); }

Ref<MakeUpPaintArea> AreaOf(Collider2D& collider) {
  return collider.Object().HasTag(MakeUpPaintArea::MAKEUP_AREA_TAG) ? collider.GetComponent<MakeUpPaintArea>()
                                                                    : nullptr;
}

void PlayPaintParticles(ParticleSystem& particles) {
  if (!particles.IsPlaying()) particles.Play();
}

}  // namespace

void MakeUpToolCollider::SetData(const MakeUpToolData& data) {
  Object().SetLocalPosition({data.localPosition, 0});
  paintCollider->SetRadius(data.radius);
  type = data.Type();
  currentApplyMode = attachmentData->MakeUpAttachments().at(type).makeUpApplyMode;
  toolSound = data.soundType;
  soundCheckTimer = 0;
}

void MakeUpToolCollider::OnTriggerEnter2D(Collider2D& other) {
  // Only entering sets the current area, so a tip already inside when an area becomes initialized
  // must enter it again.
  if (const Ref<MakeUpPaintArea> area = AreaOf(other); area && area->IsInitialized()) currentPaintArea = area;
}

void MakeUpToolCollider::OnTriggerStay2D(Collider2D& other) {
  if (!AreaOf(other)) return;
  // The tip is compared with its place at the last check, not at the last frame, where even a slow
  // stroke would look like rest. DrawMakeUp starts the loop again on the next movement.
  if (soundCheckTimer > SOUND_CHECK_INTERVAL) {
    const Vec2 position = Object().Position();
    if (Squared(position - std::exchange(prevPosition, position)) < RESTING_SQUARED_TRAVEL) StopPaintingSound();
    soundCheckTimer = 0;
  }
  soundCheckTimer += Time::Delta();
}

void MakeUpToolCollider::OnTriggerExit2D(Collider2D& other) {
  const Ref<MakeUpPaintArea> area = AreaOf(other);
  if (!area) return;
  StopPaintingSound();
  // The next dab then stands alone, with no bar drawn across the gap.
  wasDrawing = false;
  // Where the two sides meet, the next may have been entered in the same step.
  if (type != MakeUpType::Eyelids && area == currentPaintArea) currentPaintArea = nullptr;
}

void MakeUpToolCollider::DrawMakeUp(Vec2 step) {
  if (currentPaintArea && !currentPaintArea->IsCompleted()) {
    PlayPaintingSound();
    switch (currentApplyMode) {
      case MakeUpApplyMode::Paint: PaintUpdate(PAINT_HINT_DELAY); break;
      case MakeUpApplyMode::EyelashesPaint:
        if (IsUpwards(step)) PaintUpdate(EYELASH_HINT_DELAY);
        break;
      case MakeUpApplyMode::FadeIn:
        if (IsCurrentlySwiping(step)) Swipe();
        break;
      case MakeUpApplyMode::BlushPaint:
        PaintUpdate(BLUSH_HINT_DELAY);
        PlayPaintParticles(*blushParticles);
        break;
    }
  } else {
    StopParticles();
  }
  // Only DrawMakeUp adds to this timer, so a finger at rest brings no swipe nearer.
  swipeTimer += Time::Delta();
}

// One frame's step is long on a fine screen or a slow one, and no small finger keeps that within a pixel.
bool MakeUpToolCollider::IsUpwards(Vec2 step) const {
  // With a slant of 0.5, a step of (3, 10) passes because 3 is under 5, and (6, 10) fails. A step
  // of (0.5, 1) passes by the floor of one pixel.
  const float sideways = std::abs(step.x);
  return step.y > sideways && sideways < std::max(1.f, step.y * lashSlant);
}

bool MakeUpToolCollider::IsCurrentlySwiping(Vec2 step) const {
  return Squared(step) > SWIPE_SQUARED_PIXELS && swipeTimer > SWIPE_INTERVAL &&
         Squared(Object().Position() - currentPaintArea->Object().Position()) < SWIPE_SQUARED_REACH;
}

void MakeUpToolCollider::Swipe() {
  swipeTimer = 0;
  // The first swipe gives 0.4 + 1/6, about 0.57, and the third 0.9. The fourth would give 1.07 and
  // is capped at 1.
  const float alpha = ALPHA_BEFORE_SWIPES + float(++swipeCount) * ALPHA_PER_SWIPE;
  currentPaintArea->SetMaterialColor(Color::WHITE.WithAlpha(std::min(alpha, 1.f)));
  currentPaintArea->ShowHint(false, PAINT_HINT_DELAY);
  PlayPaintParticles(*paintParticles);
}

void MakeUpToolCollider::PaintUpdate(float hintHideDelay) {
  const Vec3 tip = Object().Position();
  const Vec2 travel = tip - lastDrawPos;
  const float pixels = glm::length(travel) * PIXELS_PER_UNIT;
  // Returning before lastDrawPos changes lets slow movement add up over several frames until it is
  // worth a dab.
  if (pixels <= 1) return;

  GameObject& dot = shapesPool->GetCircleShape().Object();
  dot.SetPosition(tip);
  dot.SetLocalScale(BRUSH_SCALE);
  // The bar fills the stretch between two dots, which would show as a row of spots in a fast
  // stroke. It needs the old lastDrawPos, so that is updated only after the drawing.
  if (wasDrawing) {
    GameObject& bar = shapesPool->GetRectangleShape().Object();
    bar.SetPosition(lastDrawPos);
    bar.SetLocalScale({pixels / ColoringShape::DRAW_TEXTURE_SIZE, BRUSH_SCALE, 1});
    bar.SetRight(travel);
  }
  SetupCamera(*currentPaintArea);
  drawCamera->RenderNow();

  currentPaintArea->ShowHint(false, hintHideDelay);
  lastDrawPos = tip;
  wasDrawing = true;
}

// For each dab anew, since the area goes with the face.
void MakeUpToolCollider::SetupCamera(const MakeUpPaintArea& area) {
  drawCamera->SetTarget(area.RenderTexture());
  // The orthographic size is half the height in view: a texture 500 pixels high covers 2 units and
  // gives 1.
  drawCamera->SetOrthographicSize(float(area.Texture()->Height()) / MASK_PIXELS_PER_UNIT / 2);
  drawCamera->Object().SetPosition({Vec2(area.Object().Position()), DRAW_CAMERA_Z});
  drawCamera->Object().SetAngle(area.Object().Angle());
}

// The area and the swipe count stay, so the next stroke carries on from here; LeaveArea drops
// both.
void MakeUpToolCollider::EndStroke() {
  wasDrawing = false;
  StopPaintingSound();
}

void MakeUpToolCollider::LeaveArea() {
  currentPaintArea = nullptr;
  ResetSwipeCounter();
  StopPaintingSound();
}

void MakeUpToolCollider::ResetSwipeCounter() {
  swipeCount = 0;
  swipeTimer = 0;
  wasDrawing = false;
  StopParticles();
}

void MakeUpToolCollider::StopParticles() {
  paintParticles->Stop();
  blushParticles->Stop();
}

void MakeUpToolCollider::PlayPaintingSound() {
  if (!currentAudioSource) currentAudioSource = soundsController->PlayMakeUpLoopSound(toolSound, 1, SOUND_FADE_TIME);
}

void MakeUpToolCollider::StopPaintingSound() {
  if (!currentAudioSource) return;
  // Emptying the field at once lets the next movement start a new loop while this one still fades.
  SoundController::Instance().StopAudioSourceWithFade(std::exchange(currentAudioSource, nullptr), SOUND_FADE_TIME);
}
