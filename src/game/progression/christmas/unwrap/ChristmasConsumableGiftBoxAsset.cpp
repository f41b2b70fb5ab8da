/*
 * Carries something out of the box in two legs, the second starting when the first ends: 0.8 s up
 * and 1 s down.
 */
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBoxAsset.h"

REGISTER(ChristmasConsumableGiftBoxAsset)

Routine ChristmasConsumableGiftBoxAsset::BounceOut(Ref<GameObject> mover, Ref<GameObject> top,
                                                   Ref<GameObject> landing) {
  co_await MoveTo(mover, top, 0.8f, EaseType::easeInOutSine);
  co_await MoveTo(mover, landing, 1, EaseType::easeOutBounce);
}
