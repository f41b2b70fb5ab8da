/*
 * Models the configuration document as nested records, from AppConfigData at the top down to
 * single ads and network settings. They are plain data: RECORD_FIELDS lists the members for
 * conversion, and ShippedConfig::Check fills an AppConfigData from JSON that way. An optional
 * member keeps "absent" apart from "present but default". The standard headers and RECORD_FIELDS
 * arrive through AppConfigSettings.h, so that include is needed for more than the settings type.
 */
#pragma once

#include "game/config/AppConfigSettings.h"

namespace Quobblix {

struct AppConfigInfo {
  std::string bundle_id;
  std::string title;
  // Both forms of the update time are kept as text; nothing here parses or compares them.
  std::string updated;
  std::string updated_readable;
  std::string production_app_id;
  std::string app_version;
  std::string platform;
  std::string country;
  RECORD_FIELDS(bundle_id, title, updated, updated_readable, production_app_id, app_version, platform, country)
};

struct AppConfigAd {
  int campaign_id = 0;
  int ad_id = 0;
  int ad_network_id = 0;
  int fill_rate = 0;
  int priority = 0;
  bool enabled = false;
  std::string key;
  std::string key_no_comp;
  std::string type;
  RECORD_FIELDS(campaign_id, ad_id, ad_network_id, fill_rate, priority, enabled, key, key_no_comp, type)
};

struct AppConfigLocation {
  std::string keyword;
  int location_id = 0;
  // Held by value, so copying a location copies its ads too. An empty list is valid.
  std::vector<AppConfigAd> ad;
  RECORD_FIELDS(keyword, location_id, ad)
};

struct AppConfigAdNetworkSettings {
  // A constant, so it is not among the RECORD_FIELDS. Being -1, it leaves 0 free as a separate
  // value: an attempts field of 0 is not "no limit".
  static constexpr int NO_LIMIT = -1;

  bool enabled = false;
  std::string key1;
  std::string key2;
  std::string key3;
  // For players over the kids-protection age.
  std::string key1_no_comp;
  std::string key2_no_comp;
  std::string key3_no_comp;
  // An int, not a bool, so values other than 0 and 1 survive loading.
  int test_mode = 0;
  bool allow_no_comp = false;
  int max_interstitial_attempts = NO_LIMIT;
  int max_interstitial_video_attempts = NO_LIMIT;
  int max_rewarded_video_attempts = NO_LIMIT;
  int max_panel_attempts = NO_LIMIT;
  int max_banner_attempts = NO_LIMIT;
  RECORD_FIELDS(enabled, key1, key2, key3, key1_no_comp, key2_no_comp, key3_no_comp, test_mode, allow_no_comp,
                max_interstitial_attempts, max_interstitial_video_attempts, max_rewarded_video_attempts,
                max_panel_attempts, max_banner_attempts)
};

struct AppConfigAdNetwork {
  int ad_network_id = 0;
  std::string keyword;
  std::string title;
  // None differs from a settings record left at its defaults, which is present but has enabled
  // false. Test it before reading through it.
  std::optional<AppConfigAdNetworkSettings> settings;
  RECORD_FIELDS(ad_network_id, keyword, title, settings)
};

// The configuration document, as the servers send it.
struct AppConfigData {
  // Optional so that a document without it can be told from one with blank fields;
  // ShippedConfig::Check refuses a document where this is none.
  std::optional<AppConfigInfo> info;
  std::vector<AppConfigLocation> ads;
  std::vector<AppConfigAdNetwork> ad_networks;
  AppConfigSettings settings;
  RECORD_FIELDS(info, ads, ad_networks, settings)
};

}  // namespace Quobblix
