/*
 * Counts each shown ad in the saved data and tells Singular and Firebase of it. TrackAdImpressions
 * filters the events, raises the total and builds one AdImpression, which goes out first as an
 * impression and then in the events that depend on the days since the first launch.
 */
#include "game/analytics/wrappers/AnalyticsHelper.h"

#include "engine/base/Log.h"
#include "engine/platform/clock/DateTime.h"
#include "game/ads/core/AdService.h"
#include "game/analytics/wrappers/FirebaseWrapper.h"
#include "game/analytics/wrappers/SingularWrapper.h"
#include "game/storage/SavedData.h"

namespace Quobblix::AnalyticsHelper {
namespace {

constexpr const char* TOTAL_ADS_FINISHED = "total_ads_finished";

void TrackAdImpressionEvent(const AdImpression& impression) {
  SingularWrapper::TrackAdImpressionEvent(impression);
  FirebaseWrapper::TrackAdImpressionEvent(impression);
  // Revenue goes to the client even before it has started.
  if (impression.data)
    AnalyticsClients::Instance().firebase->LogEvent("ad_impression", impression.data->Parameters("value"));
}

void TrackAdDayImpressionEvents(const AdImpression& impression) {
  const double firstLaunch = SavedData::CurrentSession().first_launch_timestamp;
  const int days = (DateTime::UtcNow() - DateTime::FromUnixSeconds(firstLaunch)).Days();
  // With no saved first launch the days would run from 1970, and a clock set back by days makes
  // them negative. Neither sends any day events.
  if (firstLaunch <= 0 || days < 0) return;
  SingularWrapper::TrackAdFirst24hImpressions(days, impression);
  FirebaseWrapper::TrackAdImpressionDay(days);
  FirebaseWrapper::TrackAdFirst24hImpressions(days, impression);
}

}  // namespace

void TrackAdImpressions(const std::string& networkTitle, std::string_view eventType, const std::string& adType,
                        const std::optional<ImpressionData>& data) {
  if (eventType != AdService::EVENT_SHOW || adType == AdData::TYPE_PANEL) return;
  // The count includes this ad: a saved 9 becomes 10, which is a milestone.
  const AdImpression impression{networkTitle, adType, SavedData::GetInt(TOTAL_ADS_FINISHED) + 1, data};
  // Saved before anything is sent, so an exception below does not lose the ad from the total.
  SavedData::SetInt(TOTAL_ADS_FINISHED, impression.count);
  try {
    TrackAdImpressionEvent(impression);
    TrackAdDayImpressionEvents(impression);
  } catch (const std::exception& error) {
    Log::Warning("An ad's impression was not tracked: {}", error.what());
  }
}

}  // namespace Quobblix::AnalyticsHelper
