#pragma once

#include "game/core/data/Saved.h"

// The analytics' own saved values.
class TrackingDataManager : public Singleton<TrackingDataManager> {
 public:
  NAMED_MEMBER_ENUM(TrackingDataKeys, SessionWithNewTracking, TrackingDataSaved, SkipEggTimeCounts, UserTestVersion,
                    PreviousSessionDuration)

  // The install has been tracked since before its first creature grew up, so its "first times" are real ones.
  bool IsNewSessionWithTracking() const { return newSessionWithTracking.Get(); }
  void SetIsNewSessionWithTracking(bool value) { newSessionWithTracking.Set(value); }
  // A session's counters are waiting to be reported.
  bool IsTrackingDataSaved() const { return trackingDataSaved.Get(); }
  void SetIsTrackingDataSaved(bool value) { trackingDataSaved.Set(value); }
  double PreviousSessionDuration() const { return previousSessionDuration.Get(); }
  void SetPreviousSessionDuration(double seconds) { previousSessionDuration.Set(seconds); }

  int EggSkipCount() const { return eggSkipCount.Get(); }
  void IncreaseEggSkipCount() { eggSkipCount.Set(EggSkipCount() + 1); }
  void ResetEggSkipCount() { eggSkipCount.Set(0); }

 private:
  Saved<bool> newSessionWithTracking{TrackingDataKeys::SessionWithNewTracking};
  Saved<bool> trackingDataSaved{TrackingDataKeys::TrackingDataSaved};
  Saved<int> eggSkipCount{TrackingDataKeys::SkipEggTimeCounts};
  Saved<double> previousSessionDuration{TrackingDataKeys::PreviousSessionDuration};
};
