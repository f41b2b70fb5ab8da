#pragma once

#include <string>

#include "engine/scene/Component.h"

class InputField;
class Text;
class Toggle;

namespace Quobblix::Utils::Debug {

// The house-ad network's tab, which its wrapper adds to the console once the network runs: its capping switches,
// ad filters and target campaign.
class ContentQuobAds : public Component {
 public:
  static constexpr Color successful_message_color{0, 1, 0, 1};
  static constexpr Color error_message_color{1, 0, 0, 1};

  // Not empty and not only blanks.
  static bool IsUsable(const std::string& input);

  void OnToggleCampaignCapping(bool _enabled);
  void OnToggleCreativeCapping(bool _enabled);
  void OnToggleGameCapping(bool _enabled);
  void OnAddFilter();
  void OnRemoveFilter();
  void OnSetTargetCampaign();
  void OnClearTargetCampaign();

  void OnStart() override;

 private:
  void Checked(const Ref<InputField>& field, const char* refused, void (*call)(const std::string&), const char* done,
               void (ContentQuobAds::*reload)());
  void ReloadFilters();
  void ReloadTargetCampaign();
  void Say(const std::string& text, bool succeeded);
  // A call into the network that fails is logged, and its button does nothing more.
  template <class Work>
  bool Try(Work work);

  Ref<Toggle> campaign_capping_toggle;
  Ref<Toggle> creative_capping_toggle;
  Ref<Toggle> game_capping_toggle;
  Ref<InputField> input_ad_filter;
  Ref<InputField> input_target_campaign;
  Ref<Text> ad_filters_list_text;
  Ref<Text> target_campaign_text;
  Ref<Text> action_message;
  DESIGNER_FIELDS(ContentQuobAds, Component, campaign_capping_toggle, creative_capping_toggle, game_capping_toggle,
                  input_ad_filter, input_target_campaign, ad_filters_list_text, target_campaign_text, action_message)
  DESIGNER_ACTIONS(&ContentQuobAds::OnAddFilter, &ContentQuobAds::OnRemoveFilter, &ContentQuobAds::OnSetTargetCampaign,
                   &ContentQuobAds::OnClearTargetCampaign)
};

}  // namespace Quobblix::Utils::Debug
