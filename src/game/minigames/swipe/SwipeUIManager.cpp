/*
 * Runs the swipe game's popups, the fade behind them and the row of shots left. ShowGiftPopup only
 * sets the gift bar to its start; OnUpdate then fills it over time and, at a full bar, starts the
 * unlock sequence. The row keeps no count of its own: shots left and power-up marks are read from
 * its move objects, and only marks that found no place are stored beside them.
 */
#include "game/minigames/swipe/SwipeUIManager.h"

#include <fmt/core.h>

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/base/maths/Math.h"
#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/feedback/UIPulsate.h"

REGISTER(SwipeUIManager)
REGISTER(SwipeAndShootMovesUI)
REGISTER(SwipeAndShootMoveObject)

namespace {

// Fast at first, then slowing: halfway in time gives 0.75, so a bar going from 0.2 to 0.6 then
// stands at 0.5.
float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void SwipeUIManager::ShowGiftPopup(float from, float giftProgress) {
  // Exactly one way on is offered: the gift at a full bar, continuing below that.
  if (WinPopupGiftButton()) WinPopupGiftButton()->Object().SetActive(giftProgress >= 1);
  if (WinPopupContinueButton()) WinPopupContinueButton()->Object().SetActive(giftProgress < 1);
  poppedPicture->SetActive(giftProgress < 1);
  if (losePopupFloater) losePopupFloater->SetActive(false);
  MinigameUIManagerBase::ShowWinPopup(std::nullopt);
  PlaceFade(true);
  ToggleFade(true);
  barFrom = from;
  barTo = giftProgress;
  // Zero or more means the bar is running; this is what sets OnUpdate going.
  barTime = 0;
  giftBarFill->SetFillAmount(from);
  giftBox->SetLocalEulerAngles({0, 0, 0});
  PlaceFillParticles(from);
  if (fillParticles) fillParticles->Clear();
  if (fillSound) SoundController::Instance().PlayAudioClip(fillSound, {.customPitch = 1});
  // From here on, what GiftUnlockSequence switched on for an earlier gift is put back.
  if (giftSparkles) giftSparkles->SetActive(false);
  if (giftPulsateComponent) giftPulsateComponent->SetEnabled(false);
  for (const Ref<Image>& fx : rewardFx) {
    // A tint still running would bring the alpha up again after it is cleared.
    Tween::CancelAll(fx->Object());
    fx->SetColor(fx->GetColor().WithAlpha(0));
    fx->Object().SetActive(false);
  }
}

void SwipeUIManager::PlaceFillParticles(float fill) {
  if (!fillParticleRect) return;
  const RectTransform& inside = *giftBarFill->Object().GetComponent<RectTransform>();
  // Keeps the particles at the edge of the fill: a bar 200 wide at 0.25 puts them at 50.
  fillParticleRect->SetAnchoredX(inside.Width() * fill);
}

void SwipeUIManager::GiftUnlockSequence() {
  if (giftSparkles) giftSparkles->SetActive(true);
  if (rewardParticles) rewardParticles->Play();
  if (giftPulsateComponent) giftPulsateComponent->SetEnabled(true);
  for (const Ref<Image>& fx : rewardFx) {
    fx->Object().SetActive(true);
    Tween::Tint(fx.Get(), fx->GetColor().WithAlpha(1), 0.5f);
  }
  PlaySoundOfKind(InteractionSounds::BoxOpen);
  giftBox->SetLocalEulerAngles({0, 0, 8});
}

float SwipeUIManager::ShownGiftProgress() const { return giftBarFill->FillAmount(); }

void SwipeUIManager::SetStatsText(int balloons, int totalBalloons, int powerups, int totalPowerups) {
  balloonsCollectedText->SetText(fmt::format("{0}/{1}", balloons, totalBalloons));
  // A level without power-ups shows no such line at all, rather than 0/0.
  powerupsCollectedText->Object().SetActive(totalPowerups != 0);
  powerupsCollectedIcon->SetActive(totalPowerups != 0);
  if (totalPowerups != 0) powerupsCollectedText->SetText(fmt::format("{0}/{1}", powerups, totalPowerups));
}

void SwipeUIManager::ShowRewind() {
  // With no popup, or one that will not show, it goes on as if the popup had been closed, so
  // OnLosePopupShown is still raised.
  if (!RewindPopup() || !RewindPopup()->TryShow()) return OnAdPopupClose();
  PlaceFade(false);
  ToggleFade(true);
}

void SwipeUIManager::ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin) {
  if (losePopupFloater) losePopupFloater->SetActive(true);
  PlaceFade(true);
  ToggleFade(true);
  MinigameUIManagerBase::ShowLosePopup(result, updateSkin);
}

void SwipeUIManager::ToggleFade(bool on) {
  if (!fade) return;
  // Without this, an earlier fade-out could finish later and hide the fade just switched on.
  Tween::CancelAll(*fade);
  fade->Object().SetActive(true);
  Tween tint = Tween::Tint(*fade, on ? fadeColor : fadeColor.WithAlpha(0), FADE_TIME).IgnoreTimeScale();
  // Cleared, it is drawn no more.
  if (!on) tint.OnComplete(this, [this] { fade->Object().SetActive(false); });
}

void SwipeUIManager::PlaceFade(bool overCoins) {
  if (!fade) return;
  const Ref<Canvas> own = fade->Object().GetComponent<Canvas>();
  if (!own) return;
  // Remembered once only: later calls may find the order already raised by the line below.
  if (!fadeUnderCoins) fadeUnderCoins = own->SortingOrder();
  const Ref<::CoinsBar> coins = CoinsBar();
  const Ref<Canvas> bar = coins ? coins->Object().GetComponentInParent<Canvas>() : nullptr;
  // With the coins bar at order 10 the fade goes to 11 and covers it; without a bar it keeps its
  // first order.
  own->SetSortingOrder(overCoins && bar ? bar->SortingOrder() + 1 : *fadeUnderCoins);
}

void SwipeUIManager::OnAdPopupClose() {
  MinigameUIManagerBase::OnAdPopupClose();
  OnLosePopupShown.Raise();
}

void SwipeUIManager::OnUpdate() {
  MinigameUIManagerBase::OnUpdate();
  if (barTime < 0) return;
  // Unscaled, so the bar fills even while game time stands still.
  barTime += Time::UnscaledDelta();
  if (barTime < BAR_ANIM_DELAY) return;
  const float t = Math::Clamp01((barTime - BAR_ANIM_DELAY) / BAR_ANIM_DURATION);
  const float fill = Math::Lerp(barFrom, barTo, EaseOutQuad(t));
  if (fillParticles && !fillParticles->IsPlaying()) fillParticles->Play();
  PlaceFillParticles(fill);
  giftBarFill->SetFillAmount(fill);
  if (t < 1) return;
  barTime = -1;
  if (barTo >= 1) {
    GiftUnlockSequence();
    if (fillParticles) fillParticles->Stop();
  }
}

// The shots left.

void SwipeAndShootMovesUI::InitPositions() { verticalPos = Object().LocalPosition(); }

// InitPositions must have run before this, or the upright layout has no stored place to return to.
void SwipeAndShootMovesUI::UpdateLayout(float aspect) {
  horizontal = aspect < TOP_LAYOUT_ASPECT;
  Object().SetLocalPosition(horizontal ? horizontalPos : verticalPos);
  Arrange();
}

void SwipeAndShootMovesUI::Arrange() {
  // Centres the row on its parent object: three shots with spacing 1 stand at -1, 0 and 1.
  // Upright, the sign is turned so that the first is on top.
  const float middle = (static_cast<float>(allMoves.size()) - 1) / 2;
  for (size_t i = 0; i < allMoves.size(); ++i) {
    const float step = (static_cast<float>(i) - middle) * spacing;
    allMoves[i]->Object().SetLocalPosition(horizontal ? Vec3(step, 0, 0) : Vec3(0, -step, 0));
  }
}

void SwipeAndShootMovesUI::InitDisplay(int initialMoves) {
  for (size_t i = 0; i < allMoves.size(); ++i)
    if (static_cast<int>(i) < initialMoves)
      allMoves[i]->SetActive();
    else
      allMoves[i]->SetConsumed(false);
}

void SwipeAndShootMovesUI::ConsumeMove() {
  // Shots go from the end of the row. Counting down inside the test keeps the unsigned index from
  // wrapping; with none left nothing happens.
  for (size_t i = allMoves.size(); i-- > 0;)
    if (allMoves[i]->Active()) return allMoves[i]->SetConsumed(true);
}

void SwipeAndShootMovesUI::AddMoves(int count) {
  // Fills gaps from the front; shots beyond the length of the row are dropped.
  for (size_t i = 0; i < allMoves.size() && count > 0; ++i) {
    if (allMoves[i]->Active()) continue;
    allMoves[i]->SetActive();
    --count;
  }
  // The overflow is emptied before the call, because DisplayPowerupPickup adds to it whatever
  // still finds no place; otherwise those marks would count twice.
  DisplayPowerupPickup(std::exchange(powerupDisplayOverflow, 0));
}

void SwipeAndShootMovesUI::DisplayPowerupPickup(int duration) {
  std::optional<size_t> top;
  for (size_t i = allMoves.size(); i-- > 0;)
    if (allMoves[i]->Active() && !allMoves[i]->PowerupDisplayEnabled()) {
      // The last unmarked shot is the next to be used that can still take a mark.
      top = i;
      break;
    }
  if (!top) {
    // No shot can take a mark, so the whole duration waits for AddMoves.
    powerupDisplayOverflow += duration;
    return;
  }
  // Marks run towards the front. With two free shots and a duration of 3, both are marked and 1 is
  // left over.
  for (size_t i = *top + 1; i-- > 0 && duration > 0;) {
    if (!allMoves[i]->Active() || allMoves[i]->PowerupDisplayEnabled()) continue;
    allMoves[i]->EnablePowerupDisplay(GetGlobalPowerupRotation());
    --duration;
  }
  powerupDisplayOverflow += duration;
}

// A new mark takes the angle of one already turning, so they turn in step; the first starts at 0.
float SwipeAndShootMovesUI::GetGlobalPowerupRotation() const {
  for (const Ref<SwipeAndShootMoveObject>& move : allMoves)
    if (move->Active() && move->PowerupDisplayEnabled()) return move->PowerupFxRotation();
  return 0;
}

int SwipeAndShootMovesUI::MarkedCount() const {
  return static_cast<int>(std::ranges::count_if(
      allMoves, [](const auto& move) { return move->Active() && move->PowerupDisplayEnabled(); }));
}

int SwipeAndShootMovesUI::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(allMoves, [](const auto& move) { return move->Active(); }));
}

// A shot left.

void SwipeAndShootMoveObject::OnEnable() {
  // Taken afresh at each enabling and kept in the order of spriteParts. SetActive looks up by the
  // same index, so it needs this to have run.
  initialPartPositions.clear();
  for (const Ref<SpriteRenderer>& part : spriteParts) initialPartPositions.push_back(part->Object().LocalPosition());
  powerupIcon->Object().SetActive(false);
}

void SwipeAndShootMoveObject::SetActive() {
  active = true;
  spriteFull->Object().SetActive(true);
  if (shadow) shadow->Object().SetActive(true);
  spriteFull->Object().SetLocalEulerAngles({0, 0, 0});
  for (size_t i = 0; i < spriteParts.size(); ++i) {
    SpriteRenderer& part = *spriteParts[i];
    // A burst still under way would go on moving and fading the parts after they are put back.
    Tween::CancelAll(part.Object());
    part.Object().SetLocalPosition(initialPartPositions.at(i));
    part.SetColor(Color::WHITE);
    part.Object().SetActive(false);
  }
}

void SwipeAndShootMoveObject::SetConsumed(bool showParts) {
  for (size_t i = 0; i < spriteParts.size(); ++i) {
    SpriteRenderer& part = *spriteParts[i];
    if (!showParts) {
      // The quiet way, for shots the level never had: no burst, only parts made invisible.
      part.SetColor(Color::WHITE.WithAlpha(0));
      continue;
    }
    part.Object().SetActive(true);
    // partPositions needs an entry for every part, as at() throws on a missing one.
    Tween::MoveLocal(part.Object(), partPositions.at(i), 0.15f).Ease(EaseType::easeOutSine).Delay(0.1f);
    Tween::Alpha(&part, 0, 1).Delay(Random::Range(0.75f, 0.8f));
  }
  if (showParts && particles) particles->Play();
  // This also takes off the mark, since the icon's own state is the mark.
  powerupIcon->Object().SetActive(false);
  spriteFull->Object().SetActive(false);
  if (shadow) shadow->Object().SetActive(false);
  active = false;
}

void SwipeAndShootMoveObject::EnablePowerupDisplay(float globalRotation) {
  if (PowerupDisplayEnabled()) return;
  powerupIcon->Object().SetActive(true);
  spriteFull->Object().SetLocalEulerAngles({0, 0, globalRotation});
  // OnUpdate pauses itself while there is no mark, so it has to be woken here.
  ResumeHook(FrameHook::Update);
}

bool SwipeAndShootMoveObject::PowerupDisplayEnabled() const { return powerupIcon->Object().IsActiveSelf(); }

float SwipeAndShootMoveObject::PowerupFxRotation() const { return spriteFull->Object().LocalEulerAngles().z; }

// Only a marked one turns; the others wait for their mark.
void SwipeAndShootMoveObject::OnUpdate() {
  if (!active || !PowerupDisplayEnabled()) return PauseHook(FrameHook::Update);
  Vec3 angles = spriteFull->Object().LocalEulerAngles();
  angles.z += powerupFxRotateSpeed * Time::Delta();
  spriteFull->Object().SetLocalEulerAngles(angles);
}
