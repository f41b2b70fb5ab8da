/*
 * Fades between two shadows by the creature's height above the floor: a slot in the skeleton, and
 * a sprite laid on the floor point below. Both vanish while the figure's shadow is hidden or the
 * creature is on the pool's layer. The work is done in the late update, from the position the
 * creature has by then.
 */
#include "game/creatures/adult/body/AnimalShadow.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/pool/BeachPoolController.h"

REGISTER(AnimalShadow)

namespace {

constexpr const char* SHADOW_SLOT_NAME = "petsShadow";
// The one shadow gives way to the other between these heights.
constexpr float LIFT_OFF_START = 0.03f;
constexpr float LIFT_OFF_END = 0.2f;
constexpr float HALF_SIZE_HEIGHT = 5;

}  // namespace

void AnimalShadow::OnStart() { swimmingLayer = BeachPoolController::GetBeachLayerMask(); }

int AnimalShadow::ShadowSlot(const Skeleton& skeleton, const Asset<SkeletonData>& data) {
  if (data != shadowSlotData) {
    shadowSlot = skeleton.SlotIndex(SHADOW_SLOT_NAME);
    shadowSlotData = data;
  }
  return shadowSlot;
}

void AnimalShadow::OnLateUpdate() {
  const Vec3 position = animal->Object().Position();
  const Vec3 floor = RoomBase::FloorPoint(position.x, position.z);
  const float height = std::max(position.y - floor.y, 0.f);
  // At a height of 0.115 this is 0.5, and both shadows show at half strength.
  const float lifted = Math::InverseLerp(LIFT_OFF_START, LIFT_OFF_END, height);
  const bool isSwimming = animal->Object().GetLayer() == swimmingLayer;
  const float shown = animal->IsShadowHidden() || isSwimming ? 0 : 1;

  SkeletonAnimation& skeletonAnimation = *animal->skeletonAnimation;
  Skeleton& skeleton = skeletonAnimation.GetSkeleton();
  const float alpha = shown * (1 - lifted);
  // A changed stamp means that the slots were touched since, so the colour is written again even
  // if alpha is the same.
  if (alpha != shadowAlpha || skeleton.SlotStamp() != shadowStamp) {
    skeleton.SetSlotColor(ShadowSlot(skeleton, skeletonAnimation.Data()), {1, 1, 1, alpha});
    shadowAlpha = alpha;
    // Read after the write, so that a change made by SetSlotColor itself does not count as someone
    // else's.
    shadowStamp = skeleton.SlotStamp();
  }
  sprite->SetEnabled(shown * lifted > 0);
  if (!sprite->IsEnabled()) return;
  sprite->SetColor({1, 1, 1, lifted});
  Object().SetPosition(floor);
  Object().SetAngle(0);
  // Half size at a height of 5, a third at 10.
  Object().SetLocalScale(1 / (1 + height / HALF_SIZE_HEIGHT));
}
