#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/network/Http.h"

namespace Playtest {

// The testers' snapshot service, played inside the game's process: the login, the list, an upload, a download and a
// deletion answer as the service would, and the archives are kept as NAME.zip in a folder that outlives the game's
// runs. No connection is opened; every other address fails, as on a device without a network.
class SnapshotService : public HttpTransport {
 public:
  // Under a name that no real host can have.
  static constexpr std::string_view ADDRESS = "https://snapshots.invalid";
  // What a play types into the login form.
  static constexpr std::string_view USER = "tester";
  static constexpr std::string_view PASSWORD = "tester-password";

  explicit SnapshotService(std::filesystem::path folder) : folder(std::move(folder)) {}

  void Start(std::shared_ptr<HttpRequest> request) override;
  bool CanReach(std::string_view url) const override { return url.starts_with(ADDRESS); }

  // Where the archive that a download address names is kept; empty for an address that names none.
  static std::filesystem::path ArchiveAt(const std::filesystem::path& folder, std::string_view url);

 private:
  void LogIn(HttpRequest& request) const;
  void List(HttpRequest& request) const;
  void Upload(HttpRequest& request) const;
  void Delete(HttpRequest& request, std::string_view query) const;
  void Download(HttpRequest& request) const;

  std::filesystem::path folder;
};

}  // namespace Playtest
