/*
 * Picks the popup's prize picture whenever it is enabled, and records the star or the last trophy
 * as shown.
 */
#include "game/progression/trophies/TrophyForPopUp.h"

#include "engine/ui/Image.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"

REGISTER(TrophyForPopUp)

namespace {

constexpr const char* ALL_TROPHIES_COLLECTED = "AllTrophiesCollected";

}  // namespace

// With nothing new to show, the popup keeps its own picture.
void TrophyForPopUp::OnEnable() {
  if (Asset<Sprite> prize = TakePrize()) trophy->SetSprite(std::move(prize));
}

// Const for the component only: it writes to the saved data, so a second call can give another
// answer.
Asset<Sprite> TrophyForPopUp::TakePrize() const {
  CollectablesDataManager& collectables = CollectablesDataManager::Instance();
  if (collectables.SpawnPortalStarInBasketball()) {
    collectables.SetCollectedBasketballPortalStar(true);
    return star;
  }
  const int count = PlayerDataManager::Instance().TrophieLevel();
  if (SavedDataHelper::GetBool(ALL_TROPHIES_COLLECTED) || count < 1 || count > std::ssize(trophies)) return nullptr;
  // With three trophies, a count of 3 sets the flag and shows index 2; the next call returns
  // nothing, as do counts of 0 and 4.
  if (count == std::ssize(trophies)) SavedDataHelper::SetBool(ALL_TROPHIES_COLLECTED, true);
  return trophies[count - 1];
}
