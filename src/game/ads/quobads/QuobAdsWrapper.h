#pragma once

#include "engine/base/Event.h"
#include "game/ads/core/AdService.h"
#include "game/ads/quobads/QuobAds.h"

namespace Quobblix {

// A place that can hold the house-ad network's tab: the developer console, where a build has one.
class IDebugConsoleTabs {
 public:
  virtual ~IDebugConsoleTabs() = default;
  virtual void RemoveTab(const std::string& name) = 0;
  virtual void AddTab(const std::string& name, const std::string& templatePath) = 0;
};

// The maker's own house-ad network, through the facade on the services' object: configured from the app
// configuration, and every report of the library turned into the core's bookkeeping.
class QuobAdsWrapper : public AdService {
 public:
  static constexpr int CONSOLE_TAB_ATTEMPTS = 5;
  static constexpr const char* CONSOLE_TAB_TEMPLATE = "Prefabs/DebugConsole_ContentQuobAds";
  static inline const std::string shared_data_name = "group.com.quobblix.shared";

  QuobAdsWrapper() : AdService(SERVICE_QUOBADS) {}
  ~QuobAdsWrapper() override;

  void Init() override;
  bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
  bool ShowAd(AdData& ad) override;
  void HidePanelAd(bool show_animation) override;

  // Raised with the library's new conversion model, or none.
  static Event<std::optional<ConversionModel>>& ConversionModelUpdatedEvent();
  // Where the console is looked for; a build without one finds none.
  static inline std::function<IDebugConsoleTabs*()> FindConsole = [] { return nullptr; };

 private:
  static Ads::QuobAds& Facade();
  void Subscribe(Ads::QuobAds& facade);
  void OnEvent(const Ads::QuobAdsEvent& event);
  void OnError(const std::string& words, const std::string& payload);
  Routine AddConsoleTab(int attempts);

  bool completed = false;
  RoutineHandle consoleLook;
  DESIGNER_FIELDS(QuobAdsWrapper, AdService)
};

}  // namespace Quobblix
