/*
 * Shows the ad services' live state in the console by polling every frame instead of listening for
 * changes. The ads tab keeps a status line until the configuration and the services are ready,
 * then swaps it for one row per unique ad and afterwards refreshes only the privacy flags. Each
 * row must be given its ad through Init before it draws anything, and its button shows the ad once
 * loaded. The statistics tab waits for the same two states before it replaces its placeholder
 * texts with timers and counters.
 */
#include "game/devtools/console/ContentAds.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/ads/core/AdData.h"
#include "game/ads/core/AdService.h"
#include "game/ads/core/AdServices.h"
#include "game/config/AppConfig.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(AdServiceData)
REGISTER(ContentAds)
REGISTER(ContentStats)

namespace {

constexpr Color YELLOW{1, 0.92f, 0.016f, 1};
constexpr Color GREEN{0, 1, 0, 1};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// At most two decimals, trailing zeros dropped: 1.5, 0.25, 3.
std::string UpToTwoDecimals(double value) {
  // For a finite number the two fixed decimals ensure a point, so the zero stripping stops there
  // at the latest: 10.00 becomes "10." and then "10", not "1".
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string AdServiceData::Title(const AdData& ad) {
  // A negative maximum means there is no limit, and the number in left then goes unused.
  const bool unlimited = ad.MaxAttempts() < 0;
  const std::string most = unlimited ? "unlimited" : std::to_string(ad.MaxAttempts());
  // A negative attempt counts as none used: with a maximum of 3, attempt -1 leaves 3 loads and
  // attempt 2 leaves 1.
  const int left = ad.Attempt() < 0 ? ad.MaxAttempts() : ad.MaxAttempts() - ad.Attempt();
  const std::string loadsLeft = unlimited ? "unlimited" : std::to_string(left);
  std::string next = "0.00s";
  if (ad.state == AdData::STATE_EMPTY) {
    // Only an empty ad waits for a load. With a maximum of 3 and attempt 3 nothing is left, so it
    // reads "next session"; with loads left, a timeout of 1.5 reads "1.5s".
    next = unlimited || left > 0 ? UpToTwoDecimals(ad.preload_timeout) + "s" : "next session";
  }
  const std::string network = ad.ad_service ? ad.ad_service->Title() : "";
  return fmt::format("{}, type: {}, max load attempts: {}, loads left: {}, next load: {}.", network, ad.type, most,
                     loadsLeft, next);
}

// The ad must not be null, because the title is built from it at once, and both children must
// exist under these names. OnUpdate relies on the references kept here.
void AdServiceData::Init(std::shared_ptr<AdData> ad) {
  ad_data = std::move(ad);
  button_obj = Object().Find("button_obj");
  title_obj = Object().Find("title_obj");
  button_image = button_obj->GetComponent<Image>();
  button_text = button_obj->GetComponentInChildren<Text>();
  if (const auto click = button_obj->GetComponent<Button>()) click->onClick.Add(this, &AdServiceData::ShowAd);
  title_obj->GetComponent<Text>()->SetText(Title(*ad_data));
}

void AdServiceData::OnUpdate() {
  // Until Init has run there is neither an ad nor any of the references used below.
  if (!ad_data) return;
  title_obj->GetComponent<Text>()->SetText(Title(*ad_data));
  static constexpr std::pair<const char*, Color> LOOKS[] = {
      {"Empty", Color::WHITE}, {"Loading", YELLOW}, {"Loaded", GREEN}};
  // The state is used directly as the index, so the table must follow the numeric order of
  // AdData's states and needs a new entry for each added state.
  const auto& [words, color] = LOOKS[ad_data->state];
  button_text->SetText(words);
  button_image->SetColor(color);
}

std::unique_ptr<AdLocation> AdServiceData::GenerateDebugAdLocation(std::shared_ptr<AdData> ad) {
  auto location = std::make_unique<AdLocation>();
  location->keyword = std::string(AdLocation::KEYWORD_DEBUG_CONSOLE.keyword);
  location->ad = std::move(ad);
  return location;
}

void AdServiceData::ShowAd() {
  if (!ad_data || ad_data->state != AdData::STATE_LOADED || !ad_data->ad_service) return;
  const Ref<AdService> service = ad_data->ad_service;
  // The service becomes the active one, and learns the location, only after it has accepted the
  // show; a refusal leaves AdServices as it was.
  if (!service->ShowAd(*ad_data)) return;
  AdServices::Instance().SetActiveService(service);
  service->SetShowingLocation(ad_data->ad_location);
}

// The configuration is judged first: while it is loading, failed or disabled, the ad services'
// state doesn't matter. Past that, every services state other than enabled or disabled counts as
// still loading.
std::string ContentAds::StatusText(int configState, int adsState) {
  switch (configState) {
    case AppConfig::STATE_LOADING: return "Loading AppConfig...";
    case AppConfig::STATE_FAILED: return "Failed to load AppConfig.";
    case AppConfig::STATE_DISABLED: return "AppConfig is disabled.";
    default: break;
  }
  if (adsState == AdServices::STATE_ENABLED) return "";
  if (adsState == AdServices::STATE_DISABLED) return "Ad services are disabled.";
  return "Loading ad services";
}

void ContentAds::OnStart() {
  loading_app_config = Instantiate(status, {.parent = scroll_panel});
  loading_app_config->GetComponentInChildren<Text>()->SetText("");
}

void ContentAds::OnEnable() { scroll_rect->SetNormalizedX(0); }

void ContentAds::OnUpdate() {
  // Once the rows exist, a frame costs only the privacy text; the rows update themselves.
  if (!waiting_for_app_config) return UpdateInfo();
  const int adsState = AdServices::Instance().state;
  const std::string text = StatusText(AppConfig::Instance().state, adsState);
  if (!text.empty()) {
    if (loading_app_config) loading_app_config->GetComponentInChildren<Text>()->SetText(text);
    return;
  }
  if (loading_app_config) loading_app_config->Destroy();
  UpdateInfo();
  CreateAdRows();
  // Nothing here sets this back, so the rows are made once and an ad registered later gets none.
  // Without it each frame would add another set.
  waiting_for_app_config = false;
}

void ContentAds::CreateAdRows() {
  if (!row) return;
  for (const std::shared_ptr<AdData>& ad : AdServices::Instance().UniqueAds()) {
    const Ref<GameObject> made = Instantiate(row, {.parent = scroll_panel});
    ad_service_data.push_back(made);
    made->GetComponent<AdServiceData>()->Init(ad);
  }
}

void ContentAds::UpdateInfo() {
  const AdPrivacy& privacy = AdServices::Privacy();
  consent_age_info->SetText(fmt::format("Age over kids protection limit: {}\nConsent to collect data: {}",
                                        TrueFalse(privacy.age_over_kids_protection_limit()),
                                        TrueFalse(privacy.consent_to_collect_data())));
}

void ContentAds::UpdateLastAdInfo(const std::string& text) { last_ad_info->SetText(text); }

void ContentAds::EnableAds() { AdServices::Instance().state = AdServices::STATE_LOADING_CONFIG; }

// Drops the zero only in front of a point: 0.5 gives "0.5" and then ".5", while 0 gives "0" and
// stays whole, and 10.5 is untouched.
std::string ContentStats::Seconds(double seconds) {
  std::string text = UpToTwoDecimals(seconds);
  if (text.starts_with("0.")) text.erase(0, 1);
  return text;
}

// These placeholders stay until OnUpdate finds both the configuration and the services ready. The
// captions are repeated there, so a changed one must be changed in both places.
void ContentStats::OnStart() {
  const std::pair<Ref<Text>, const char*> captions[] = {
      {text_forced_ads_timeout, "Forced Ads Timeout: "},
      {text_forced_ads_branch_end_timeout, "Forced Ads Branch End Timeout: "},
      {text_interstitial_show_counter, "Interstitials Shown: "},
      {text_interstitial_video_show_counter, "Interstitial Videos Shown: "},
      {text_rewarded_show_counter, "Rewarded Videos Shown: "},
      {text_total_ads_shown_counter, "Total Ads Shown: "}};
  for (const auto& [text, caption] : captions) text->SetText(std::string(caption) + "AdServices Not Initialized");
}

void ContentStats::OnEnable() { scroll_rect->SetNormalizedX(0); }

void ContentStats::OnUpdate() {
  const AdServices& ads = AdServices::Instance();
  if (AppConfig::Instance().state != AppConfig::STATE_LOADED || ads.state != AdServices::STATE_ENABLED) return;
  const auto timer = [](const char* caption, double seconds) {
    // Zero or less means the wait is over. A remaining 0.004 is still above zero and shows as "0".
    return std::string(caption) + (seconds > 0 ? Seconds(seconds) : "Ready To Show");
  };
  text_forced_ads_timeout->SetText(timer("Forced Ads Timeout: ", ads.ForcedAdsTimeout()));
  text_forced_ads_branch_end_timeout->SetText(timer("Forced Ads Branch End Timeout: ", ads.ForcedBranchEndTimeout()));
  text_interstitial_show_counter->SetText("Interstitials Shown: " + std::to_string(ads.interstitials_shown));
  text_interstitial_video_show_counter->SetText("Interstitial Videos Shown: " +
                                                std::to_string(ads.interstitial_videos_shown));
  text_rewarded_show_counter->SetText("Rewarded Videos Shown: " + std::to_string(ads.rewarded_videos_shown));
  text_total_ads_shown_counter->SetText("Total Ads Shown: " + std::to_string(ads.total_shown));
}

}  // namespace Quobblix::Utils::Debug::Console
