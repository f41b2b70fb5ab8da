#pragma once

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/scene/SingleInstance.h"
#include "game/ads/core/AdService.h"

class Template;
class Text;

namespace Quobblix {

// The open test ad's two labels.
class TestAdsReferences : public Component {
 public:
  Ref<Text> textAdLocationName;
  Ref<Text> textAdTypeName;
  DESIGNER_FIELDS(TestAdsReferences, Component, textAdLocationName, textAdTypeName)
};

// Opens the test ad screen, over everything, and hears which of its two buttons closed it.
class TestAdsController : public Component, public SingleInstance<TestAdsController> {
 public:
  void OnCreate() override;

  void SetCloseCallback(std::function<void(bool)> callback) { close_callback = std::move(callback); }
  void ShowAd(const std::string& ad_type, const std::string& ad_location);
  void CloseAd(bool completed);

  Ref<TestAdsReferences> Screen() const { return testAdsReferences; }

 private:
  Asset<Template> screen;
  Ref<TestAdsReferences> testAdsReferences;
  std::function<void(bool)> close_callback;
  DESIGNER_FIELDS(TestAdsController, Component, screen)
};

// The screen's buttons.
class TestAdsEvents : public Component {
 public:
  void CloseCompleted();
  void CloseNotCompleted();
  DESIGNER_FIELDS(TestAdsEvents, Component)
  DESIGNER_ACTIONS(&TestAdsEvents::CloseCompleted, &TestAdsEvents::CloseNotCompleted)
};

// A network for trying the ad flow without a real one: its ads load at once, and its show is the test ad screen.
// Only test builds know its id; it needs a TestAdsController in the scene.
class TestAdsWrapper : public AdService {
 public:
  static constexpr int TRIES_LIMIT = 5;

  TestAdsWrapper() : AdService(SERVICE_TEST_ADS) {}

  static AppConfigAdNetwork GetAdnetworkParameters();

  void Init() override;
  bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
  bool ShowAd(AdData& ad) override;
  void Update() override;
  void EventAdClosed(bool completed) { AdCompleted(completed); }

 private:
  void TryShowAd();

  int tries_counter = 0;
  bool try_show_ad = false;
  DESIGNER_FIELDS(TestAdsWrapper, AdService)
};

}  // namespace Quobblix
