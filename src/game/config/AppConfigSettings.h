/*
 * Holds the settings as plain data: small records for ad priorities and A/B tests, then one wide,
 * flat record that contains them. There are no methods, so nothing here checks a range, a unit or
 * an address; that falls to the code that reads the fields. RECORD_FIELDS passes the member names
 * to the reflection layer, and because they double as document keys, renaming a member changes
 * what is read. The initializers give the values of a record before anything fills it; strings and
 * lists without one start empty, and optionals start as none.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace Quobblix {

// The type is free text, not an enum, so an unfamiliar value is stored as it comes and the reader
// has to deal with it.
struct AppConfigAdPriorities {
  std::string type;
  int campaign_id = 0;
  std::string campaign_title;
  int campaign_priority = 0;
  // A vector, so order and duplicates are kept: 3, 1, 3 stays three entries. The numbers are not
  // looked up or checked here.
  std::vector<int> ad_networks;
  RECORD_FIELDS(type, campaign_id, campaign_title, campaign_priority, ad_networks)
};

// The parameters stay one string. Whatever structure the text has is left to the code that uses
// the variant.
struct AppConfigABTestVariant {
  int variant_id = 0;
  std::string parameters;
  RECORD_FIELDS(variant_id, parameters)
};

// The percentage is a fraction despite its name: 0.25 means a quarter of installs, and 25 would be
// out of range. Nothing in this record enforces that.
struct AppConfigABTest {
  int test_id = 0;
  // The share of installs, from 0 to 1.
  double percentage = 0;
  // "ALL", or codes such as "US;FR". None leaves it to the rule for all tests.
  std::optional<std::string> enabled_countries;
  // May be empty, so check before picking a variant by index or dividing by the size.
  std::vector<AppConfigABTestVariant> variants;
  RECORD_FIELDS(test_id, percentage, enabled_countries, variants)
};

// The countries here are the fallback for tests that name none. With "US;FR" here, a test whose
// own enabled_countries is none follows "US;FR"; with none in both places, the test runs
// everywhere. None is therefore not the same as an empty string.
struct AppConfigABTests {
  // None means everywhere.
  std::optional<std::string> enabled_countries;
  std::vector<AppConfigABTest> tests;
  RECORD_FIELDS(enabled_countries, tests)
};

// The "settings" of the configuration document; each field is named as its key.
struct AppConfigSettings {
  std::vector<AppConfigAdPriorities> ad_priorities;
  // Held by value, so it exists even when there are no tests; an empty tests list is how that
  // shows.
  AppConfigABTests ab_tests;

  // The house ad network.
  bool quob_ads_debug_enabled = false;
  // The timeouts and limits in this group are whole numbers whose names give no unit. Confirm the
  // unit where a value is used before changing one.
  int quob_ads_cache_idle_timeout = 0;
  int quob_ads_cache_failed_timeout = 0;
  int quob_ads_cache_handle_timeout = 0;
  int quob_ads_connection_speed_limit = 0;
  int quob_ads_connection_timeout = 0;
  std::string quob_ads_speed_test_packet_url;
  int quob_ads_speed_test_packet_size = 0;
  std::string quob_ads_vast_url;
  // Static, video and panel ads have separate limits here and separate auto-cache switches below,
  // so a change for one kind leaves the other two alone.
  int quob_ads_cache_static_limit = 0;
  int quob_ads_cache_video_limit = 0;
  int quob_ads_cache_panel_limit = 0;
  bool quob_ads_auto_cache_static_enabled = false;
  bool quob_ads_auto_cache_video_enabled = false;
  bool quob_ads_auto_cache_panel_enabled = false;
  std::string quob_ads_install_tracking_url;
  bool quob_ads_closable_video_enabled = false;
  int quob_ads_video_interstitial_duration = 0;
  // The capping switches are separate from the capping limits further down. Both start at
  // "nothing", false and 0, so a switch turned on alone leaves its limit at 0.
  bool quob_ads_capping_campaign_capping_enabled = false;
  bool quob_ads_capping_creative_capping_enabled = false;
  bool quob_ads_capping_game_capping_enabled = false;
  // This name has no "capping_" after the prefix, unlike its creative and game counterparts. The
  // name is the key, so evening them out would stop it matching the document.
  bool quob_ads_campaigns_in_a_row_capping_enabled = false;
  bool quob_ads_capping_creative_in_a_row_capping_enabled = false;
  bool quob_ads_capping_game_in_a_row_capping_enabled = false;
  bool quob_ads_capping_max_campaigns_per_session_capping_enabled = false;
  bool quob_ads_capping_max_creatives_per_session_capping_enabled = false;
  bool quob_ads_capping_max_game_per_session_capping_enabled = false;
  bool quob_ads_capping_campaigns_capped_by_ad_type = false;
  bool quob_ads_capping_creatives_capped_by_ad_type = false;
  // Named without "capped", unlike the two fields above; keep it so, since the key has the same
  // form.
  bool quob_ads_capping_games_by_ad_type = false;
  int quob_ads_capping_limit_campaigns_in_a_row = 0;
  int quob_ads_capping_limit_creatives_in_a_row = 0;
  // The key says "in_row" where its two neighbours say "in_a_row", so a search for the longer form
  // misses this one.
  int quob_ads_capping_limit_games_in_row = 0;
  // These three are limits by campaign, creative and game, apart from the "in a row" limits above;
  // changing one set does not affect the other.
  int quob_ads_capping_by_campaign_limit = 0;
  int quob_ads_capping_by_creative_limit = 0;
  int quob_ads_capping_by_game_limit = 0;
  std::string quob_ads_shared_data_suite_name;
  bool quob_ads_singular_enabled = false;

  // Which ads are shown, and how often.
  bool ads_enabled = false;
  // The sense is reversed from ads_enabled: true turns something off. At the defaults ads_enabled
  // is false and this is false too, so the two do not mirror each other.
  bool disable_external_ads = false;
  // First and next delays are separate fields, for ads and for banners alike, so a change to the
  // pace usually touches a pair.
  int first_ad_delay = 0;
  int first_banner_delay = 0;
  int forced_video_ad_interval = 0;
  int next_ad_delay = 0;
  int next_banner_delay = 0;
  bool override_privacy_comp = false;
  bool override_data_settings = false;
  bool override_age_settings = false;
  bool rewarded_ads_enabled = false;
  bool interstitial_ads_enabled = false;
  // The spelling with one "p" is part of the key and has to stay.
  bool super_awesome_skipable_ads = false;
  // One of the few numbers here that does not start at 0: a record nobody has filled gives 10. It
  // is a float, so fractions are kept.
  float ad_reward_time = 10;

  // Tracking.
  bool ad_tracker_enabled = false;
  std::string ad_tracker_link;
  bool branch_tracker_enabled = false;
  bool players_tracker_enabled = false;
  bool promo_tracker_enabled = false;
  bool stats_tracker_enabled = false;
  bool tracker_enabled = false;
  std::string tracker_link;
  std::string ga_id;
  // Starts at 1, while vandrel_init_amount below starts at 0, so the two amounts differ in a
  // record that was never filled. Both are doubles and can hold fractions.
  double ga_track_amount = 1;
  std::string global_ga_id;
  bool ad_requests_tracker_enabled = false;
  bool vandrel_enabled = false;
  std::string vandrel_url;
  int vandrel_max_events = 0;
  double vandrel_init_amount = 0;
  // Kept as a bare int. No enum here limits it, so the reader must handle numbers it does not
  // know.
  int sk_ad_network_controller_type = 0;
  int sk_ad_network_controller_measurement_period = 0;

  // Keys of the outside services.
  std::string adjust_app_token;
  bool chartboost_restrict_data_collection = false;
  std::string kidoz_app_token;
  bool kidoz_enabled = false;
  // An int, unlike the tokens and keys around it, so leading zeros are not kept: 007 would be held
  // as 7.
  int kidoz_publisher_id = 0;
  std::string app_key;
  std::string flurry_app_key;
  std::string flurry_id;
  std::string singular_api_key;
  std::string singular_api_secret;
  std::string soomla_app_key;
  std::string fb_app_id;
  std::string iron_source_analytics_app_key;
  std::string mintegral_api_key;
  std::string mintegral_interstitial_placement_id;
  std::string mintegral_rewarded_placement_id;

  // The game itself.
  int branch_lock_with_video_ad_timeout = 0;
  int branch_video_ad_count = 0;
  std::string gift_box_item_frequent;
  std::string gift_box_item_infrequent;
  std::string gift_box_item_special;
  std::string gift_box_item_very_rare;
  bool more_apps_enabled = false;
  int ownership = 0;
  std::string privacy_policy_link;
  int rate_dialog_interval = 0;
  int rewarded_video_reward = 0;
  bool show_privacy_policy = false;
  // An int although show_privacy_policy beside it is a bool, so a value such as 3 is kept and not
  // reduced to true.
  int show_rate_us = 0;
  // Age and gender are text. Comparing ages as strings goes wrong, since "9" sorts after "13";
  // convert first.
  std::string target_age;
  std::string target_gender;
  int unlock_all_video_ad_count = 0;
  std::string push_notifications;
  // Text as well, so "1.10" sorts before "1.9"; compare versions part by part.
  std::string app_version_live;
  std::string update_image_live;
  // Starts at 5, not 0, so an unfilled record still has a positive cap.
  float unscaled_delta_time_cap = 5;

  // A new setting goes in twice, once as a member and once in this list; a member missing here is
  // unknown to the reflection layer. The order is not that of the declarations: adjust_app_token
  // is third here but declared far down. Compare the two by name, not by position.
  RECORD_FIELDS(ad_priorities, ab_tests, adjust_app_token, quob_ads_debug_enabled, quob_ads_cache_idle_timeout,
                quob_ads_cache_failed_timeout, quob_ads_cache_handle_timeout, quob_ads_connection_speed_limit,
                quob_ads_connection_timeout, quob_ads_speed_test_packet_url, quob_ads_speed_test_packet_size,
                quob_ads_vast_url, quob_ads_cache_static_limit, quob_ads_cache_video_limit, quob_ads_cache_panel_limit,
                quob_ads_auto_cache_static_enabled, quob_ads_auto_cache_video_enabled,
                quob_ads_auto_cache_panel_enabled, quob_ads_install_tracking_url, quob_ads_closable_video_enabled,
                quob_ads_video_interstitial_duration, quob_ads_capping_campaign_capping_enabled,
                quob_ads_capping_creative_capping_enabled, quob_ads_capping_game_capping_enabled,
                quob_ads_campaigns_in_a_row_capping_enabled, quob_ads_capping_creative_in_a_row_capping_enabled,
                quob_ads_capping_game_in_a_row_capping_enabled,
                quob_ads_capping_max_campaigns_per_session_capping_enabled,
                quob_ads_capping_max_creatives_per_session_capping_enabled,
                quob_ads_capping_max_game_per_session_capping_enabled, quob_ads_capping_campaigns_capped_by_ad_type,
                quob_ads_capping_creatives_capped_by_ad_type, quob_ads_capping_games_by_ad_type,
                quob_ads_capping_limit_campaigns_in_a_row, quob_ads_capping_limit_creatives_in_a_row,
                quob_ads_capping_limit_games_in_row, quob_ads_capping_by_campaign_limit,
                quob_ads_capping_by_creative_limit, quob_ads_capping_by_game_limit, quob_ads_shared_data_suite_name,
                quob_ads_singular_enabled, ads_enabled, ad_tracker_enabled, ad_tracker_link,
                branch_lock_with_video_ad_timeout, branch_tracker_enabled, branch_video_ad_count,
                chartboost_restrict_data_collection, disable_external_ads, first_ad_delay, first_banner_delay,
                forced_video_ad_interval, gift_box_item_frequent, gift_box_item_infrequent, gift_box_item_special,
                gift_box_item_very_rare, kidoz_app_token, kidoz_enabled, kidoz_publisher_id, more_apps_enabled,
                next_ad_delay, next_banner_delay, ownership, players_tracker_enabled, privacy_policy_link,
                promo_tracker_enabled, rate_dialog_interval, rewarded_video_reward, show_privacy_policy, show_rate_us,
                stats_tracker_enabled, target_age, target_gender, tracker_enabled, tracker_link,
                unlock_all_video_ad_count, app_key, flurry_app_key, flurry_id, ga_id, ga_track_amount, global_ga_id,
                push_notifications, override_privacy_comp, override_data_settings, override_age_settings,
                rewarded_ads_enabled, interstitial_ads_enabled, ad_requests_tracker_enabled, singular_api_key,
                singular_api_secret, soomla_app_key, vandrel_enabled, vandrel_url, vandrel_max_events,
                super_awesome_skipable_ads, vandrel_init_amount, fb_app_id, app_version_live, update_image_live,
                ad_reward_time, sk_ad_network_controller_type, sk_ad_network_controller_measurement_period,
                unscaled_delta_time_cap, iron_source_analytics_app_key, mintegral_api_key,
                mintegral_interstitial_placement_id, mintegral_rewarded_placement_id)
};

}  // namespace Quobblix
