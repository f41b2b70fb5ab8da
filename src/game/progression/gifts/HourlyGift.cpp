/*
 * Compares the clock with a saved exit time and asks the gifts manager for a coin box once the gap
 * is long enough. A saved flag says that a coin box is waiting. It is first set from the boxes in
 * the room, so that the time test does not add a second one.
 */
#include "game/progression/gifts/HourlyGift.h"

#include "engine/platform/clock/DateTime.h"
#include "game/progression/gifts/GiftboxBase.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/storage/SavedData.h"

namespace {

constexpr const char* EXIT_TIME_KEY = "appExitTime";
constexpr const char* GIFT_ACTIVE_KEY = GiftsDataManager::COINS_GIFT_ACTIVE_KEY;

// Not an int: the game should still work in 2038.
double WholeSecondsNow() { return std::trunc(DateTime::Now().UnixSeconds()); }

void CheckIfGiftExists(const GameObject& gameParent) {
  for (const Ref<GameObject>& child : gameParent.Children()) {
    const Ref<GiftboxBase> box = child->GetComponent<GiftboxBase>();
    if (box && box->Type() == GiftboxType::Coins && SavedData::GetInt(GIFT_ACTIVE_KEY) != 1) {
      SavedData::SetInt(GIFT_ACTIVE_KEY, 1);
    }
  }
}

}  // namespace

void HourlyGift::SaveExitTime() { SavedData::SetString(EXIT_TIME_KEY, fmt::format("{:.0f}", WholeSecondsNow())); }

void HourlyGift::TryCreateCoinRewardGift(GiftsManager& gifts, const GameObject& gameParent) {
  CheckIfGiftExists(gameParent);
  const double now = WholeSecondsNow();
  // With no saved time the default is now, so the gap is 0. Leaving at 1000 and coming back at
  // 4600 gives 3600, which is just enough.
  const double timeAway = now - SavedData::GetDouble(EXIT_TIME_KEY, now);
  if (timeAway >= COIN_REWARD_AFTER_TIME && SavedData::GetInt(GIFT_ACTIVE_KEY) != 1) {
    gifts.CreateGiftWithDailyReward();
    SaveExitTime();
  }
}
