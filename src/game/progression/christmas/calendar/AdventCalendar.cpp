/*
 * Runs the calendar popup from the click on a door to the release of the egg. The click reaches
 * UnlockGift, which starts the reveal, hands the gift to the listeners of OnGiftUnlock and saves
 * the day. When the door's animation ends, UnlockEggOrClosePopup leaves the calendar open, closes
 * it or brings out the egg. The dimmer's active flag doubles as the mark that a reveal is running.
 */
#include "game/progression/christmas/calendar/AdventCalendar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/christmas/calendar/AdventDay.h"
#include "game/progression/christmas/calendar/ChristmasEgg.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"

REGISTER(AdventCalendar)

namespace {

constexpr float FADE_EFFECT_ALPHA = 0.68f;
constexpr float FADE_IN_DELAY = 1;
constexpr float LABEL_POP_IN_DELAY = 1.3f;
constexpr float LABEL_PING_PONG_SCALE = 1.03f;
constexpr float PARTICLES_POP_IN_DELAY = 1.1f;
constexpr float PARTICLES_SCALE = 2.15f;
constexpr float PARTICLES_PING_PONG_SCALE = 2.27f;
constexpr float HURRIED_FLIGHT_TIME = 0.3f;
constexpr float HURRIED_POP_IN_TIME = 0.2f;

void ToggleUI(bool isEnabled) {
  const Ref<RoomBase> room = RoomBase::Current();
  if (!room) return;
  InteractableItemsManager& panel = room->UIManager().InteractableItemsManager();
  isEnabled ? panel.TryShowAll() : panel.HideAll();
  room->UIManager().ToggleTopBars(isEnabled);
}

void TrackGift(const std::string& label) {
  GoogleAnalytics::TrackEvent(ChristmasEventDataManager::XMAS_TRACKING_CATEGORY, "Unlock Gift", label);
}

}  // namespace

void AdventCalendar::Init(const std::vector<Gift>& giftsData, const Gift& eggData) {
  unlockedGifts = ChristmasEventDataManager::Instance().UnlockedGifts();
  // A saved list shorter than the calendar is padded with zeros, which read as closed days. A
  // longer one keeps its length.
  unlockedGifts.resize(std::max(unlockedGifts.size(), adventDays.size()));
  for (size_t i = 0; i < adventDays.size(); ++i) {
    // at() throws if there are fewer gifts than doors.
    adventDays[i]->SetData(giftsData.at(i));
    adventDays[i]->OnAdventDayUnlock.Add(this, [this, i] { UnlockGift(i); });
    adventDays[i]->OnUnlockAnimationComplete.Add(this, [this] { UnlockEggOrClosePopup(true); });
  }
  christmasEgg->SetData(*eggData);
  christmasEgg->OnEggSpawned.Add(this, [this, eggData] { UnlockEgg(eggData); });
  RefreshAdventDaysState(false);
  UnlockEggOrClosePopup(false);
  isInitiated = true;
}

bool AdventCalendar::IsComplete() const { return christmasEgg->IsSpawned(); }

bool AdventCalendar::IsAnyDayAvailable() const { return !IsAllAvailableDaysCollected() || christmasEgg->IsUnlocked(); }

bool AdventCalendar::IsPopupShown() const { return fadeEffect->Object().IsActiveSelf(); }

// A day whose gift is still in the middle doesn't count yet, so the egg waits for the last reveal
// to end.
bool AdventCalendar::IsAllDaysUnlocked() const {
  return std::ranges::all_of(adventDays, [](const auto& day) { return day->IsUnlocked() && !day->IsPopupShown(); });
}

bool AdventCalendar::IsAllAvailableDaysCollected() const {
  return std::ranges::none_of(adventDays, [](const auto& day) { return day->IsAvailable(); });
}

void AdventCalendar::OnEnable() {
  // Before Init unlockedGifts is empty, and refreshing the doors would read past its end.
  if (!isInitiated) return;
  PopupController::OnEnable();
  if (!christmasEgg->IsUnlocked()) RefreshAdventDaysState(true);
  ToggleUI(false);
}

// The back key can close it in the middle of a reveal, whose gift has been given by then.
void AdventCalendar::OnClose() {
  // Rest clears the mark of a running reveal, so a last day that is cut short still counts and
  // releases the egg below. As the dimmer is switched off before that call, HideGiftUnlockPopup
  // returns at once and can't lead back here.
  for (const Ref<AdventDay>& day : adventDays) day->Rest();
  ToggleReveal(false);
  UnlockEggOrClosePopup(false);
  PopupController::OnClose();
  OnCalendarClose.Raise();
  ToggleUI(true);
}

void AdventCalendar::RefreshAdventDaysState(bool isShown) const {
  // The first day still to come takes Pending, and the exchange leaves Locked for those after it.
  // On the third day of the event indices 0 to 2 have come, 3 is Pending and 4 onwards are Locked.
  AdventDayState toCome = AdventDayState::Pending;
  for (size_t i = 0; i < adventDays.size(); ++i) {
    const bool hasCome = ChristmasEventDataManager::Instance().IsAdventDayAvailable(static_cast<int>(i));
    const AdventDayState reached = unlockedGifts[i] > 0 ? AdventDayState::Unlocked : AdventDayState::Available;
    adventDays[i]->SetState(hasCome ? reached : std::exchange(toCome, AdventDayState::Locked), false, isShown);
  }
}

void AdventCalendar::UnlockGift(size_t dayIndex) {
  ShowGiftUnlockPopup();
  unlockedGifts[dayIndex] = 1;
  // Raised before the day is saved, so while the listeners run ChristmasEventDataManager still
  // counts it as closed.
  OnGiftUnlock.Raise(adventDays[dayIndex]->GiftData());
  TrackGift("Day_" + std::to_string(dayIndex));
  ChristmasEventDataManager::Instance().SetUnlockedGifts(unlockedGifts);
}

void AdventCalendar::UnlockEgg(const Gift& data) {
  OnGiftUnlock.Raise(data);
  TrackGift("Egg");
}

// After a reveal the calendar closes by itself if no other day is waiting. With three days
// available it stays open after the first two and closes after the third. Once the last door of
// all is done, it stays open for the egg instead.
void AdventCalendar::UnlockEggOrClosePopup(bool hasUnlockedGift) {
  if (IsComplete()) return;
  if (!IsAllDaysUnlocked()) return HideGiftUnlockPopup(hasUnlockedGift && IsAllAvailableDaysCollected());
  if (!christmasEgg->IsUnlocked()) christmasEgg->Unlock(hasUnlockedGift);
  daysContainer->SetActive(false);
  HideGiftUnlockPopup(false);
}

void AdventCalendar::ToggleReveal(bool isOn) const {
  // Delayed and looping tweens of the last reveal would otherwise go on changing these parts.
  for (GameObject* part : {&fadeEffect->Object(), &*popupLabel, &*particles}) {
    Tween::CancelAll(*part);
    part->SetActive(isOn);
  }
}

void AdventCalendar::ShowGiftUnlockPopup() {
  ToggleReveal(true);
  // The dimmer is active from the start, so it takes touches while it is still invisible. The
  // delays leave time for the door's own animation, which began with the same click.
  fadeEffect->SetColor(fadeEffect->GetColor().WithAlpha(0));
  Tween::Alpha(fadeEffect, FADE_EFFECT_ALPHA, 0.45f).Delay(FADE_IN_DELAY);
  popupLabel->SetLocalScale(0);
  Tween::Scale(popupLabel, 1, 0.75f).Ease(EaseType::easeOutBounce).Delay(LABEL_POP_IN_DELAY).OnComplete(this, [this] {
    Tween::Scale(popupLabel, LABEL_PING_PONG_SCALE, 0.5f).Ease(EaseType::easeOutQuad).PingPong();
  });
  particles->SetLocalScale(0);
  Tween::Scale(particles, PARTICLES_SCALE, 0.45f)
      .Ease(EaseType::easeOutBack)
      .Delay(PARTICLES_POP_IN_DELAY)
      .OnComplete(this, [this] {
        Tween::Scale(particles, PARTICLES_PING_PONG_SCALE, 0.55f).Ease(EaseType::easeOutQuad).PingPong();
      });
}

void AdventCalendar::OnPointerClick(const PointerEvent& /*event*/) {
  // A reveal can be hurried once, and not before its gift has begun to fly. Other clicks do
  // nothing.
  const auto revealing =
      std::ranges::find_if(adventDays, [](const auto& day) { return day->IsPopupShown() && !day->IsPopupSkipped(); });
  if (revealing == adventDays.end()) return;
  (*revealing)->PlayGiftPulsateAnimation(HURRIED_FLIGHT_TIME, true);
  SpeedUpGiftUnlockPopup();
}

void AdventCalendar::SpeedUpGiftUnlockPopup() const {
  // The first tweens may still be waiting out their delay or already be looping, and would pull
  // against the new ones.
  Tween::CancelAll(popupLabel);
  Tween::CancelAll(particles);
  Tween::Scale(popupLabel, 1, HURRIED_POP_IN_TIME).Ease(EaseType::easeOutBounce);
  Tween::Scale(particles, PARTICLES_SCALE, HURRIED_POP_IN_TIME);
}

void AdventCalendar::HideGiftUnlockPopup(bool isCalendarClosed) {
  if (!IsPopupShown()) return;
  ToggleReveal(true);  // For its cancelling.
  Tween::Scale(popupLabel, 0, 0.2f).Ease(EaseType::easeInBack);
  Tween::Scale(particles, 0, 0.25f).Ease(EaseType::easeInBack);
  // The popup closes when the dimmer has faded, so the label and particles, which take less time,
  // are gone by then.
  Tween::Alpha(fadeEffect, 0, 0.3f).OnComplete(this, [this, isCalendarClosed] {
    isCalendarClosed ? OnClose() : ToggleReveal(false);
  });
}
