/*
 * Flies coins to the bar and brings the shown balance up to date when they land. SpawnCoin notes
 * where and when a coin started; OnUpdate places it from those two values each frame and ends its
 * flight. The number is read from the player's data each time, not counted up here.
 */
#include "game/core/coins/CoinsBar.h"

#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/animators/LerpColor.h"
#include "game/core/animators/LerpScale.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"

REGISTER(Coin)
REGISTER(CoinsBar)

DesignerEvent<>& CoinsBar::OnCoinsBarClick() const { return addCoinsButton->onClick; }

void CoinsBar::OnStart() {
  UpdateBarDisplay();
  UpdateCoinsText();
}

void CoinsBar::UpdateBarDisplay() {
  // The offset grows with the bar: at 897 wide, twice the initial width, (-173, 6) becomes (-346,
  // 12).
  text->Rectangle().SetAnchoredPosition(noAdsTxtCoinsPos * (barRect->Width() / INITIAL_WIDTH));
  coinBarDisplay->SetSprite(noAdsCoinBar);
  addCoinsButton->SetEnabled(false);
}

void CoinsBar::UpdateCoinsText() {
  shownCoins = PlayerDataManager::Instance().Coins();
  text->SetText(std::to_string(shownCoins));
}

void CoinsBar::CoinsNotEnough() {
  lerpColor->StartLerp();
  lerpScale->StartLerp();
}

void CoinsBar::SpawnCoin(Vec3 position, Ref<GameObject> parent) {
  const Ref<Coin> coin = Instantiate<Coin>(coinPrefab, {.parent = parent ? parent : Ref(&Object())});
  coin->Object().SetPosition(position);
  coin->spawnPosition = position;
  coin->spawnTime = Time::Now();
  coins.push_back(coin);
}

void CoinsBar::OnUpdate() {
  // A copy, because a listener may spawn another coin.
  for (const Ref<Coin>& coin : std::vector(coins)) {
    if (!coin) {
      UpdateCoinsText();  // It went with its parent.
      continue;
    }
    // Halfway at 0.25 seconds, since a flight takes 0.5. The target is read anew each frame, so a
    // coin follows a bar that moves.
    const float progress = static_cast<float>(Time::Now() - coin->spawnTime) / FLIGHT_TIME;
    coin->Object().SetPosition(Math::Lerp(coin->spawnPosition, barRect->Object().Position(), progress));
    if (progress >= 1) OnCoinArrived(*coin);
  }
  // Drops the coins that landed as well as those lost with their parent. Coins spawned during the
  // loop stay, as they were added to the member and not to the copy.
  std::erase(coins, nullptr);
}

void CoinsBar::OnCoinArrived(Coin& coin) {
  // Destroyed at once, so that the reference is empty when OnUpdate clears the list; otherwise the
  // coin would arrive again in the next frame.
  coin.Object().DestroyNow();
  UpdateCoinsText();
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayUISound(UISounds::EarnCoin);
  onCoinLanded.Raise();
  OnCoinsAdded.Raise();
}
