#pragma once

#include "game/analytics/wrappers/AdImpression.h"

namespace Quobblix::AnalyticsHelper {

// Hears every event of every ad network. Counts the shows, panels apart, and passes them on. Never throws.
void TrackAdImpressions(const std::string& networkTitle, std::string_view eventType, const std::string& adType,
                        const std::optional<ImpressionData>& data);

}  // namespace Quobblix::AnalyticsHelper
