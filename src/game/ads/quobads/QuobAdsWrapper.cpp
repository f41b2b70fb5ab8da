/*
 * Runs the house-ad network as one of the core's ad services. Init copies the app configuration
 * into the facade, starts it and subscribes OnEvent to each id in the HANDLINGS table. LoadAd and
 * ShowAd pass the core's requests on to the facade, and the outcome comes back as reports, which
 * OnEvent turns into ad states, the completed flag and tracked events. The two video kinds are
 * treated as one stock: loading either marks both loaded, and showing either empties both. Reports
 * must come in the order opened, completed, closed, because closed hands on the flag set by the
 * other two.
 */
#include "game/ads/quobads/QuobAdsWrapper.h"

#include "engine/base/Log.h"
#include "game/ads/core/AdServices.h"
#include "game/bridges/SDKDebug.h"
#include "game/config/AppConfig.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

using Ads::QuobAds;
using Id = Ads::QuobAdsEvent::eventId;

// Short names for AdData's own type constants, so that the tables below and the comparisons with
// ad.type use the same text.
constexpr std::string_view INTERSTITIAL = AdData::TYPE_INTERSTITIAL;
constexpr std::string_view INTERSTITIAL_VIDEO = AdData::TYPE_INTERSTITIAL_VIDEO;
constexpr std::string_view VIDEO = AdData::TYPE_VIDEO;
constexpr std::string_view PLAYABLE = AdData::TYPE_PLAYABLE;
constexpr std::string_view PANEL = AdData::TYPE_PANEL;

void Say(std::string text) { SDKDebug::Log(SDKDebug::ServiceName::QuobAds, std::move(text)); }

// What the core does for each report: the log's words, and the type of ad it tracks, if any.
struct Handling {
  Id id;
  // Null only for the conversion model, which OnEvent handles before it reads the words. The words
  // of the four full-screen errors end in a colon and a space because OnError appends the payload.
  const char* words;
  // Empty when the report is logged and handled but not tracked.
  std::string_view tracked_event;
  std::string_view ad_type;
};

// This table decides both what is subscribed to and how it is logged and tracked. A new report
// needs a row here, and a case in OnEvent if it should change an ad's state. For example,
// REWARDED_VIDEO_CLICKED has no case there: it logs "video ad clicked" and tracks EVENT_CLICK for
// VIDEO, nothing more.
constexpr Handling HANDLINGS[] = {
    {Id::INTERSTITIAL_LOADED, "interstitial ad loaded", AdService::EVENT_LOADED, INTERSTITIAL},
    {Id::INTERSTITIAL_OPENED, "interstitial ad opened", AdService::EVENT_SHOW, INTERSTITIAL},
    {Id::INTERSTITIAL_CLICKED, "interstitial ad clicked", AdService::EVENT_CLICK, INTERSTITIAL},
    {Id::INTERSTITIAL_CLOSED, "interstitial ad closed", AdService::EVENT_FINISHED, INTERSTITIAL},
    {Id::INTERSTITIAL_NOFILL, "interstitial ad no fill", "", INTERSTITIAL},
    {Id::INTERSTITIAL_ERROR, "interstitial ad error with message: ", "", INTERSTITIAL},
    {Id::INTERSTITIAL_VIDEO_LOADED, "interstitial video ad loaded", AdService::EVENT_LOADED, INTERSTITIAL_VIDEO},
    {Id::INTERSTITIAL_VIDEO_OPENED, "interstitial video ad opened", AdService::EVENT_SHOW, INTERSTITIAL_VIDEO},
    {Id::INTERSTITIAL_VIDEO_CLOSED, "interstitial video ad closed", AdService::EVENT_FINISHED, INTERSTITIAL_VIDEO},
    {Id::INTERSTITIAL_VIDEO_COMPLETED, "interstitial video ad completed", "", INTERSTITIAL_VIDEO},
    {Id::INTERSTITIAL_VIDEO_CLICKED, "interstitial video ad clicked", AdService::EVENT_CLICK, INTERSTITIAL_VIDEO},
    {Id::INTERSTITIAL_VIDEO_NOFILL, "interstitial video ad no fill", "", INTERSTITIAL_VIDEO},
    {Id::INTERSTITIAL_VIDEO_ERROR, "interstitial video ad error with message: ", "", INTERSTITIAL_VIDEO},
    {Id::REWARDED_VIDEO_LOADED, "video ad loaded", AdService::EVENT_LOADED, VIDEO},
    {Id::REWARDED_VIDEO_OPENED, "video ad opened", AdService::EVENT_SHOW, VIDEO},
    {Id::REWARDED_VIDEO_CLOSED, "video ad closed", AdService::EVENT_FINISHED, VIDEO},
    {Id::REWARDED_VIDEO_COMPLETED, "video ad completed", "", VIDEO},
    {Id::REWARDED_VIDEO_CLICKED, "video ad clicked", AdService::EVENT_CLICK, VIDEO},
    {Id::REWARDED_VIDEO_NOFILL, "video ad no fill", "", VIDEO},
    {Id::REWARDED_VIDEO_ERROR, "video ad error with message: ", "", VIDEO},
    {Id::PLAYABLE_LOADED, "playable ad loaded", AdService::EVENT_LOADED, PLAYABLE},
    {Id::PLAYABLE_OPENED, "playable ad opened", AdService::EVENT_SHOW, PLAYABLE},
    {Id::PLAYABLE_CLOSED, "playable ad closed", AdService::EVENT_FINISHED, PLAYABLE},
    {Id::PLAYABLE_COMPLETED, "playable ad completed", "", PLAYABLE},
    {Id::PLAYABLE_CLICKED, "playable ad clicked", AdService::EVENT_CLICK, PLAYABLE},
    {Id::PLAYABLE_NOFILL, "playable ad no fill", "", PLAYABLE},
    {Id::PLAYABLE_ERROR, "playable ad error with message: ", "", PLAYABLE},
    {Id::PANEL_LOADED, "panel ad loaded", AdService::EVENT_LOADED, PANEL},
    {Id::PANEL_SHOW, "panel ad show", AdService::EVENT_SHOW, PANEL},
    {Id::PANEL_CLICK, "panel ad click", AdService::EVENT_CLICK, PANEL},
    {Id::PANEL_NOFILL, "panel ad no fill", "", PANEL},
    {Id::PANEL_ERROR, "panel ad error", "", PANEL},
    {Id::CONVERSION_MODEL_UPDATE, nullptr, "", ""},
};

// These errors end a show through OnError. PANEL_ERROR is not among them: it takes the ordinary
// path in OnEvent, where it is only logged, without its payload.
bool IsError(Id id) {
  return id == Id::INTERSTITIAL_ERROR || id == Id::INTERSTITIAL_VIDEO_ERROR || id == Id::REWARDED_VIDEO_ERROR ||
         id == Id::PLAYABLE_ERROR;
}

}  // namespace

REGISTER(QuobAdsWrapper)

QuobAdsWrapper::~QuobAdsWrapper() { consoleLook.Stop(); }

// The event lives in a singleton and not in the wrapper, so listeners can subscribe without having
// a wrapper object.
Event<std::optional<ConversionModel>>& QuobAdsWrapper::ConversionModelUpdatedEvent() {
  struct Holder : Singleton<Holder> {
    Event<std::optional<ConversionModel>> event;
  };
  return Holder::Instance().event;
}

// Looks the facade up afresh on each call and throws when there is none, so callers need no null
// check. LoadAd and ShowAd catch the exception and answer false; Init and HidePanelAd let it
// through to their caller.
QuobAds& QuobAdsWrapper::Facade() {
  const Ref<QuobAds> facade = QuobAds::Current();
  if (!facade) throw std::runtime_error("QuobAds: the facade is missing from the services' object");
  return *facade;
}

// The order matters: the native bridge comes first, then the settings, then ads.Init, which thus
// starts with the whole configuration in place. The state becomes enabled in the last line, so an
// exception on the way leaves it as it was.
void QuobAdsWrapper::Init() {
  SDKDebug::InitDebugService(SDKDebug::ServiceName::QuobAds);
  QuobAds& ads = Facade();
  ads.InitNativeBridge();
  // The app configuration must already hold its settings here; there is no fallback to defaults.
  const AppConfigSettings& s = AppConfig::Instance().settings.value();
  // Either source is enough: a service in test mode gets debug output even if the configuration
  // has it off.
  ads.SetDebugMode(SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::QuobAds) || s.quob_ads_debug_enabled);
  ads.SetCacheIdleTimeout(s.quob_ads_cache_idle_timeout);
  ads.SetCacheFailedTimeout(s.quob_ads_cache_failed_timeout);
  ads.SetCacheHandleTimeout(s.quob_ads_cache_handle_timeout);
  ads.SetConnectionSpeedLimit(s.quob_ads_connection_speed_limit);
  ads.SetConnectionTimeout(s.quob_ads_connection_timeout);
  ads.SetSpeedTestPacketUrl(s.quob_ads_speed_test_packet_url);
  ads.SetSpeedTestPacketSize(s.quob_ads_speed_test_packet_size);
  ads.SetVastUrl(s.quob_ads_vast_url);
  ads.SetCacheStaticLimit(s.quob_ads_cache_static_limit);
  ads.SetCacheVideoLimit(s.quob_ads_cache_video_limit);
  ads.SetCachePanelLimit(s.quob_ads_cache_panel_limit);
  ads.SetAutoCacheStaticState(s.quob_ads_auto_cache_static_enabled);
  ads.SetAutoCacheVideoState(s.quob_ads_auto_cache_video_enabled);
  ads.SetAutoCachePanelState(s.quob_ads_auto_cache_panel_enabled);
  ads.SetInstallTrackingUrl(s.quob_ads_install_tracking_url);
  ads.SetCloseableVideo(s.quob_ads_closable_video_enabled);
  // A setter like its neighbours, despite the name.
  ads.InterstitialVideoDuration(s.quob_ads_video_interstitial_duration);
  ads.SetSingularEnabled(s.quob_ads_singular_enabled);
  // Capping is given for campaigns, creatives and games in turn: first the switches, then the
  // values by ad type, then the limits. A new capping rule may need both its switch and its limit
  // passed on.
  ads.SetCampaignCappingState(s.quob_ads_capping_campaign_capping_enabled);
  ads.SetCreativeCappingState(s.quob_ads_capping_creative_capping_enabled);
  ads.SetGameCappingState(s.quob_ads_capping_game_capping_enabled);
  ads.SetCampaignInRowCappingState(s.quob_ads_campaigns_in_a_row_capping_enabled);
  ads.SetCreativeInRowCappingState(s.quob_ads_capping_creative_in_a_row_capping_enabled);
  ads.SetGameInRowCappingState(s.quob_ads_capping_game_in_a_row_capping_enabled);
  ads.SetCampaignMaxLoadsCappingState(s.quob_ads_capping_max_campaigns_per_session_capping_enabled);
  ads.SetCreativeMaxLoadsCappingState(s.quob_ads_capping_max_creatives_per_session_capping_enabled);
  ads.SetGameMaxLoadsCappingState(s.quob_ads_capping_max_game_per_session_capping_enabled);
  ads.SetCampaignsCappedByAdType(s.quob_ads_capping_campaigns_capped_by_ad_type);
  ads.SetCreativeCappedByAdType(s.quob_ads_capping_creatives_capped_by_ad_type);
  ads.SetGamesCappedByAdType(s.quob_ads_capping_games_by_ad_type);
  ads.SetCampaignsInRowLimit(s.quob_ads_capping_limit_campaigns_in_a_row);
  ads.SetCreativeInRowLimit(s.quob_ads_capping_limit_creatives_in_a_row);
  ads.SetGameInRowLimit(s.quob_ads_capping_limit_games_in_row);
  ads.SetCappingPerCampaign(s.quob_ads_capping_by_campaign_limit);
  ads.SetCappingPerCreative(s.quob_ads_capping_by_creative_limit);
  ads.SetCappingPerGame(s.quob_ads_capping_by_game_limit);
  // The name is a fixed, non-empty constant in the header, so this step runs; emptying the
  // constant would skip it.
  if (!shared_data_name.empty()) ads.initSharedData(shared_data_name);
  ads.Init();
  Subscribe(ads);
  // Sent only in the session of the first run, after the tracking URL has been set and the facade
  // initialized.
  if (SavedData::CurrentSession().first_run) ads.TrackInstall();
  Say("QuobAds: Initialization sucessful");
  // The handle is kept so that the destructor can stop the search if it is still waiting for a
  // console.
  consoleLook = AdServices::Instance().StartRoutine(AddConsoleTab(CONSOLE_TAB_ATTEMPTS));
  state = STATE_ENABLED;
}

// One handler serves all ids, and OnEvent tells them apart by event.id. Since the loop walks
// HANDLINGS, no id is subscribed to without having a row there.
void QuobAdsWrapper::Subscribe(QuobAds& facade) {
  for (const Handling& handling : HANDLINGS) {
    facade.On(handling.id).Add(&facade, [this](Ads::QuobAdsEvent event) { OnEvent(event); });
  }
}

// Looks for the console up to the given number of times, a second apart. With CONSOLE_TAB_ATTEMPTS
// at 5, the looks fall at about 0, 1, 2, 3 and 4 seconds; after that the routine ends without a
// tab. Zero attempts end it at once.
Routine QuobAdsWrapper::AddConsoleTab(int attempts) {
  for (; attempts > 0; --attempts) {
    if (IDebugConsoleTabs* console = FindConsole()) {
      // Removed first, so that a tab left from an earlier Init is not doubled.
      console->RemoveTab("QuobAds");
      console->AddTab("QuobAds", CONSOLE_TAB_TEMPLATE);
      co_return;
    }
    co_await RealSeconds(1);
  }
}

// Starts a load only for an empty ad, so a load under way or an ad in stock is not requested
// twice. The preferences are not used. True means that the request was passed on, not that an ad
// is there: that is told by a later loaded or no-fill report.
bool QuobAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
  if (ad.state != AdData::STATE_EMPTY) return false;
  // Pairs each ad type with its log line and the facade method to call. A type without a row gets
  // false.
  static constexpr std::tuple<std::string_view, const char*, void (QuobAds::*)()> LOADS[] = {
      {INTERSTITIAL, "QuobAds: Load interstitial ad", &QuobAds::LoadInterstitial},
      {INTERSTITIAL_VIDEO, "QuobAds: Load interstitial video ad", &QuobAds::LoadInterstitialVideo},
      {VIDEO, "QuobAds: Load video ad", &QuobAds::LoadRewardedVideo},
      {PLAYABLE, "QuobAds: Load playable ad", &QuobAds::LoadPlayable},
      {PANEL, "QuobAds: Load panel ad", &QuobAds::LoadPanel}};
  try {
    for (const auto& [type, words, load] : LOADS) {
      if (ad.type != type) continue;
      Say(words);
      // Marked before the call, so that a report raised from inside it comes after this mark and
      // is not overwritten.
      ad.SetStartedLoading();
      (Facade().*load)();
      return true;
    }
    return false;
  } catch (const std::exception& error) {
    Log::Warning("QuobAds LoadAd exception: {}", error.what());
    return false;
  }
}

bool QuobAdsWrapper::ShowAd(AdData& ad) {
  AdService::ShowAd(ad);
  try {
    QuobAds& ads = Facade();
    if (ad.type == INTERSTITIAL) {
      Say("QuobAds: Show interstitial ad");
      // Emptied, and the state set, before the library is called, so reports raised during the
      // call find the show already recorded.
      ad.SetEmpty();
      state = STATE_SHOWING_AD;
      ads.ShowInterstitial();
      return true;
    }
    if (ad.type == INTERSTITIAL_VIDEO || ad.type == VIDEO) {
      Say(ad.type == VIDEO ? "QuobAds: Show video ad" : "QuobAds: Show interstitial video ad");
      // Both kinds are emptied whichever is shown, the counterpart of OnEvent marking both loaded.
      // Leaving one out would keep offering an ad from stock already used.
      SetAdEmpty({}, VIDEO);
      SetAdEmpty({}, INTERSTITIAL_VIDEO);
      state = STATE_SHOWING_AD;
      ad.type == VIDEO ? ads.ShowRewardedVideo() : ads.ShowInterstitialVideo();
      return true;
    }
    if (ad.type == PLAYABLE) {
      Say("QuobAds: Show playable ad");
      SetAdEmpty({}, PLAYABLE);
      state = STATE_SHOWING_AD;
      ads.ShowPlayable();
      return true;
    }
    if (ad.type == PANEL) {
      Say("QuobAds: Show panel ad");
      ads.ShowPanel(true);
    }
    return false;
  } catch (const std::exception& error) {
    Log::Warning("QuobAds ShowAd exception: {}", error.what());
    return false;
  }
}

void QuobAdsWrapper::HidePanelAd(bool show_animation) {
  Say("QuobAds: Hide panel ad");
  Facade().HidePanel(show_animation);
}

// Handles a report in three steps: log it, adjust the ad state or the completed flag, then track
// it if its row names an event. The conversion model and the errors leave early.
void QuobAdsWrapper::OnEvent(const Ads::QuobAdsEvent& event) {
  if (event.id == Id::CONVERSION_MODEL_UPDATE) {
    Say("QuobAds: Conversion model updated");
    auto& updated = ConversionModelUpdatedEvent();
    // The model is fetched from the facade only if someone is listening.
    if (updated.HasListeners()) updated.Raise(Facade().GetConversionModel());
    return;
  }
  // The result is used without an end check, which holds because Subscribe takes its ids from this
  // same table.
  const Handling& handling = *std::ranges::find(HANDLINGS, event.id, &Handling::id);
  const std::string type(handling.ad_type);
  if (IsError(event.id)) return OnError(handling.words, event.data);
  Say(std::string("QuobAds: Event ") + handling.words);
  switch (event.id) {
    case Id::INTERSTITIAL_LOADED:
    case Id::PLAYABLE_LOADED:
    case Id::PANEL_LOADED: SetAdLoaded({}, type); break;
    case Id::INTERSTITIAL_VIDEO_LOADED:
    case Id::REWARDED_VIDEO_LOADED:
      // One loaded report fills both video kinds, but the tracking at the end counts it once,
      // under the kind that reported it.
      SetAdLoaded({}, VIDEO);
      SetAdLoaded({}, INTERSTITIAL_VIDEO);
      break;
    case Id::INTERSTITIAL_OPENED:
      AdStarted();
      // Interstitials send no completed report, so opening one already counts as a full view and
      // closing it gives AdCompleted(true).
      completed = true;
      break;
    case Id::INTERSTITIAL_VIDEO_OPENED:
    case Id::REWARDED_VIDEO_OPENED:
    case Id::PLAYABLE_OPENED:
      AdStarted();
      // Videos and playables must earn it. Opened then closed gives AdCompleted(false); opened,
      // completed, closed gives AdCompleted(true). The reset also clears a true left by the ad
      // before.
      completed = false;
      break;
    case Id::INTERSTITIAL_CLOSED:
    case Id::INTERSTITIAL_VIDEO_CLOSED:
    case Id::REWARDED_VIDEO_CLOSED:
    case Id::PLAYABLE_CLOSED: AdCompleted(completed); break;
    case Id::INTERSTITIAL_VIDEO_COMPLETED:
    case Id::REWARDED_VIDEO_COMPLETED:
    case Id::PLAYABLE_COMPLETED: completed = true; break;
    case Id::INTERSTITIAL_NOFILL:
    case Id::INTERSTITIAL_VIDEO_NOFILL:
    case Id::REWARDED_VIDEO_NOFILL:
    case Id::PLAYABLE_NOFILL:
    // No fill empties only the kind that reported it, unlike loaded, which touches both video
    // kinds.
    case Id::PANEL_NOFILL: SetAdEmpty({}, type); break;
    default: break;
  }
  if (!handling.tracked_event.empty()) TrackEvent(handling.tracked_event, location_showing, type);
}

void QuobAdsWrapper::OnError(const std::string& words, const std::string& payload) {
  // The payload is searched as plain text: one containing TIMEOUT_ERROR is only logged, while any
  // other, even an empty one, ends the show as not completed.
  Say("QuobAds: Event " + words + payload);
  // A time-out is left to the show lock.
  if (payload.find("TIMEOUT_ERROR") == std::string::npos) AdCompleted(false);
}

}  // namespace Quobblix
