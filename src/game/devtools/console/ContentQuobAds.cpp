/*
 * Drives the ad network's debug settings from toggles, text fields and buttons. Every call into
 * the network goes through Try, which turns an exception into a log line and a false result.
 * Filter and campaign edits share one path that checks the input, makes the call, shows a coloured
 * message and reads the current value back from the network. The read-backs answer through
 * callbacks that write straight into the text elements.
 */
#include "game/devtools/console/ContentQuobAds.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/ads/quobads/QuobAds.h"
#include "game/config/AppConfig.h"

namespace Quobblix::Utils::Debug {

REGISTER(ContentQuobAds)

using Ads::QuobAds;

// The search finds nothing both in an empty string and in one made only of blanks, so one test
// covers the two.
bool ContentQuobAds::IsUsable(const std::string& input) {
  return input.find_first_not_of(" \t\r\n") != std::string::npos;
}

template <class Work>
bool ContentQuobAds::Try(Work work) {
  // Catches only what is thrown while work runs and derives from std::exception. A callback that
  // the network runs later is outside this block.
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Warning("QuobAds: {}", error.what());
    return false;
  }
}

void ContentQuobAds::OnStart() {
  ReloadTargetCampaign();
  ReloadFilters();
  campaign_capping_toggle->onValueChanged.Add(this, &ContentQuobAds::OnToggleCampaignCapping);
  creative_capping_toggle->onValueChanged.Add(this, &ContentQuobAds::OnToggleCreativeCapping);
  game_capping_toggle->onValueChanged.Add(this, &ContentQuobAds::OnToggleGameCapping);
  // Without settings the toggles keep the state they came with.
  if (const auto& settings = AppConfig::Instance().settings) {
    campaign_capping_toggle->SetOn(settings->quob_ads_capping_campaign_capping_enabled);
    creative_capping_toggle->SetOn(settings->quob_ads_capping_creative_capping_enabled);
    game_capping_toggle->SetOn(settings->quob_ads_capping_game_capping_enabled);
  }
}

void ContentQuobAds::OnToggleCampaignCapping(bool _enabled) {
  // While no network is current, the toggle moves but nothing is called.
  if (const Ref<QuobAds> ads = QuobAds::Current()) Try([&] { ads->SetCampaignCappingState(_enabled); });
}

void ContentQuobAds::OnToggleCreativeCapping(bool _enabled) {
  if (const Ref<QuobAds> ads = QuobAds::Current()) Try([&] { ads->SetCreativeCappingState(_enabled); });
}

void ContentQuobAds::OnToggleGameCapping(bool _enabled) {
  if (const Ref<QuobAds> ads = QuobAds::Current()) Try([&] { ads->SetGameCappingState(_enabled); });
}

void ContentQuobAds::OnAddFilter() {
  Checked(input_ad_filter, "Ad Filter cannot be empty.", &QuobAds::AddFilter, "Successfully added filter.",
          &ContentQuobAds::ReloadFilters);
}

void ContentQuobAds::OnRemoveFilter() {
  Checked(input_ad_filter, "Ad Filter cannot be empty.", &QuobAds::RemoveFilter, "Successfully removed filter.",
          &ContentQuobAds::ReloadFilters);
}

void ContentQuobAds::OnSetTargetCampaign() {
  Checked(input_target_campaign, "Ad Campaign cannot be empty.", &QuobAds::SetTargetAdCampaign,
          "Successfully set the target campaign.", &ContentQuobAds::ReloadTargetCampaign);
}

// A refused input is said in red and the list is read again as it is; a call that fails leaves both as they were.
void ContentQuobAds::Checked(const Ref<InputField>& field, const char* refused, void (*call)(const std::string&),
                             const char* done, void (ContentQuobAds::*reload)()) {
  // The text is passed on as typed; blanks around it are not trimmed.
  const std::string input = field->GetText();
  if (!IsUsable(input)) {
    Say(refused, false);
  } else if (Try([&] { call(input); })) {
    Say(done, true);
  } else {
    return;
  }
  (this->*reload)();
}

void ContentQuobAds::OnClearTargetCampaign() {
  // Reads no field, so it doesn't go through Checked. A failed call leaves the message and the
  // shown campaign as they were.
  if (!Try([] { QuobAds::SetTargetAdCampaign(""); })) return;
  Say("Cleared target ad campaign.", true);
  ReloadTargetCampaign();
}

void ContentQuobAds::ReloadFilters() {
  // The callback holds its own reference to the text instead of this tab, and tests it, because
  // the answer may come after the element is gone.
  const Ref<Text> into = ad_filters_list_text;
  Try([into] {
    QuobAds::GetFilters([into](std::vector<std::string> filters) {
      if (!into) return;
      std::string lines;
      // The break goes before each filter but the first, so "a" and "b" give two lines with none
      // trailing. An empty list clears the text.
      for (const std::string& filter : filters) lines += (lines.empty() ? "" : "\n") + filter;
      into->SetText(lines);
    });
  });
}

void ContentQuobAds::ReloadTargetCampaign() {
  const Ref<Text> into = target_campaign_text;
  Try([into] {
    QuobAds::GetTargetAdCampaign([into](std::string campaign) {
      if (!into) return;
      // Line breaks are taken out so that the campaign stays on one line.
      std::erase(campaign, '\n');
      into->SetText(campaign);
    });
  });
}

void ContentQuobAds::Say(const std::string& text, bool succeeded) {
  action_message->SetText(text);
  action_message->SetColor(succeeded ? successful_message_color : error_message_color);
}

}  // namespace Quobblix::Utils::Debug
