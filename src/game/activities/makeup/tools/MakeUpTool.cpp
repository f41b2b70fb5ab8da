#include "game/activities/makeup/tools/MakeUpTool.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/activities/makeup/MakeUpCamera.h"
#include "game/activities/makeup/tools/MakeUpToolCollider.h"

REGISTER(MakeUpTool)

namespace {

constexpr float MOVE_ANIM_DURATION = 0.73f;
constexpr float SLOT_MOVE_DURATION = MOVE_ANIM_DURATION * 0.8f;
constexpr float TURN_DURATION = MOVE_ANIM_DURATION * 0.5f;

// Between strokes it lies this far inside a lower corner of what the camera sees at that distance.
constexpr float REST_DISTANCE = 3.9f;
constexpr float REST_MARGIN = 1.2f;
constexpr float ROTATION_ON_DRAG_END = 45;

constexpr Vec2 EYE_FOLLOW_SHARE{0.125f, 0.025f};

// Where the play mark and the padlock stand, in the world and whatever the tool's lean: side by side below the middle
// of its slot, in the gap between its handle and the next one's.
constexpr float BADGES_DOWN = 0.34f;
constexpr float BADGES_APART = 0.4f;

}  // namespace

void MakeUpTool::OnCreate() {
  initialPosition = Object().Position();
  initEyeTargetPosition = eyeTargetTransform->LocalPosition();
  PauseHook(FrameHook::LateUpdate);
}

void MakeUpTool::OnLateUpdate() {
  // From the slot's middle, not the picture's, so that the badges do not swing with it.
  const Vec2 below = Vec2(Object().Position()) + Vec2(0, -BADGES_DOWN);
  for (const auto& [badge, side] : {std::pair{adLock, -0.5f}, std::pair{coinsLock, 0.5f}}) {
    if (!badge) continue;
    badge->Object().SetAngle(0);
    badge->Object().SetPosition({below + Vec2(side * BADGES_APART, 0), badge->Object().Position().z});
  }
}

void MakeUpTool::SetData(Asset<MakeUpToolData> value, int rowCount) {
  data = std::move(value);
  spriteRenderer->SetSprite(data->toolSprite);
  spriteRenderer->Object().SetLocalAngle(data->rotation);
  rotationZ = ForOwnSide(data->initialZRotation - rotationZOffset * float(rowCount));
  activatedRotationZ = ForOwnSide(data->applyZRotation);
  Object().SetAngle(rotationZ);
  touchable->SetOffset(data->colliderOffset);
  touchable->SetSize(data->colliderSize);
  tip->SetData(*data);
}

void MakeUpTool::ClearData() {
  data = nullptr;
  isCurrentlyActive = false;
  spriteRenderer->SetSprite(nullptr);
}

void MakeUpTool::PlayScaleInAnimation(float delay) {
  Tween::CancelAll(spriteRenderer);
  spriteRenderer->Object().SetLocalScale(0);
  Tween::Scale(spriteRenderer, {data->scale, data->scale, 1}, MOVE_ANIM_DURATION)
      .Delay(delay)
      .Ease(EaseType::easeOutBounce);
}

void MakeUpTool::Show(bool isEnabled) {
  touchable->SetEnabled(isEnabled);
  if (isEnabled) {
    Object().SetActive(true);
    return MoveToInitialPosition();
  }
  isCurrentlyActive = false;
  Tween::CancelAll(this);
  Tween::Move(this, hidingPosition->Position(), SLOT_MOVE_DURATION).OnComplete(this, [this] {
    Object().SetActive(false);
  });
}

void MakeUpTool::MoveToInitialPosition() {
  isCurrentlyActive = false;
  Tween::CancelAll(this);
  Tween::Move(this, initialPosition, SLOT_MOVE_DURATION).Ease(EaseType::easeOutSine);
  Tween::Rotate(this, rotationZ, TURN_DURATION);
  if (data) activatedRotationZ = ForOwnSide(data->applyZRotation);
  tip->LeaveArea();
}

void MakeUpTool::EnableEyeTarget(bool isEnabled) {
  if (!data->enableEyeFollow) return;
  eyeTargetTransform->SetLocalPosition(initEyeTargetPosition);
  eyeTargetTransform->SetActive(isEnabled);
}

void MakeUpTool::ResetSwipeCounter() { tip->ResetSwipeCounter(); }

void MakeUpTool::SetLockButtonVisibility(bool visible) {
  const float alpha = visible ? 1.f : 0.f;
  if (visible) {
    ResumeHook(FrameHook::LateUpdate);
  } else {
    PauseHook(FrameHook::LateUpdate);
  }
  for (const OptionalRef<SpriteRenderer>& badge : {coinsLock, adLock}) {
    if (badge) badge->SetColor(Color(1, 1, 1, alpha));
  }
  if (coinPrice) coinPrice->SetColor(coinPrice->GetColor().WithAlpha(alpha));
}

void MakeUpTool::InvertApplyZPosition(bool isAnimated) {
  if (data->Type() != MakeUpType::Blush) return;
  activatedRotationZ = -activatedRotationZ;
  if (isAnimated) Tween::Rotate(this, activatedRotationZ, TURN_DURATION);
}

void MakeUpTool::OnBeginDrag(const PointerEvent& event) {
  // The finger may have come down before the tool was sent away.
  if (!data || !touchable->IsActiveAndEnabled()) return;
  OnToolClick.Raise(*this);
  isCurrentlyActive = true;
  fingerId = event.fingerId;
  applyStartPosition = event.position;
  tip->EndStroke();
  Tween::CancelAll(this);
  Tween::Rotate(this, spriteRenderer->FlipY() ? 180 - activatedRotationZ : activatedRotationZ, MOVE_ANIM_DURATION);
}

void MakeUpTool::OnDrag(const PointerEvent& event) {
  if (!IsHeldBy(event)) return;
  const Vec3 point = mainCamera->ScreenToPlane(event.position, MakeUpCamera::ANIMAL_POS_Z);
  Object().SetPosition(point);
  if (data->enableEyeFollow) {
    const Vec2 look = Vec2(point) * EYE_FOLLOW_SHARE + Vec2(0, initEyeTargetPosition.y + data->eyeTargetYPosition);
    eyeTargetTransform->SetLocalPosition({look, 0});
  }
  tip->DrawMakeUp(event.position - std::exchange(applyStartPosition, event.position));
}

void MakeUpTool::OnEndDrag(const PointerEvent& event) {
  if (!IsHeldBy(event)) return;
  tip->EndStroke();
  const Vec2 corner = mainCamera->ViewportToWorld({clockwise ? 0 : 1, 0, REST_DISTANCE});
  const Vec2 rest = corner + Vec2(clockwise ? REST_MARGIN : -REST_MARGIN, REST_MARGIN);
  Tween::CancelAll(this);
  Tween::Move(this, {rest, Object().Position().z}, MOVE_ANIM_DURATION).Ease(EaseType::easeOutSine);
  Tween::Rotate(this, ForOwnSide(ROTATION_ON_DRAG_END), TURN_DURATION);
  if (data->enableEyeFollow) eyeTargetTransform->SetLocalPosition(initEyeTargetPosition);
}
