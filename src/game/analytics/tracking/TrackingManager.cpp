/*
 * Counts what happens in a session and reports it as Google Analytics events at the next start.
 * Ads, skips, teleports and map buttons add to `counters`, and scene changes add coins and seconds
 * to it. SaveSessionTrackingData writes it out and sets a saved flag; InitTracker finds the flag,
 * loads the counters, sends them through ReportSession and clears the flag. Times are differences
 * between readings of the total play time, so InitTracker has to take the starting readings before
 * scenes are timed.
 */
#include "game/analytics/tracking/TrackingManager.h"

#include <cmath>

#include "game/analytics/ABTesting.h"
#include "game/analytics/AnalyticsWrapper.h"
#include "game/analytics/tracking/TrackingDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/framework/MinigamesLockData.h"

namespace {

using Action = TrackingManager::TrackingMonetizationActions;

constexpr const char* MONETIZATION_TRACKING_KEY = "Monetization";
constexpr const char* BALANCE_TRACKING_KEY = "Balance";
constexpr const char* AB_TEST_TRACKING_KEY = "AB Test";
constexpr const char* MAKEUP_CATEGORY_KEY = "Make-Up";
constexpr const char* MAKEUP_TOOL_ACTION_KEY = "Use tool";
constexpr const char* TELEPORT_CATEGORY_KEY = "Teleport";
constexpr const char* DOOR_CATEGORY_KEY = "Door";
constexpr const char* KITCHEN_CATEGORY_KEY = "KitchenFood";
constexpr const char* MAP_POPUP_CATEGORY_KEY = "MapPopup";
constexpr const char* EGG_SKIP_TIMES_CATEGORY_KEY = "EggTimeSkips";

double PlayTime() { return SavedData::CurrentSession().total_play_time; }

template <class Map>
int Total(const Map& counts) {
  int total = 0;
  for (const auto& entry : counts) total += entry.second;
  return total;
}

// A division by zero gives the analytics' mark for no value, except 0 / 0, which gives 0.
int Percent(double part, double whole) {
  if (whole == 0) return part == 0 ? 0 : GoogleAnalytics::NO_VALUE;
  return Math::ToInt(part / whole * 100);
}

void TrackMonetizationEvent(Action action, int value, const std::optional<std::string>& label = {}) {
  GoogleAnalytics::TrackEvent(MONETIZATION_TRACKING_KEY, EnumName(action), label, value);
}

void TrackAds(const Counts& places, Action action) {
  // Without this, a session with no ads would still send a total of 0.
  if (places.empty()) return;
  const std::string session = fmt::format("Session_{}", SavedData::CurrentSession().session_num);
  // Places with 2 and 3 forced ads send those counts under "ForcedAds" joined to each place, then
  // 5 under plain "ForcedAds".
  for (const auto& [place, count] : places)
    GoogleAnalytics::TrackEvent(MONETIZATION_TRACKING_KEY, EnumName(action) + place, session, count);
  TrackMonetizationEvent(action, Total(places));
}

void TrackNestedCounts(const char* category, const OrderedMap<std::string, Counts>& counts) {
  // The outer key becomes the event's action and the inner one its label.
  for (const auto& [action, labels] : counts) {
    for (const auto& [label, count] : labels) GoogleAnalytics::TrackEvent(category, action, label, count);
  }
}

void TrackBalance(const SessionCounters& session, std::optional<int> unlockedGames) {
  for (const auto& [scene, stats] : session.sceneStats) {
    const auto [coins, seconds] = stats;
    // Intros are left out, and so is a scene with less than a second and no coins. A single coin
    // is enough to keep a short visit.
    if (scene == Scenes::QuobblixIntro || scene == Scenes::IntroScene || (seconds < 1 && coins < 1)) continue;
    const std::string label = TrackingManager::GetSceneTrackingLabel(scene);
    // Coins per minute, times 100: 30 coins in 120 seconds give 30 / 2 * 100 = 1500. Coins gained
    // in zero seconds give NO_VALUE.
    const int rate = Percent(coins, seconds / 60);
    GoogleAnalytics::TrackEvent(BALANCE_TRACKING_KEY, "Coins gain " + label, std::to_string(rate), rate);
    if (!unlockedGames) continue;
    // The scene's share of the whole session in percent: 90 of 600 seconds give 15. The number of
    // unlocked games is part of the action, so shares are grouped by progress.
    const int share = Percent(seconds, TrackingDataManager::Instance().PreviousSessionDuration());
    GoogleAnalytics::TrackEvent(BALANCE_TRACKING_KEY, fmt::format("Time spent {}", *unlockedGames), label, share);
  }
}

std::string GetFlyingLevelTrackingName() {
  const FlyingGameDataManager& flying = FlyingGameDataManager::Instance();
  // Once a bonus level has been entered, it decides the name, whatever type was selected.
  return "Flying " + EnumName(flying.HasEnteredBonusLevel() ? LevelType::Bonus : flying.SelectedLevelType());
}

}  // namespace

void TrackingManager::InitTracker(const std::vector<LockedGames>* miniGameLocks,
                                  const std::vector<AnimalTypes>& adults) {
  if (const auto active = ABTestManager::TryGetActiveABTest()) {
    GoogleAnalytics::TrackEvent(AB_TEST_TRACKING_KEY, fmt::format("{}_{}", EnumName(active->test), active->variant));
  }

  TrackingDataManager& saved = TrackingDataManager::Instance();
  // Set only while nothing has grown up, and not cleared again in this class. TrackTimeSkip sends
  // its first-time event only when this is set.
  if (!saved.IsNewSessionWithTracking() && adults.empty()) saved.SetIsNewSessionWithTracking(true);
  if (saved.IsTrackingDataSaved()) {
    // A game counts as unlocked when the kind that its lock asks for is among the adults.
    const auto isUnlocked = [&](const LockedGames& lock) { return std::ranges::count(adults, lock.lockItem) > 0; };
    std::optional<int> unlockedGames;
    // Null locks leave this empty, which is not the same as 0: with 0 unlocked games the time
    // spent is still reported.
    if (miniGameLocks) unlockedGames = static_cast<int>(std::ranges::count_if(*miniGameLocks, isUnlocked));
    ReportSession(SessionCounters::Load(), unlockedGames);
    counters = {};
    // This count is saved at each skip, apart from the counters, so it would be reported again if
    // it were not zeroed here.
    saved.ResetEggSkipCount();
    // Cleared after the report, so that a later start with no new save between does not send the
    // same session twice.
    saved.SetIsTrackingDataSaved(false);
  }
  // Has to come after the report, which divides by the old duration.
  saved.SetPreviousSessionDuration(0);
  sessionStartTime = sceneEnterTime = PlayTime();
}

void TrackingManager::ReportSession(const SessionCounters& session, std::optional<int> unlockedGames) {
  if (const int skips = TrackingDataManager::Instance().EggSkipCount(); skips > 0)
    TrackMonetizationEvent(Action::SkipEggTimeCounts, skips);
  // The check also guards the division. It drops the fraction: 7 skips over 3 kinds are sent as 2.
  if (const int kinds = static_cast<int>(session.skipMap.size()); kinds > 0)
    TrackMonetizationEvent(Action::AverageSkipsPerEgg, Total(session.skipMap) / kinds);
  TrackAds(session.forcedAdsMap, Action::ForcedAds);
  TrackAds(session.rewardedAdsMap, Action::RewardedAds);
  TrackNestedCounts(EGG_SKIP_TIMES_CATEGORY_KEY, session.skipEggTimeAdsMap);
  for (const auto& [room, count] : session.teleportUsesMap)
    GoogleAnalytics::TrackEvent(TELEPORT_CATEGORY_KEY, EnumName(room), {}, count);
  for (const auto& [button, count] : session.mapPopupUseMap)
    GoogleAnalytics::TrackEvent(MAP_POPUP_CATEGORY_KEY, button, {}, count);
  TrackBalance(session, unlockedGames);
}

void TrackingManager::TrackScene(Scenes scene, Scenes prevScene) {
  // Takes the old reading and stores the new one in one step, so the next scene's time starts
  // where this one's ends.
  const double elapsed = PlayTime() - std::exchange(sceneEnterTime, PlayTime());
  // Has to be asked before the next line, whose [] creates the entry.
  const bool firstVisit = !counters.sceneStats.contains(prevScene);
  // Time and coins belong to the scene being left; only the page view at the end is for the new
  // one.
  auto& [coins, seconds] = counters.sceneStats[prevScene];
  // Zeroes the shared count, or the same coins would be credited to the next scene as well.
  coins += std::exchange(TempDataManager::Instance().CoinsGainedInScene, 0);
  // The first visit loses its fraction and later ones keep theirs: two visits of 12.7 seconds add
  // up to 24.7.
  seconds += firstVisit ? std::trunc(elapsed) : elapsed;
  GoogleAnalytics::TrackPageview(GetSceneTrackingLabel(scene));
}

// Each save replaces the one before with the running totals, so the last save of a run holds all
// that was counted up to it. The flag is set after the values that it vouches for.
void TrackingManager::SaveSessionTrackingData() {
  counters.Save();
  TrackingDataManager::Instance().SetPreviousSessionDuration(GetCurrentSessionTime());
  TrackingDataManager::Instance().SetIsTrackingDataSaved(true);
}

void TrackingManager::TrackNewAnimal(AnimalTypes animalType, bool isTrackedAsHatched) {
  // The value is the play time over all sessions, not the time since this start.
  GoogleAnalytics::TrackEvent(BALANCE_TRACKING_KEY, isTrackedAsHatched ? "PetHatchTime" : "PetUnlockTime",
                              EnumName(animalType), Math::ToInt(PlayTime()));
}

void TrackingManager::TrackKitchenDoorUnlockStats(int animalCount, int toyCount) {
  GoogleAnalytics::TrackEvent(DOOR_CATEGORY_KEY, fmt::format("UnlockedAnimals_{}", animalCount),
                              fmt::format("UnlockedToys_{}", toyCount), SavedData::CurrentSession().session_num);
}

void TrackingManager::TrackRewardedAd(const std::string& place) {
  ++counters.rewardedAdsMap[place];
  // The flag lives in memory only, so each run has its own first ad. The event's value is how far
  // into the session it came.
  if (std::exchange(isFirstRewarded, false))
    TrackMonetizationEvent(Action::FirstRewardedAd, GetCurrentSessionTime(), place);
}

void TrackingManager::TrackForcedAd(const std::string& place) {
  ++counters.forcedAdsMap[place];
  if (std::exchange(isFirstForced, false))
    TrackMonetizationEvent(Action::FirstForcedAd, GetCurrentSessionTime(), place);
}

void TrackingManager::TrackTimeSkip(AnimalTypes type, int spawnId, float hatchSeconds) {
  TrackingDataManager& saved = TrackingDataManager::Instance();
  if (saved.IsNewSessionWithTracking()) {
    AnalyticsWrapper::TryTrackEventOnce(MONETIZATION_TRACKING_KEY, EnumName(Action::FirstTimeEggSkip), EnumName(type),
                                        spawnId);
  }
  ++counters.skipMap[type];
  saved.IncreaseEggSkipCount();
  // The hatch time is used as text: a skip at 2.5 seconds is later sent with the action "2.5" and
  // the kind as its label.
  ++counters.skipEggTimeAdsMap[fmt::format("{}", hatchSeconds)][EnumName(type)];
}

void TrackingManager::TrackMapPopupButton(RoomDestination destination, bool isUnlocked) {
  // Presses on one destination are counted apart for its locked and unlocked states.
  ++counters.mapPopupUseMap[fmt::format("{} {} {}", EnumName(destination.room), EnumName(destination.area),
                                        isUnlocked ? "Unlocked" : "Locked")];
}

// The counts are kept after sending, so a second call in the same run sends the running totals,
// not just what was added since.
void TrackingManager::TrackMakeUpTools() {
  for (const auto& [tool, count] : trackedMakeUpTools)
    GoogleAnalytics::TrackEvent(MAKEUP_CATEGORY_KEY, MAKEUP_TOOL_ACTION_KEY, tool, count);
}

void TrackingManager::TrackKitchenFoods() { TrackNestedCounts(KITCHEN_CATEGORY_KEY, kitchenFoodUseMap); }

// A scene with a literal label keeps it when its enumerator is renamed. The food scenes, the
// flying level and the default build theirs from EnumName, so there a rename changes what is
// reported.
std::string TrackingManager::GetSceneTrackingLabel(Scenes scene) {
  switch (scene) {
    case Scenes::IntroScene: return "Start";
    case Scenes::MainRoom: return "Room";
    case Scenes::SecondRoom: return "SecondRoom";
    case Scenes::CatRoom: return "Cat Room";
    case Scenes::Drawing: return "Coloring";
    case Scenes::Masks: return "Postcard";
    case Scenes::DressUp: return "Dress-Up";
    case Scenes::BeachDressUp: return "Beach Dress-Up";
    case Scenes::MakeUp: return "Make-Up";
    case Scenes::Jumper: return "Jumper";
    case Scenes::JumperPortal: return "Jumper Portal";
    case Scenes::Basketball: return "Basketball";
    case Scenes::MergeMinigame: return "Merge";
    case Scenes::SwipeAndShootGame: return "Swipe";
    case Scenes::FoodGameMap: return "Food Map";
    case Scenes::FastFood:
    case Scenes::Diner:
    case Scenes::Restaurant: return "Food " + EnumName(scene);
    case Scenes::FlyingLevelSelect: return "Flying Map";
    case Scenes::FlyingGame: return GetFlyingLevelTrackingName();
    // A scene with no case of its own is still reported, as "Unknown" joined to its name without a
    // space.
    default: return "Unknown" + EnumName(scene);
  }
}

// Until InitTracker has set the starting reading, which is 0 at first, this gives the total play
// time.
int TrackingManager::GetCurrentSessionTime() const { return Math::ToInt(PlayTime() - sessionStartTime); }
