#include "game/minigames/swipe/SwipeUIManager.h"

#include <fmt/core.h>

#include <optional>

#include "engine/base/maths/Math.h"
#include "engine/base/routines/Time.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/audio/PlacedSound.h"
#include "game/rooms/hud/coins/CoinsBar.h"

REGISTER(SwipeUIManager)
REGISTER(SwipeAndShootMovesUI)

namespace {

float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void SwipeUIManager::ShowGiftPopup(float from, float giftProgress) {
  if (WinPopupGiftButton()) WinPopupGiftButton()->Object().SetActive(giftProgress >= 1);
  if (WinPopupContinueButton()) WinPopupContinueButton()->Object().SetActive(giftProgress < 1);
  poppedPicture->SetActive(giftProgress < 1);
  MinigameUIManagerBase::ShowWinPopup(std::nullopt);
  barFrom = from;
  barTo = giftProgress;
  barTime = 0;
  giftBarFill->SetFillAmount(from);
  giftBox->SetLocalEulerAngles({0, 0, 0});
}

float SwipeUIManager::ShownGiftProgress() const { return giftBarFill->FillAmount(); }

void SwipeUIManager::SetStatsText(int balloons, int totalBalloons, int powerups, int totalPowerups) {
  balloonsCollectedText->SetText(fmt::format("{0}/{1}", balloons, totalBalloons));
  powerupsCollectedText->Object().SetActive(totalPowerups != 0);
  powerupsCollectedIcon->SetActive(totalPowerups != 0);
  if (totalPowerups != 0) powerupsCollectedText->SetText(fmt::format("{0}/{1}", powerups, totalPowerups));
}

void SwipeUIManager::ShowRewind() {
  if (!RewindPopup() || !RewindPopup()->TryShow()) OnAdPopupClose();
}

void SwipeUIManager::OnAdPopupClose() {
  MinigameUIManagerBase::OnAdPopupClose();
  OnLosePopupShown.Raise();
}

void SwipeUIManager::OnUpdate() {
  MinigameUIManagerBase::OnUpdate();
  if (barTime < 0) return;
  barTime += Time::UnscaledDelta();
  const float t = Math::Clamp01((barTime - BAR_ANIM_DELAY) / BAR_ANIM_DURATION);
  giftBarFill->SetFillAmount(Math::Lerp(barFrom, barTo, EaseOutQuad(t)));
  if (t < 1) return;
  barTime = -1;
  if (barTo >= 1) {
    PlaySoundOfKind(InteractionSounds::BoxOpen);
    giftBox->SetLocalEulerAngles({0, 0, 8});
  }
}

// The shots left.

void SwipeAndShootMovesUI::InitPositions() { verticalPos = Object().LocalPosition(); }

void SwipeAndShootMovesUI::UpdateLayout(float aspect) {
  horizontal = aspect < TOP_LAYOUT_ASPECT;
  Object().SetLocalPosition(horizontal ? horizontalPos : verticalPos);
  Arrange();
}

void SwipeAndShootMovesUI::Arrange() {
  const float middle = (static_cast<float>(allMoves.size()) - 1) / 2;
  for (size_t i = 0; i < allMoves.size(); ++i) {
    const float step = (static_cast<float>(i) - middle) * spacing;
    allMoves[i]->Object().SetLocalPosition(horizontal ? Vec3(step, 0, 0) : Vec3(0, -step, 0));
  }
}

void SwipeAndShootMovesUI::InitDisplay(int initialMoves) {
  active.assign(allMoves.size(), false);
  for (size_t i = 0; i < allMoves.size(); ++i) {
    active[i] = static_cast<int>(i) < initialMoves;
    allMoves[i]->Object().SetActive(active[i]);
    powerupMarks.at(i)->Object().SetActive(false);
  }
}

void SwipeAndShootMovesUI::ConsumeMove() {
  for (size_t i = allMoves.size(); i-- > 0;) {
    if (!active[i]) continue;
    active[i] = false;
    allMoves[i]->Object().SetActive(false);
    powerupMarks.at(i)->Object().SetActive(false);
    return;
  }
}

void SwipeAndShootMovesUI::AddMoves(int count) {
  for (size_t i = 0; i < allMoves.size() && count > 0; ++i) {
    if (active[i]) continue;
    active[i] = true;
    allMoves[i]->Object().SetActive(true);
    --count;
  }
  DisplayPowerupPickup(std::exchange(powerupDisplayOverflow, 0));
}

void SwipeAndShootMovesUI::DisplayPowerupPickup(int duration) {
  const auto marked = [&](size_t i) { return powerupMarks.at(i)->Object().IsActiveSelf(); };
  std::optional<size_t> top;
  for (size_t i = allMoves.size(); i-- > 0;)
    if (active[i] && !marked(i)) {
      top = i;
      break;
    }
  if (!top) {
    powerupDisplayOverflow += duration;
    return;
  }
  for (size_t i = *top + 1; i-- > 0 && duration > 0;) {
    if (!active[i] || marked(i)) continue;
    powerupMarks[i]->Object().SetActive(true);
    --duration;
  }
  powerupDisplayOverflow += duration;
}

int SwipeAndShootMovesUI::MarkedCount() const {
  return static_cast<int>(
      std::ranges::count_if(powerupMarks, [](const auto& mark) { return mark->Object().IsActiveSelf(); }));
}

int SwipeAndShootMovesUI::ActiveCount() const { return static_cast<int>(std::ranges::count(active, true)); }
