#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/skins/data/MakeUpToolData.h"

class BoxCollider2D;
class Camera;
class MakeUpToolCollider;
class SpriteRenderer;
class WorldText;

// One slot beside the mirror, and the brush or pencil that lies in it. It follows the finger in the creature's plane,
// and waits in a lower corner between strokes. Its tip does the painting.
class MakeUpTool : public Component, public DragHandler {
 public:
  // Empty until the panel has filled it.
  const Asset<MakeUpToolData>& Data() const { return data; }
  // `rowCount`: how many slots lie above it in its column.
  void SetData(Asset<MakeUpToolData> value, int rowCount);
  void ClearData();

  void PlayScaleInAnimation(float delay);
  // It cannot be picked up from the moment that it is told to hide.
  void Show(bool isEnabled);
  // Also takes it from the finger.
  void MoveToInitialPosition();
  void EnableEyeTarget(bool isEnabled);
  void ResetSwipeCounter();
  // A blush brush leans the other way for the other cheek.
  void InvertApplyZPosition(bool isAnimated);
  // The lock badges and the price stay clear, every tool being free; testers show them for pictures. Shown, they
  // stand upright side by side below the slot, however the tool leans or wherever it goes.
  void SetLockButtonVisibility(bool visible);

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // A finger has picked it up.
  Event<MakeUpTool&> OnToolClick;

 private:
  float ForOwnSide(float angle) const { return clockwise ? -angle : angle; }
  Vec2 RestPlace(float lean) const;
  bool IsHeldBy(const PointerEvent& event) const { return isCurrentlyActive && event.fingerId == fingerId; }

  Ref<Camera> mainCamera;
  Ref<BoxCollider2D> touchable;
  Ref<MakeUpToolCollider> tip;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<GameObject> hidingPosition;
  Ref<GameObject> eyeTargetTransform;  // Moved a little way in its parent's space, whose scale sets how far eyes go.
  bool clockwise = false;              // For the left column: all angles are mirrored.
  float rotationZOffset = 0;           // Each slot down the column leans this much less.
  OptionalRef<SpriteRenderer> coinsLock;
  OptionalRef<SpriteRenderer> adLock;
  OptionalRef<WorldText> coinPrice;

  Asset<MakeUpToolData> data;
  Vec3 initialPosition{0};
  Vec3 initEyeTargetPosition{0};
  float rotationZ = 0;           // In its slot.
  float activatedRotationZ = 0;  // In the hand.
  Vec2 applyStartPosition{0};    // Where the finger was last.
  int fingerId = 0;
  bool isCurrentlyActive = false;
  SHOWN_STATE(data, isCurrentlyActive)
  DESIGNER_FIELDS(MakeUpTool, Component, mainCamera, touchable, tip, spriteRenderer, hidingPosition, eyeTargetTransform,
                  clockwise, rotationZOffset, coinsLock, adLock, coinPrice)
};
