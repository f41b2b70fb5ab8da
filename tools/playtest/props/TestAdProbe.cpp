#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "game/ads/core/AdCatalog.h"
#include "game/ads/core/AdServices.h"

// Plays know the test network, which the game does not.
[[maybe_unused]] static const bool TEST_ADS_KNOWN =
    (Quobblix::AdCatalog::AddNetworkName(Quobblix::SERVICE_TEST_ADS, "TestAds"), true);

// Asks for the cinema's ad, and tells how it ended.
class TestAdProbe : public Component {
  void Watch() {
    const bool shown = AdServices::ShowAd(AdLocation::KEYWORD_MOVIE_THEATER, [](bool completed) {
      Log::Info("Test ad ended, completed {}", completed ? "true" : "false");
    });
    Log::Info("Test ad {}", shown ? "shown" : "refused");
  }

  DESIGNER_FIELDS(TestAdProbe, Component)
  DESIGNER_ACTIONS(&TestAdProbe::Watch)
};

REGISTER(TestAdProbe)
