/*
 * Fetches the configuration, takes it over into the shared instance and starts the services that
 * depend on it. Init builds one url per configured server and sends the first request; Update,
 * called repeatedly, then drives everything through state. A failed server leads to the next one,
 * then to the local copies, and if those fail too, to a new round after a delay. InitData is the
 * one way in for every source, and the state stays at loading after it until SetLoaded is called.
 */
#include "game/config/AppConfig.h"

#include <fmt/format.h>

#include <regex>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/json/JsonConvert.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/network/Http.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/analytics/VandrelWrapper.h"
#include "game/analytics/wrappers/IronSourceAnalyticsWrapper.h"
#include "game/analytics/wrappers/SingularWrapper.h"
#include "game/analytics/wrappers/SoomlaWrapper.h"
#include "game/bridges/PlatformUtils.h"
#include "game/bridges/SystemUtils.h"
#include "game/bridges/TimeUtils.h"
#include "game/config/GameSettings.h"
#include "game/storage/FileWrapper.h"

namespace Quobblix {
namespace {

// In seconds, for each server separately: with two silent servers the local copy is tried after
// about 60.
constexpr double CONFIG_LOAD_TIMEOUT = 30;
constexpr double RETRY_DELAY = 30;

constexpr const char* CONFIG_FILE_NAME_JSON = "app_config.json";
constexpr const char* CONFIG_FILE_NAME_XML = "app_config.xml";
constexpr const char* CONFIG_FILE_NAME_ANDROID = "app_config.android";
constexpr const char* UDP_STORE_FILE = "udp_store.json";

// The closing dot keeps a longer name that merely begins the same way, such as com.quobblixtwo,
// from matching.
constexpr std::string_view BUNDLE_ID_QUOBBLIX = "com.quobblix.";
constexpr std::string_view BUNDLE_ID_BRAMBLEWOOD = "com.bramblewood.";
constexpr std::string_view BUNDLE_ID_ORRERY = "com.orrery.";
constexpr std::string_view BUNDLE_ID_CANDLENUT = "com.candlenut.";

constexpr std::pair<std::string_view, AppConfig::Account> ACCOUNTS[] = {
    {BUNDLE_ID_QUOBBLIX, AppConfig::ACCOUNT_QUOBBLIX},
    {BUNDLE_ID_BRAMBLEWOOD, AppConfig::ACCOUNT_BRAMBLEWOOD},
    {BUNDLE_ID_ORRERY, AppConfig::ACCOUNT_ORRERY},
    {BUNDLE_ID_CANDLENUT, AppConfig::ACCOUNT_CANDLENUT}};

constexpr std::pair<std::string_view, std::string_view> STORE_PLATFORMS[] = {
    {"Huawei", "huawei"},
    {"UdpSandbox", "udp"},
    {"Tpay", "tpay"},
    {"JioGamesStore", "jiogamesstore"},
    {"OneStore", "onestore"},
    {"QooApp", "qooapp"},
    {"XiaomiStore", "xiaomistore"},
    {"SamsungGalaxyStore", "samsunggalaxystore"},
    {"Htc", "htc"},
    {"Uptodown", "uptodown"},
    {"Apptutti", "apptutti"}};

// Only udpStore is used below.
struct UDPData {
  std::string key;
  std::string udpStore;
  std::string udpClientId;
  std::string CloudProjectId;
  RECORD_FIELDS(key, udpStore, udpClientId, CloudProjectId)
};

AppConfigData ParseDocument(std::string_view text) {
  auto document = FromJsonText<AppConfigData>(text);
  // Both callers read info without testing it, so a document that lacks it is reported as
  // malformed, through the same exception they already catch.
  if (!document.info) throw JsonError("The document has no info");
  return document;
}

// An outside client that fails to start must not keep the configuration from loading.
bool StartService(const std::function<void()>& start) {
  try {
    start();
    return true;
  } catch (const std::exception& error) {
    Log::Warning("A service failed to start: {}", error.what());
    return false;
  }
}

// Empty when the file is missing or cannot be read.
std::string ReadDataFile(const char* name) {
  try {
    const auto files = FileSystem::Current();
    return files->Exists(DataFolder::Path() / name) ? files->Read(DataFolder::Path() / name) : "";
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
    return {};
  }
}

}  // namespace

void AppConfig::Init() {
  AppConfig& self = Instance();
  const std::string bundleId = SystemUtils::GetBundleID();
  self.platform_name = PlatformUtils::GetCurrentPlatformName();
  // A bundle ID that matches no prefix leaves the account at its default.
  for (const auto& [prefix, account] : ACCOUNTS) {
    if (bundleId.starts_with(prefix)) self.account = account;
  }
  // Keeps the dot: "com.quobblix.game.free" gives ".free", the form of the BUNDLE_ID_POSTFIX
  // constants.
  if (const size_t dot = bundleId.rfind('.'); dot != std::string::npos) {
    self.bundle_id_postfix = bundleId.substr(dot);
    Log::Info("Bundle ID postfix: {}", self.bundle_id_postfix);
  }

  // For the bundle ID "com.quobblix.game", platform "huawei" and language "en" this gives
  // "/com.quobblix.game.huawei.json?lang=en".
  std::string path =
      fmt::format("/{}.{}.json?lang={}", bundleId, self.platform_name, SystemUtils::GetSystemLanguageISOCode());
  // An id of "0" counts as none and is left out of the request.
  if (self.production_app_id != "0") path += "&production_app_id=" + self.production_app_id;
  const GameSettings& game = GameSettings::Current();
  self.config_urls.clear();
  for (const std::string& server : {game.primaryConfigServer, game.secondaryConfigServer}) {
    if (!server.empty()) self.config_urls.push_back(server + path);
  }
  self.url_index = 0;
  self.LoadConfig();
}

void AppConfig::Update() {
  AppConfig& self = Instance();
  const double step = TimeUtils::capped_unscaled_delta_time();
  if (self.state == STATE_FAILED) {
    self.retry_timeout -= step;
    if (self.retry_timeout <= 0) self.LoadConfig();
  } else if (self.state == STATE_LOADING) {
    self.load_time += step;
    // The document is already in place and only SetLoaded is awaited. Going on would poll the
    // finished request again.
    if (self.initializing_app_config_data) return;
    if (self.config_loader) {
      self.PollRequest();
    } else {
      self.LoadLocalCopy();
    }
  }
}

void AppConfig::LoadConfig() {
  state = STATE_LOADING;
  // Each attempt starts its own count, so the load time logged later covers the last server tried,
  // not the whole search.
  load_time = 0;
  // With no server there is no request either, and the next Update goes straight to the local
  // copy.
  if (config_urls.empty()) return;
  Log::Info("Loading config: {}", config_urls[url_index]);
  config_loader = Http::Instance().Send(config_urls[url_index]);
}

void AppConfig::PollRequest() {
  const std::string& url = config_urls[url_index];
  if (!config_loader->IsDone()) {
    // A server that cannot be reached is given up at once, without waiting for the timeout.
    if (load_time >= CONFIG_LOAD_TIMEOUT || !Http::Instance().CanReach(url)) FailedToLoad();
  } else if (config_loader->Succeeded() && InitData(config_loader->Text())) {
    // Written only after InitData has accepted the text, so a broken reply never replaces the last
    // good copy on disk.
    WriteConfigToFile(config_loader->Text());
    Log::Info("Config loaded from: {}", url);
    LogConfigInitData(GetURLSubdomain(url));
  } else {
    FailedToLoad();
  }
}

void AppConfig::FailedToLoad() {
  Log::Info("Config failed to load");
  // With two servers, the first failure moves the index from 0 to 1 and the second to 2, past the
  // end. It may stay there while a local copy is taken over, since Update does not poll then;
  // LoadLocalCopy sets it back to 0 if it finds nothing usable.
  if (++url_index < config_urls.size()) {
    LoadConfig();
  } else {
    LoadLocalCopy();
  }
}

void AppConfig::LoadLocalCopy() {
  // A missing file reads as empty text, which InitData turns down, so the shipped copy is next in
  // line.
  if (InitData(ReadDataFile(CONFIG_FILE_NAME_JSON))) {
    Log::Info("Config loaded from: cached");
    LogConfigInitData("cached");
  } else if (InitData(ShippedConfig::Text(CONFIG_FILE_NAME_ANDROID))) {
    Log::Info("Config loaded from: embedded");
    // Replaces whatever country the shipped document names. info is sure to hold a value here, as
    // InitData has just succeeded.
    info->country = "XX";
    using_embeded_config = true;
    LogConfigInitData("embedded");
  } else {
    state = STATE_FAILED;
    // The next round begins again with the first server.
    url_index = 0;
    retry_timeout = RETRY_DELAY;
  }
}

bool AppConfig::InitData(std::string_view text) {
  // Turns down empty text and replies such as an HTML error page before any parsing. The brace
  // must be the very first character, so leading white space is refused too.
  if (initializing_app_config_data || !text.starts_with('{')) return false;
  // Parsed into a local first, so a document that fails halfway leaves the current configuration
  // untouched.
  AppConfigData document;
  try {
    document = ParseDocument(text);
  } catch (const JsonError& error) {
    Log::Warning("AppConfig: Failed to initialize AppConfig with error: {}", error.what());
    return false;
  }

  // Raised before the services start, because SetLoaded, which lowers it, may run before this
  // method returns.
  initializing_app_config_data = true;
  info = std::move(document.info);
  ads = std::move(document.ads);
  settings = std::move(document.settings);
  ad_networks = std::move(document.ad_networks);
  production_app_id = info->production_app_id;

  StartService([] { VandrelWrapper::Init(); });
  StartService([this] { SingularWrapper::Init(settings->singular_api_key, settings->singular_api_secret); });
  StartService([] { IronSourceAnalyticsWrapper::Init(); });
  Log::Info("Config loaded: {}", info->bundle_id);
  Log::Info("App config rewarded_ads_enabled: {}", SystemUtils::BoolText(settings->rewarded_ads_enabled));
  Log::Info("App config interstitial_ads_enabled: {}", SystemUtils::BoolText(settings->interstitial_ads_enabled));
  // The last to start says when the configuration has loaded; if it cannot start, nothing else will say so.
  if (!StartService([] { SoomlaWrapper::Init(); })) SetLoaded();
  return true;
}

void AppConfig::SetLoaded() {
  if (state != STATE_LOADING) return;
  state = STATE_LOADED;
  initializing_app_config_data = false;
}

void AppConfig::WriteConfigToFile(const std::string& text) const {
  FileWrapper::WriteFileAsync(DataFolder::Path() / CONFIG_FILE_NAME_JSON, text);
  FileWrapper::WriteFileAsync(DataFolder::Path() / CONFIG_FILE_NAME_XML, GenerateAppConfigXML(text));
}

// Parses the text afresh instead of reading the instance, so it works without a loaded
// configuration. Text that cannot be parsed gives an empty string.
std::string AppConfig::GenerateAppConfigXML(std::string_view json) {
  try {
    const std::string id = ParseDocument(json).info->production_app_id;
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>)"
                       "<data><settings><production_app_id>{}</production_app_id></settings></data>",
                       Strings::ReplaceAll(Strings::ReplaceAll(id, "&", "&amp;"), "<", "&lt;"));
  } catch (const JsonError& error) {
    Log::Warning("AppConfig: Failed to generate AppConfig with error: {}", error.what());
    return {};
  }
}

// The source is a server's subdomain, "cached" or "embedded". Called after InitData, which is
// where the analytics wrapper is started.
void AppConfig::LogConfigInitData(const std::string& source) const {
  VandrelWrapper::Log({.category = VandrelWrapper::LOG_CATEGORY_APP_CONFIG,
                       .type = VandrelWrapper::LOG_TYPE_CONFIG_LOADED,
                       .message = "source " + source,
                       .value = load_time});
  GoogleAnalytics::TrackEvent("Config Loaded", source);
}

std::string AppConfig::GetURLSubdomain(const std::string& url) {
  std::smatch match;
  // Only lower-case letters and digits count, up to the first dot or slash. A host with a hyphen
  // or a port in its first part, such as my-config, gives "undefined".
  return std::regex_search(url, match, std::regex("//([a-z0-9]+)[./]")) ? match.str(1) : "undefined";
}

void AppConfig::UpdatePlafromNameFromUDP() {
  const std::string text = ReadDataFile(UDP_STORE_FILE);
  if (text.empty()) return;
  try {
    const auto udp_store_data = FromJsonText<UDPData>(text);
    for (const auto& [store, platform] : STORE_PLATFORMS) {
      // The match is exact, including case: "UdpSandbox" gives "udp", while a store not in the
      // table leaves the platform name as it was.
      if (udp_store_data.udpStore == store) platform_name = platform;
    }
  } catch (const JsonError& error) {
    Log::Warning("{} cannot be read: {}", UDP_STORE_FILE, error.what());
  }
}

}  // namespace Quobblix
