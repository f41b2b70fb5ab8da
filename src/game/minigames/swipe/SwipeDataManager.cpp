/*
 * Checks saved swipe progress before handing it to play.
 */
#include "game/minigames/swipe/SwipeDataManager.h"

#include <cmath>

float SwipeDataManager::GiftProgress() const {
  const double saved = giftProgress.Get();
  // A saved 1 is outside the range too and reads as 0.
  return std::isfinite(saved) && saved >= 0 && saved < 1 ? static_cast<float>(saved) : 0;
}

int SwipeDataManager::EndlessLevelIDWithin(int count) {
  const int saved = EndlessLevelID();
  if (saved >= 0 && saved < count) return saved;
  SetEndlessLevelID(0);
  return 0;
}
