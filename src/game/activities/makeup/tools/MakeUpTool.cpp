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

// Between strokes it waits whole in a lower corner of the screen, this far from its edges, leaning out; on a screen
// too narrow to leave room beside the face, it stands nearly upright at the edge, so that its head keeps off the cheek.
constexpr float REST_MARGIN = 0.15f;
constexpr float REST_LEAN = 45;
constexpr float REST_UPRIGHT = 8;
constexpr float UPRIGHT_BELOW_ASPECT = 1.8f;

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
  const float lean = ForOwnSide(mainCamera->Aspect() < UPRIGHT_BELOW_ASPECT ? REST_UPRIGHT : REST_LEAN);
  Tween::CancelAll(this);
  Tween::Move(this, {RestPlace(lean), Object().Position().z}, MOVE_ANIM_DURATION).Ease(EaseType::easeOutSine);
  Tween::Rotate(this, lean, TURN_DURATION);
  if (data->enableEyeFollow) eyeTargetTransform->SetLocalPosition(initEyeTargetPosition);
}

// Where its picture, leaning so, lies whole in its own lower corner of what the camera sees at its depth.
Vec2 MakeUpTool::RestPlace(float lean) const {
  const GameObject& picture = spriteRenderer->Object();
  const Rect rect = spriteRenderer->LocalRect();
  const auto turned = [](Vec2 point, float degrees) {
    const float c = std::cos(degrees * Math::DEG_TO_RAD), s = std::sin(degrees * Math::DEG_TO_RAD);
    return Vec2(c * point.x - s * point.y, s * point.x + c * point.y);
  };
  Vec2 low(Math::INFINITE), high(-Math::INFINITE);
  for (const Vec2& corner :
       {rect.Min(), rect.Max(), Vec2(rect.x, rect.y + rect.height), Vec2(rect.x + rect.width, rect.y)}) {
    const Vec2 local =
        turned(corner * Vec2(picture.LocalScale()), picture.LocalAngle()) + Vec2(picture.LocalPosition());
    const Vec2 placed = turned(local * Vec2(Object().WorldScale()), lean);
    low = glm::min(low, placed);
    high = glm::max(high, placed);
  }
  const float depth = Object().Position().z - mainCamera->Object().Position().z;
  const Vec2 viewLow = mainCamera->ViewportToWorld({0, 0, depth});
  const Vec2 viewHigh = mainCamera->ViewportToWorld({1, 1, depth});
  const float x = clockwise ? viewLow.x + REST_MARGIN - low.x : viewHigh.x - REST_MARGIN - high.x;
  return {x, viewLow.y + REST_MARGIN - low.y};
}
