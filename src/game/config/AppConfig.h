#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Singleton.h"
#include "game/config/AppConfigData.h"

class HttpRequest;

namespace Quobblix {

// The remote configuration: from the primary server, else the secondary, else the last download, else the copy
// that ships with the game. Readers wait for IsLoaded.
class AppConfig : public Singleton<AppConfig> {
 public:
  enum State { STATE_LOADING, STATE_LOADED, STATE_FAILED, STATE_DISABLED };
  enum Account { ACCOUNT_QUOBBLIX, ACCOUNT_BRAMBLEWOOD, ACCOUNT_ORRERY, ACCOUNT_CANDLENUT };

  static constexpr std::string_view PACKAGE_VERSION = "2021-02-25";
  static constexpr std::string_view BUNDLE_ID_POSTFIX_FREE = ".free";
  static constexpr std::string_view BUNDLE_ID_POSTFIX_FULL = ".full";

  static void Init();
  static void Update();
  static bool IsLoaded() { return Instance().state == STATE_LOADED; }

  // Takes a document over and starts the services that it configures. False, with nothing changed, for a text that
  // is no document, or while another is being taken over.
  bool InitData(std::string_view text);
  // Ends the take-over. Only the ad-quality start-up calls it.
  void SetLoaded();
  // For builds of the distribution portal, whose store file names the store.
  void UpdatePlafromNameFromUDP();

  static std::string GenerateAppConfigXML(std::string_view json);
  // "https://config2.example.org/x" gives "config2".
  static std::string GetURLSubdomain(const std::string& url);

  State state = STATE_LOADING;
  // None until a document has been taken over.
  std::optional<AppConfigInfo> info;
  std::optional<AppConfigSettings> settings;
  std::vector<AppConfigLocation> ads;
  std::vector<AppConfigAdNetwork> ad_networks;
  bool using_embeded_config = false;

  std::string platform_name;
  std::string production_app_id = "1416";
  std::string bundle_id_postfix{BUNDLE_ID_POSTFIX_FREE};
  Account account = ACCOUNT_QUOBBLIX;

 private:
  void LoadConfig();
  void PollRequest();
  void FailedToLoad();
  void LoadLocalCopy();
  void WriteConfigToFile(const std::string& text) const;
  void LogConfigInitData(const std::string& source) const;

  std::vector<std::string> config_urls;
  size_t url_index = 0;
  // None when no server is set.
  std::shared_ptr<const HttpRequest> config_loader;
  double load_time = 0;
  double retry_timeout = 0;
  bool initializing_app_config_data = false;
};

}  // namespace Quobblix
