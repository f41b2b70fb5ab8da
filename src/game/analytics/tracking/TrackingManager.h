#pragma once

#include <optional>

#include "engine/base/Singleton.h"
#include "game/analytics/tracking/SessionCounters.h"

struct LockedGames;

// The game's own analytics. A few events go at once; the rest are counted, saved at every scene change and reported
// at the next start. Nothing here can fail or wait.
class TrackingManager : public Singleton<TrackingManager> {
 public:
  NAMED_MEMBER_ENUM(TrackingMonetizationActions, FirstTimeEggSkip, SkipEggTimeCounts, AverageSkipsPerEgg, ForcedAds,
                    RewardedAds, FirstRewardedAd, FirstForcedAd, EggHatchTimeSkips)

  // Once a run, before the first scene change ends: reports the last session. `adults` are the kinds that have grown
  // up. Without the locks, which may be null, the time spent in each scene is not reported.
  void InitTracker(const std::vector<LockedGames>* miniGameLocks, const std::vector<AnimalTypes>& adults);
  // The scene switcher calls the first at every change, and the second when it hides its loading screen.
  void TrackScene(Scenes scene, Scenes prevScene);
  void SaveSessionTrackingData();

  // Sent at once.
  static void TrackNewAnimal(AnimalTypes animalType, bool isTrackedAsHatched);
  void TrackKitchenDoorUnlockStats(int animalCount, int toyCount);

  // Counted.
  void TrackRewardedAd(const std::string& place);
  void TrackForcedAd(const std::string& place);
  void TrackTimeSkip(AnimalTypes type, int spawnId, float hatchSeconds);
  void TrackTeleportUsage(RoomID room) { ++counters.teleportUsesMap[room]; }
  void TrackMapPopupButton(RoomDestination destination, bool isUnlocked);

  // Counted but never saved; the plural forms send the counts.
  void TrackMakeUpTool(const std::string& toolName) { ++trackedMakeUpTools[toolName]; }
  void TrackMakeUpTools();
  void TrackKitchenFoodUse(const std::string& food, const std::string& tier) { ++kitchenFoodUseMap[food][tier]; }
  void TrackKitchenFoods();

  static std::string GetSceneTrackingLabel(Scenes scene);

 private:
  // `unlockedGames` is none without the table of locks.
  static void ReportSession(const SessionCounters& session, std::optional<int> unlockedGames);
  int GetCurrentSessionTime() const;

  SessionCounters counters;
  Counts trackedMakeUpTools;
  OrderedMap<std::string, Counts> kitchenFoodUseMap;
  bool isFirstRewarded = true;
  bool isFirstForced = true;
  // Readings of the total play time.
  double sessionStartTime = 0;
  double sceneEnterTime = 0;
};
