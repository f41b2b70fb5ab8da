/*
 * Moves a loose piece between three situations: waiting at home with no size, held by a finger, or
 * lying in a target. Show, Hide and AutoMoveToTarget first call Interrupt, so a new movement
 * starts without a finger, a hovered target or an older tween. The collider doubles as the switch
 * for touches: off from creation and after an Interrupt, on once Show's growth completes. While a
 * finger holds the piece, OnUpdate drags it and looks for a target, and Release settles where it
 * ends up.
 */
#include "game/toys/parts/DraggableToyPart.h"

#include "engine/animation/Tween.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/toys/framework/ToyBase.h"
#include "game/toys/parts/DraggableToyPartTarget.h"

REGISTER(DraggableToyPart)

namespace {

constexpr float SHOWN_SCALE = 2;
constexpr float GLIDE_TIME = 0.5f;

}  // namespace

BoxCollider2D& DraggableToyPart::Col() const { return *col; }

void DraggableToyPart::OnCreate() {
  originalParent = Object().Parent();
  initialPos = Object().LocalPosition();
  col->SetEnabled(false);
  Object().SetLocalScale(0);
}

void DraggableToyPart::Show(float delay, float alpha) {
  Interrupt();
  WaitAtHome();
  spriteRenderer->SetColor(spriteRenderer->GetColor().WithAlpha(alpha));
  Tween::Scale(this, SHOWN_SCALE, SCALING_DURATION)
      .Delay(delay)
      .Ease(EaseType::easeOutElastic)
      .OnComplete(this, [this] { col->SetEnabled(true); });
}

// A fade leaves the alpha at 0 even after WaitAtHome, and the next Show sets it again.
void DraggableToyPart::Hide(float delay, bool fadeOut, float customDuration) {
  Interrupt();
  const float duration = customDuration > 0 ? customDuration : SCALING_DURATION;
  const Tween vanish = fadeOut ? Tween::Tint(this, Color{1, 1, 1, 0}, duration) : Tween::Scale(this, 0, duration);
  vanish.Delay(delay).Ease(EaseType::easeOutCubic).OnComplete(this, &DraggableToyPart::WaitAtHome);
}

void DraggableToyPart::AutoMoveToTarget(Vec3 pos, float delay, bool forceTargetImmediately) {
  Interrupt();
  // Without the flag, InTargetArea() turns true only when the glide lands, that is after the delay
  // plus half a second.
  if (forceTargetImmediately) inTargetArea = true;
  Object().SetLocalScale(SHOWN_SCALE);  // It may not have finished popping in.
  Tween::Move(this, pos, GLIDE_TIME).Delay(delay).Ease(EaseType::easeInOutSine).OnComplete(this, [this] {
    inTargetArea = true;
    PlayPartPlacementSound();
  });
}

void DraggableToyPart::Interrupt() {
  col->SetEnabled(false);
  Tween::CancelAll(this);
  SetHoveredTarget(nullptr);
  OnTouchEnd();
}

void DraggableToyPart::WaitAtHome() {
  // The parent comes first, since initialPos is measured in it.
  Object().SetParent(originalParent, Keep::LocalPose);
  Object().SetLocalPosition(initialPos);
  Object().SetLocalScale(0);
  inTargetArea = false;
}

void DraggableToyPart::OnTouch(const SharedTouch& touch) {
  if (!toy->CanInteractWithParts() || inTargetArea || !col->IsEnabled()) return;
  Touchable::OnTouch(touch);
  // Stops a glide home: Release leaves the collider on, so the piece can be caught on its way.
  Tween::CancelAll(this);
  // Keeps the piece from jumping to the finger. Grabbed at x 2.5 while it lies at x 3, it stays
  // 0.5 to the right throughout the drag.
  touchOffset = Object().Position() - touch->pos;
}

void DraggableToyPart::OnUpdate() {
  if (!activeTouch) return;
  toy->ResetInactivityTimer();
  toy->SetEquipedTimer(0);
  Object().SetPosition(Vec3(Vec2(activeTouch->pos + touchOffset), draggingZPos));
  // Comes before the check for the touch's end, so that Release acts on the target under the final
  // position.
  CheckForTarget();
  if (TouchConcluded()) Release();
}

void DraggableToyPart::CheckForTarget() {
  Ref<DraggableToyPartTarget> found;
  for (const auto& hit : Physics2D::OverlapBoxAll(Object().Position(), col->WorldBounds().Size())) {
    const auto target = hit->GetComponent<DraggableToyPartTarget>();
    // Where several tagged targets overlap, the last one in the list of hits wins.
    if (target && hit->Object().HasTag(targetTag)) found = target;
  }
  SetHoveredTarget(found);
}

void DraggableToyPart::SetHoveredTarget(Ref<DraggableToyPartTarget> target) {
  // The old target is let go before the new one is lit. In the other order, a target hovered for
  // two frames running would end up unlit.
  if (lastTouchedTargetArea) lastTouchedTargetArea->ScalingFeedback().SetHovering(false);
  lastTouchedTargetArea = target;
  if (!target) return;
  target->ScalingFeedback().SetCanHover(true);
  target->ScalingFeedback().SetHovering(true);
}

void DraggableToyPart::Release() {
  // Copied first, because the next line clears the field.
  const Ref<DraggableToyPartTarget> target = lastTouchedTargetArea;
  SetHoveredTarget(nullptr);
  OnTouchEnd();
  // Settled first, for those who listen to the target's filling up.
  inTargetArea = target && !target->IsFull();
  if (inTargetArea) {
    PlayPartPlacementSound();
    target->TryAddPart(*this);
  } else {
    Tween::MoveLocal(this, initialPos, GLIDE_TIME).Ease(EaseType::easeInOutSine);
  }
}
