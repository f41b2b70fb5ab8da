#include "game/creatures/animation/SpineObjectOptimiser.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(SpineObjectOptimiser)

namespace {

// A blend that was begun out of sight is nearly over by the time anyone sees it.
constexpr float RESUMED_MIX = 0.95f;

}  // namespace

void SpineObjectOptimiser::OnLoaded() {
  if (!GetComponent<SkeletonAnimation>()) throw BadContent("the object has no SkeletonAnimation to stop");
}

void SpineObjectOptimiser::OnStart() {
  GameObjectOptimiserBase::OnStart();
  skeleton = GetComponent<SkeletonAnimation>();
}

void SpineObjectOptimiser::OnUpdate() {
  GameObjectOptimiserBase::OnUpdate();
  if (skeleton->IsEnabled() == InCameraView()) return;
  skeleton->SetEnabled(InCameraView());
  const Ref<TrackEntry> entry = skeleton->State().Current(0);
  if (InCameraView() && entry) entry->SetMixTime(RESUMED_MIX * entry->MixDuration());
}
