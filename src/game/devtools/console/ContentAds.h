#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/building/Template.h"

class Image;
class ScrollView;
class Text;

namespace Quobblix {
class AdData;
struct AdLocation;
}  // namespace Quobblix

namespace Quobblix::Utils::Debug::Console {

// One loadable ad: its network, type and loads, and a button that reads its state and shows it once it is loaded.
class AdServiceData : public Component {
 public:
  void Init(std::shared_ptr<AdData> ad);
  void ShowAd();
  // "Network, type: ..., max load attempts: ..., loads left: ..., next load: ...".
  static std::string Title(const AdData& ad);
  // A place of the console's own for the ad, its ids, fill rate and priority all 0.
  static std::unique_ptr<AdLocation> GenerateDebugAdLocation(std::shared_ptr<AdData> ad);

  void OnUpdate() override;

 private:
  std::shared_ptr<AdData> ad_data;
  Ref<GameObject> button_obj;
  Ref<GameObject> title_obj;
  Ref<Image> button_image;
  Ref<Text> button_text;
  DESIGNER_FIELDS(AdServiceData, Component)
};

// The "Ads" tab: how far the configuration and the ad services have come, the privacy flags, a row for each ad once
// the services run, and the last ad that ended.
class ContentAds : public Component {
 public:
  void UpdateInfo();
  void UpdateLastAdInfo(const std::string& text);
  void EnableAds();
  // What the status line says for the configuration's and the ad services' states; empty once the rows may come.
  static std::string StatusText(int configState, int adsState);

  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void CreateAdRows();

  Asset<Template> row;
  Asset<Template> status;
  Ref<GameObject> scroll_panel;
  Ref<ScrollView> scroll_rect;
  Ref<Text> last_ad_info;
  Ref<Text> consent_age_info;
  std::vector<Ref<GameObject>> ad_service_data;
  Ref<GameObject> loading_app_config;
  bool waiting_for_app_config = true;
  DESIGNER_FIELDS(ContentAds, Component, row, status, scroll_panel, scroll_rect, last_ad_info, consent_age_info)
  DESIGNER_ACTIONS(&ContentAds::EnableAds)
  SHOWN_STATE(waiting_for_app_config)
};

// The "Stats" tab: the forced ads' timers and how many ads of each kind were shown.
class ContentStats : public Component {
 public:
  // ".5" for half a second, at most two decimals, no leading zero.
  static std::string Seconds(double seconds);

  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Ref<Text> text_forced_ads_timeout;
  Ref<Text> text_forced_ads_branch_end_timeout;
  Ref<Text> text_interstitial_show_counter;
  Ref<Text> text_interstitial_video_show_counter;
  Ref<Text> text_rewarded_show_counter;
  Ref<Text> text_total_ads_shown_counter;
  Ref<ScrollView> scroll_rect;
  DESIGNER_FIELDS(ContentStats, Component, text_forced_ads_timeout, text_forced_ads_branch_end_timeout,
                  text_interstitial_show_counter, text_interstitial_video_show_counter, text_rewarded_show_counter,
                  text_total_ads_shown_counter, scroll_rect)
};

}  // namespace Quobblix::Utils::Debug::Console
