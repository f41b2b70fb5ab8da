/*
 * Answers the game's HTTP requests from a folder on disk in place of a server. Start splits the
 * url into path and query and hands the request to one handler, which answers it before returning.
 * An archive is a zip file with a date file of the same stem beside it: Upload writes both, List
 * reads both and Delete removes both. Names from outside are decoded first and then checked by
 * IsFileName before they become part of a path. Most refusals are still answered with 200, and the
 * status in the JSON tells them apart.
 */
#include "playtest/game/SnapshotService.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/json/JsonConvert.h"
#include "engine/platform/clock/DateTime.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SERVICE = "/saved_data_manager/";
constexpr std::string_view FILES = "/files/";
constexpr std::string_view ZIP = ".zip";
constexpr const char* SESSION = "stand-in-session";

// The field names of these records are the keys of the JSON, so renaming one changes what the game
// receives.
struct Status {
  std::string status;
  RECORD_FIELDS(status)
};

struct Login {
  std::string status;
  std::string SID;
  RECORD_FIELDS(status, SID)
};

struct ListedFile {
  std::string creation_date;
  std::string name;
  std::string url;
  RECORD_FIELDS(creation_date, name, url)
};

struct Listing {
  std::string status;
  std::vector<ListedFile> files;
  RECORD_FIELDS(status, files)
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // No digit. Decoded relies on this being negative.
  return -1;
}

// Undoes the percent-encoding of a value, as a web server does.
std::string Decoded(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%41" becomes 4 * 16 + 1 = 65, an "A", while "%4" at
    // the end and "%zz" stay as they are. A plus sign is not turned into a space.
    const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      plain += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// A name that is one file in the folder: none that would lead out of it.
bool IsFileName(std::string_view name) {
  // This has to see the decoded name, since "%2F" turns into a slash only then.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::optional<std::string> Header(const HttpRequest& request, std::string_view name) {
  for (const auto& [key, value] : request.Options().headers) {
    // The name must match exactly, including its case. The first match wins.
    if (key == name) return Decoded(value);
  }
  return std::nullopt;
}

constexpr std::string_view DATE = ".date";

// The game's clock, which the play sets, as the service writes its dates.
std::string Today() {
  const DateTime now = DateTime::Now();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second());
}

// When the archive came.
std::string DateOf(const fs::path& archive) {
  // With no date file the read fails and the date stays empty, so the archive is listed all the
  // same.
  std::ifstream file(fs::path(archive).replace_extension(DATE));
  std::string date;
  std::getline(file, date);
  return date;
}

}  // namespace

fs::path SnapshotService::ArchiveAt(const fs::path& folder, std::string_view url) {
  if (!url.starts_with(ADDRESS)) return {};
  std::string_view path = url.substr(ADDRESS.size());
  if (!path.starts_with(FILES) || !path.ends_with(ZIP)) return {};
  // For "/files/my%20save.zip" the middle is "my%20save", which gives "my save.zip" in the folder.
  // The prefix ends in a slash and the suffix starts with a dot, so they cannot overlap and the
  // length cannot go below zero.
  const std::string name = Decoded(path.substr(FILES.size(), path.size() - FILES.size() - ZIP.size()));
  // An empty path means that the url names no archive.
  return IsFileName(name) ? folder / (name + std::string(ZIP)) : fs::path();
}

void SnapshotService::Start(std::shared_ptr<HttpRequest> request) {
  const std::string_view url = request->Url();
  if (!CanReach(url)) return request->Fail("The device is offline");
  // Cutting off the address is right only for a url that begins with it, so the check above has to
  // stay first.
  const std::string_view rest = url.substr(ADDRESS.size());
  // Without a question mark, find gives npos and the whole rest is the path; the query is then
  // empty.
  const std::string_view path = rest.substr(0, rest.find('?'));
  const std::string_view query = path.size() < rest.size() ? rest.substr(path.size() + 1) : std::string_view();
  // Comes before the session check, so a download is answered without a session in its query.
  if (path.starts_with(FILES)) return Download(*request);
  if (!path.starts_with(SERVICE)) return request->Answer(404, "");
  const std::string_view action = path.substr(SERVICE.size());
  if (action == "login") return LogIn(*request);
  // Every other action carries the session first in its query.
  if (query.substr(0, query.find('&')) != SESSION) {
    return request->Answer(200, ToJsonText(Status{"unauthenticated"}), "application/json");
  }
  if (action == "get") return List(*request);
  if (action == "upload") return Upload(*request);
  if (action == "delete") return Delete(*request, query);
  request->Answer(404, "");
}

void SnapshotService::LogIn(HttpRequest& request) const {
  // A missing header gives nullopt, which equals no string, so the login fails.
  const bool known = Header(request, "login-username") == std::string(USER) &&
                     Header(request, "login-password") == std::string(PASSWORD);
  request.Answer(200, ToJsonText(known ? Login{"success", SESSION} : Login{"failed", ""}), "application/json");
}

void SnapshotService::List(HttpRequest& request) const {
  Listing listing{"success", {}};
  std::error_code error;
  // If the folder does not exist yet, the error code keeps this from throwing, and the listing is
  // a success with no files.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path& file = entry.path();
    // Passes over the date files and the uploads that are still being written.
    if (!entry.is_regular_file() || file.extension() != ZIP) continue;
    const std::string name = file.stem().string();
    // The name is escaped for the url here, and ArchiveAt decodes it again when the file is
    // fetched.
    listing.files.push_back(
        {DateOf(file), name, std::string(ADDRESS) + std::string(FILES) + Http::EscapeValue(name) + std::string(ZIP)});
  }
  // A directory is read in no particular order; sorting makes the answer the same in each run.
  std::ranges::sort(listing.files, {}, &ListedFile::name);
  request.Answer(200, ToJsonText(listing), "application/json");
}

void SnapshotService::Upload(HttpRequest& request) const {
  const std::vector<HttpFormPart>& form = request.Options().form;
  // The upload must have exactly one part, whose field name is the archive's name. Anything else
  // leaves the name empty, and IsFileName refuses it.
  const std::string name = form.size() == 1 ? Decoded(form[0].name) : std::string();
  if (!IsFileName(name)) return request.Answer(200, ToJsonText(Status{"failed"}), "application/json");
  fs::create_directories(folder);
  const fs::path kept = folder / (name + std::string(ZIP));
  // The bytes go to a file of another extension first. A failed write therefore leaves an older
  // archive of that name untouched, and List never shows half of one.
  const fs::path fresh = folder / (name + ".part");
  {
    std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
    file.write(form[0].bytes.data(), static_cast<std::streamsize>(form[0].bytes.size()));
    if (!file.flush()) return request.Answer(500, "");
  }
  // The block above has closed the file by now. The rename replaces an archive of the same name.
  fs::rename(fresh, kept);
  std::ofstream(fs::path(kept).replace_extension(DATE)) << Today() << '\n';
  request.Answer(200, ToJsonText(Status{"success"}), "application/json");
}

void SnapshotService::Delete(HttpRequest& request, std::string_view query) const {
  constexpr std::string_view FILE = "&file=";
  const size_t at = query.find(FILE);
  // Takes everything up to the end of the query, so the file has to be its last parameter.
  const std::string name = at == std::string_view::npos ? std::string() : Decoded(query.substr(at + FILE.size()));
  std::error_code error;
  // A refused name never reaches the disk. Removing a file that is not there gives false, so a
  // second delete of the same archive answers "failed".
  const bool gone = IsFileName(name) && fs::remove(folder / (name + std::string(ZIP)), error);
  if (gone) fs::remove(folder / (name + std::string(DATE)), error);
  request.Answer(200, ToJsonText(Status{gone ? "success" : "failed"}), "application/json");
}

void SnapshotService::Download(HttpRequest& request) const {
  const fs::path archive = ArchiveAt(folder, request.Url());
  std::ifstream file(archive, std::ios::binary);
  // Covers a url that names no archive as well as a file that cannot be opened.
  if (archive.empty() || !file) return request.Answer(200, ToJsonText(Status{"failed"}), "application/json");
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  request.Answer(200, std::move(bytes), "application/zip");
}

}  // namespace Playtest
