#pragma once

#include "game/ads/core/AdServices.h"
#include "game/config/AppConfigData.h"
#include "support/ServicesTest.h"

// An ad network that does as a test says. Ids 1 and 5 stand for two of them.
class ScriptedNetwork : public Quobblix::AdService {
 public:
  enum class Load { Succeeds, Fails, Hangs, Throws };
  enum class Show { Plays, Refuses, Throws, Hangs };
  struct Script {
    Load load = Load::Succeeds;
    Show show = Show::Plays;
    bool failsToStart = false;
    // When it was asked, in whole seconds.
    std::vector<int> loadTimes;
    Ref<ScriptedNetwork> network;
  };

  // Lasts as long as the engine.
  static Script& ScriptOf(int id);
  // The keys of the ads that any of them has shown.
  static std::vector<std::string>& Shown();

  void Init() override;
  bool LoadAd(Quobblix::AdData& ad, const std::optional<Quobblix::AdPreferences>&) override;
  bool ShowAd(Quobblix::AdData& ad) override;
  void Update() override;
  using AdService::AdCompleted;

 protected:
  using AdService::AdService;
  INLINE_DESIGNER_FIELDS(ScriptedNetwork, AdService)
};

class ScriptedAdsTest : public ServicesTest {
 protected:
  // Both networks, and no ads yet.
  ScriptedAdsTest();

  Quobblix::AppConfigAd& AddAd(AdLocationKeyword place, int network, const std::string& key,
                               std::string_view type = "video");
  // Launches with `config`, and runs until the ads have been asked for.
  void Start();
  // Shows an ad to its end, and gives its key; empty when it was refused.
  std::string Watch(AdLocationKeyword place);

  Quobblix::AppConfigData config;
};
