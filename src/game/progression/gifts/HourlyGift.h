#pragma once

class GameObject;
class GiftsManager;

// The box of coins that waits for a child who comes back after an hour or more.
namespace HourlyGift {

constexpr int COIN_REWARD_AFTER_TIME = 3600;

// The hour counts from the last call of this, or from the last gift.
void SaveExitTime();
// Never on a first visit, nor while an unopened coin box lies under `gameParent`.
void TryCreateCoinRewardGift(GiftsManager& gifts, const GameObject& gameParent);

}  // namespace HourlyGift
