/*
 * Applies each operation to the decoration's children, or to components found below it, and leaves
 * its own transform alone.
 */
#include "game/progression/christmas/ChristmasDecoration.h"

#include "engine/animation/Tween.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/optimisers/GameObjectOptimiserBase.h"
#include "game/rooms/scenery/characters/BackgroundCharAnimator.h"

REGISTER(ChristmasDecoration)

namespace {

constexpr float PART_DELAY = 0.15f;
// How far above or below the floor a part may stand and still count as standing on it.
constexpr float ON_THE_FLOOR = 0.02f;

}  // namespace

void ChristmasDecoration::Init() const {
  for (const auto& character : Object().GetComponentsInChildren<BackgroundCharAnimator>()) character->Init();
}

void ChristmasDecoration::UpdateOnAspectChange() const {
  for (const auto& optimiser : Object().GetComponentsInChildren<GameObjectOptimiserBase>()) optimiser->Reinitialize();
}

// Scaling the parts to 0 prepares them for PlayPopInAnimation, which brings each one to 1.
void ChristmasDecoration::SetScale(Vec3 scale) const {
  for (const Ref<GameObject>& part : Object().Children()) part->SetLocalScale(scale);
}

void ChristmasDecoration::AddStandingParts(std::vector<Ref<GameObject>>& parts) const {
  for (const Ref<GameObject>& part : Object().Children()) {
    const Vec3 position = part->Position();
    // The floor's height depends on depth: where it is 1, a part at 1.01 counts as standing and
    // one at 1.03 does not.
    if (std::abs(position.y - RoomBase::GetYFromZ(position.z)) <= ON_THE_FLOOR) parts.push_back(part);
  }
}

void ChristmasDecoration::PlayPopInAnimation(const Asset<Template>& spawnFX, std::function<void()> onAnimComplete) {
  float delay = 0;
  for (const Ref<GameObject>& part : Object().Children()) {
    const Tween popIn = Tween::Scale(part, 1, DECORATION_POPIN_ANIM_DURATION).Ease(EaseType::easeOutBounce);
    popIn.Delay(delay).OnStart(this, [part, spawnFX] { Instantiate(spawnFX, {.parent = part}); });
    // Only the first part has a delay of 0 and carries the callback. Three parts start at 0, 0.15
    // and 0.3 s, so it comes at 0.5 s while the last is in at 0.8 s. Without parts there is no
    // callback.
    if (delay == 0 && onAnimComplete) popIn.OnComplete(this, onAnimComplete);
    delay += PART_DELAY;
  }
}
