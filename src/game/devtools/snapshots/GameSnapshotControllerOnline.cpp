#include "game/devtools/snapshots/GameSnapshotController.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/json/JsonConvert.h"
#include "engine/platform/Guid.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/network/Http.h"
#include "engine/platform/zip/Zip.h"
#include "game/bridges/SystemUtils.h"
#include "game/config/GameSettings.h"
#include "game/devtools/snapshots/SnapshotsShared.h"

// The snapshot service: a login, then its list, uploads, downloads and deletions. What a download brings is loaded
// as this device's snapshots are.
namespace Quobblix::SavedDataManager {
using namespace SnapshotsShared;

namespace {

using Entry = FileSystem::Entry;
using Type = GameSnapshotController::Message::Type;

struct BaseResponse {
  std::optional<std::string> status;
  RECORD_FIELDS(status)
};

struct SnapshotFile {
  std::string creation_date;
  std::string name;
  std::string url;
  RECORD_FIELDS(creation_date, name, url)
};

using UploadResponse = BaseResponse;

FilePath UploadsFolder() { return DataFolder::Path() / GameSnapshotController::FOLDER_NAME_UPLOADS; }

// The 36-character form of the names the uploads give their copies: nothing else is removed at a start.
bool IsUploadName(std::string_view name) {
  if (name.size() != 36) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen ? name[i] != '-' : !std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

struct GetSnapshotsResponse {
  std::optional<std::string> status;
  std::vector<SnapshotFile> files;
  RECORD_FIELDS(status, files)

  // In the service's order; none when a date cannot be read.
  std::optional<std::vector<GameSnapshot>> GetGameSnapshots() const {
    std::vector<GameSnapshot> snapshots;
    for (const SnapshotFile& file : files) {
      const std::optional<DateTime> date = DateTime::Parse(file.creation_date);
      if (!date) {
        Log::Warning("A snapshot's date cannot be read: {}", file.creation_date);
        return std::nullopt;
      }
      snapshots.push_back({SnapshotStorageType::Online, *date, file.name, file.url});
    }
    return snapshots;
  }
};

struct LoginRecord {
  std::optional<std::string> status;
  std::string SID;
  RECORD_FIELDS(status, SID)
};

// A record from an answer's body; none when it is no JSON object.
template <class T>
std::optional<T> Read(const std::string& body) {
  try {
    return FromJsonText<T>(body);
  } catch (const std::exception& error) {
    Log::Warning("Unreadable answer from the snapshot service: {}", error.what());
    return std::nullopt;
  }
}

bool IsLoopbackHttp(std::string_view url) {
  for (const std::string_view start :
       {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"}) {
    if (url.starts_with(start)) return true;
  }
  return false;
}

// Requests go only to an https address: the session and the password travel with them. Plain http only to this
// machine, for tests.
bool MaySend(std::string_view url) { return url.starts_with("https://") || IsLoopbackHttp(url); }

// The address without its query, which may carry the session.
std::string ShownAddress(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

std::string ServiceUrl(std::string_view path, std::string_view extra = {}) {
  return GameSettings::Current().snapshotServer + std::string(path) + "?" + GameSnapshotController::session_token() +
         "&bundle_id=" + Http::EscapeValue(SystemUtils::GetBundleID()) + std::string(extra);
}

// Sends once the address may be used, and waits; none when it may not.
Routine Send(std::string url, HttpOptions options, std::shared_ptr<const HttpRequest>* into) {
  into->reset();
  if (!MaySend(url)) {
    Log::Warning("The snapshot service is not set, or not at an https address: {}", ShownAddress(url));
    co_return;
  }
  *into = Http::Instance().Send(url, std::move(options));
  const std::shared_ptr<const HttpRequest> request = *into;
  co_await Until([request] { return request->IsDone(); });
}

void ReportFailedRequest(const std::shared_ptr<const HttpRequest>& request) {
  Log::Warning("Failed communicating with server, error: {}", request ? request->Error() : "no address");
  Events::Instance().failed.Raise();
}

bool Refused() {
  if (GameSnapshotController::HasSessionToken()) return false;
  Events::Instance().notAuthenticated.Raise(GameSnapshotController::not_authenticated_message());
  return true;
}

// Quotes and control characters of a form's name would change the header they are written into.
std::string FormSafe(std::string_view text) {
  std::string safe;
  for (const char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) {
      safe += Http::EscapeValue(std::string_view(&c, 1));
    } else {
      safe += c;
    }
  }
  return safe;
}

// The login: the user name and the password go only in its headers, percent-encoded.
Routine GetSessionToken(std::string user, std::string password, std::shared_ptr<const HttpRequest>* request) {
  HttpOptions options{
      .headers = {{"login-username", Http::EscapeValue(user)}, {"login-password", Http::EscapeValue(password)}}};
  co_await Send(GameSettings::Current().snapshotServer + "/saved_data_manager/login", std::move(options), request);
}

}  // namespace

Routine GameSnapshotController::Authenticate(std::string user, std::string password,
                                             std::optional<LoginResponse>* into) {
  into->reset();
  std::shared_ptr<const HttpRequest> request;
  co_await GetSessionToken(std::move(user), std::move(password), &request);
  if (!request || !request->Succeeded()) {
    ReportFailedRequest(request);
    if (!request || request->Result() == HttpResult::ConnectionError) co_return;
  }
  const std::optional<LoginRecord> record = Read<LoginRecord>(request->Text());
  if (!record) {
    *into = LoginResponse{};
    co_return;
  }
  session_token() = record->SID;
  *into = LoginResponse{record->status.value_or(""), record->SID};
}

Routine GameSnapshotController::GetOnlineSnapshots(std::vector<GameSnapshot>* into) {
  if (Refused()) co_return;
  std::shared_ptr<const HttpRequest> request;
  co_await Send(ServiceUrl("/saved_data_manager/get"), {}, &request);
  if (!request || !request->Succeeded()) {
    ReportFailedRequest(request);
    if (!request || request->Result() == HttpResult::ConnectionError) co_return;
  }
  const std::optional<GetSnapshotsResponse> response = Read<GetSnapshotsResponse>(request->Text());
  if (!response || !response->status) {
    if (!response) Raise("Failed retrieving snapshots from server", Type::Error);
    co_return;
  }
  if (*response->status == "failed") co_return Raise("Failed retrieving snapshots from server", Type::Error);
  if (*response->status == "unauthenticated") {
    co_return Events::Instance().notAuthenticated.Raise(not_authenticated_message());
  }
  if (*response->status != "success") co_return;
  std::optional<std::vector<GameSnapshot>> snapshots = response->GetGameSnapshots();
  if (!snapshots) co_return Raise("Failed retrieving snapshots from server", Type::Error);
  *into = std::move(*snapshots);
}

Routine GameSnapshotController::CreateSnapshotOnline(std::string name) {
  if (Refused()) co_return;
  if (!IsPlainName(name)) {
    Log::Warning("GameSnapshotController::CreateSnapshotLocal Empty game snapshot name provided");
    co_return;
  }
  const std::string guid = NewGuid();
  FileSystem& disk = *FileSystem::Current();
  const FilePath staging = UploadsFolder() / guid;
  std::shared_ptr<const HttpRequest> request;
  try {
    // The staging folder comes before the copy it is named after: should the game be cut off from here on, the next
    // start removes them both.
    disk.CreateFolder(staging);
    CreateSnapshotLocal(guid);
    const std::optional<GameSnapshot> local = GetLocalSnapshot(guid);
    if (!local) {
      Raise("Couldn't create local temp snapshot", Type::Error);
    } else {
      const FilePath archive = staging / (guid + ".zip");
      std::string bytes;
      try {
        Zip::Pack(local->path, archive, ZipCompression::Optimal, false);
        bytes = disk.Read(archive);
      } catch (const FileError& error) {
        Log::Warning("Failed zipping snapshot: {}", error.what());
        Raise("Failed zipping snapshot", Type::Error);
      }
      if (!bytes.empty()) {
        HttpOptions options{.form = {{FormSafe(name), std::move(bytes), FormSafe(name) + ".zip", "application/zip"}}};
        co_await Send(ServiceUrl("/saved_data_manager/upload"), std::move(options), &request);
        if (!request || !request->Succeeded()) {
          ReportFailedRequest(request);
        } else {
          const std::optional<UploadResponse> response = Read<UploadResponse>(request->Text());
          if (response && response->status == "success") {
            Raise("Successfully uploaded game snapshot to server.", Type::Success);
          } else {
            Raise("Failed uploading to server", Type::Error);
          }
        }
      }
    }
  } catch (const std::exception& error) {
    Log::Warning("Failed creating online snapshot '{}'. Message: {}", name, error.what());
    Raise("Failed creating snapshot. Check console for details.", Type::Error);
  }
  // The copy goes before the folder that names it.
  if (const std::optional<GameSnapshot> local = GetLocalSnapshot(guid)) RemoveSnapshot(*local);
  try {
    disk.DeleteTree(staging);
    if (disk.KindOf(UploadsFolder()) && disk.ListFolder(UploadsFolder()).empty()) disk.DeleteTree(UploadsFolder());
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
  }
}

void GameSnapshotController::ClearUnfinishedUploads() {
  FileSystem& disk = *FileSystem::Current();
  const FilePath uploads = UploadsFolder();
  if (!disk.KindOf(uploads)) return;
  try {
    if (disk.KindOf(uploads) == Entry::Folder) {
      for (const Entry& entry : disk.ListFolder(uploads)) {
        const std::string guid = entry.path.filename().string();
        if (!IsUploadName(guid)) continue;
        Log::Info("An upload of a snapshot was cut short: its copy '{}' is removed", guid);
        disk.DeleteTree(snapshots_folder_path() / guid);
      }
    }
    disk.DeleteTree(uploads);
  } catch (const FileError& error) {
    Log::Warning("What an upload left could not be removed: {}", error.what());
  }
}

Routine GameSnapshotController::LoadOnline(GameSnapshot snapshot) {
  if (Refused()) co_return;
  std::shared_ptr<const HttpRequest> request;
  co_await Send(snapshot.path, {.largestAnswer = LARGEST_DOWNLOAD}, &request);
  if (!request || !request->Succeeded()) {
    Log::Warning("Failed downloading snapshot '{}': {}", snapshot.name, request ? request->Error() : "no address");
    co_return Events::Instance().failed.Raise();
  }
  const std::string& type = request->ContentType();
  if (type == "application/json") {
    const std::optional<BaseResponse> response = Read<BaseResponse>(request->Text());
    const std::string status = response ? response->status.value_or("") : "";
    if (status == "unauthenticated") co_return Events::Instance().notAuthenticated.Raise(not_authenticated_message());
    if (status == "failed") co_return Raise("Server failed to return a snapshot.", Type::Error);
    co_return Raise("Unhandled response from server.", Type::Error);
  }
  if (type != "application/zip") co_return Raise("Unknown content-type for received file.", Type::Error);
  if (request->Text().empty()) co_return Raise("Server returned an empty file", Type::Warning);
  // The archive comes out whole into a folder of its own before anything of the player's is touched. It lies with
  // what a load sets aside, which the next start clears away should the game be cut off meanwhile.
  FileSystem& disk = *FileSystem::Current();
  const FilePath unpacked = RestoreFolder() / FOLDER_NAME_DOWNLOAD;
  try {
    disk.DeleteTree(RestoreFolder());
    Zip::Unpack(std::string_view(request->Text()), unpacked);
    for (const FileSystem::Entry& entry : disk.ListTree(unpacked)) {
      const std::string relative = Relative(entry.path, unpacked);
      if (IsExcluded(relative) || (entry.kind != Entry::File && entry.kind != Entry::Folder)) {
        throw FileError("The archive holds " + relative + ", which a snapshot may not");
      }
    }
    ReplaceKeptFiles(unpacked);
  } catch (const FileError& error) {
    Log::Warning("Failed to load '{}': {}", snapshot.name, error.what());
    // Only the download: the player's files set aside, if a failed load could not put them back yet, stay for the
    // next start.
    try {
      disk.DeleteTree(disk.Exists(RestoreFolder() / FILE_NAME_JOURNAL) ? unpacked : RestoreFolder());
    } catch (const FileError& left) {
      Log::Warning("{}", left.what());
    }
    co_return Raise("Failed to load '" + snapshot.name + "'", Type::Error);
  }
  Raise("Saved data resetted", Type::Success);
  Raise("Loaded '" + snapshot.name + "' snapshot", Type::Success);
}

Routine GameSnapshotController::RemoveSnapshotOnline(GameSnapshot snapshot) {
  if (Refused()) co_return;
  std::shared_ptr<const HttpRequest> request;
  co_await Send(ServiceUrl("/saved_data_manager/delete", "&file=" + Http::EscapeValue(snapshot.name)), {}, &request);
  if (!request || !request->Succeeded()) co_return ReportFailedRequest(request);
  const std::optional<BaseResponse> response = Read<BaseResponse>(request->Text());
  const std::string status = response ? response->status.value_or("") : "";
  if (status == "failed") co_return Raise("Failed deleting snapshot", Type::Error);
  if (status == "success") co_return Events::Instance().deleted.Raise(snapshot);
  if (status == "unauthenticated") co_return Events::Instance().notAuthenticated.Raise(not_authenticated_message());
  Raise("Unhandled response from server", Type::Error);
}

}  // namespace Quobblix::SavedDataManager
