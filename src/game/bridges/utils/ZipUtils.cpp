/*
 * Wraps the engine's zip functions so that an exception becomes an error line and a false result.
 * The stream form of Extract first gathers the archive in memory under a size cap, then unpacks it
 * from there.
 */
#include "game/bridges/utils/ZipUtils.h"

#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/zip/Zip.h"

namespace Quobblix::Utils {

namespace {

constexpr const char* EXTRACT_FAILED = "ZipUtils::Extract, Failed unzipping archive with message: {}";

// An archive larger than what it may unpack to cannot be one that unpacks within the limits.
constexpr size_t LARGEST_ARCHIVE = ::Zip::Limits{}.bytes;

ZipCompression ToZip(ZipUtils::CompressionLevel level) {
  switch (level) {
    case ZipUtils::CompressionLevel::Fastest: return ZipCompression::Fastest;
    case ZipUtils::CompressionLevel::NoCompression: return ZipCompression::None;
    // Leaves the switch for the return below, which also serves a value outside the enumerators.
    case ZipUtils::CompressionLevel::Optimal: break;
  }
  return ZipCompression::Optimal;
}

}  // namespace

bool ZipUtils::Zip(const std::filesystem::path& source, const std::filesystem::path& destination,
                   CompressionLevel level, bool includeBaseFolder) {
  try {
    ::Zip::Pack(source, destination, ToZip(level), includeBaseFolder);
    return true;
  } catch (const std::exception& error) {
    Log::Error("ZipUtils::Zip, Failed zipping folder with message: {}", error.what());
    return false;
  }
}

bool ZipUtils::Extract(const std::filesystem::path& archive, const std::filesystem::path& destination) {
  try {
    ::Zip::Unpack(archive, destination);
    return true;
  } catch (const std::exception& error) {
    Log::Error(EXTRACT_FAILED, error.what());
    return false;
  }
}

bool ZipUtils::Extract(std::istream& archive, const std::filesystem::path& destination) {
  try {
    std::string bytes;
    char chunk[1 << 16];
    // The last, short read fails but still has a count, so its bytes are kept. A stream of 100000
    // bytes gives 65536, then 34464, then stops at 0.
    while (archive.read(chunk, sizeof chunk) || archive.gcount() > 0) {
      bytes.append(chunk, static_cast<size_t>(archive.gcount()));
      // Checked after each chunk, so the gathered bytes pass the cap by at most one chunk, and
      // nothing has been unpacked yet.
      if (bytes.size() > LARGEST_ARCHIVE) throw std::runtime_error("The archive is too large");
    }
    ::Zip::Unpack(std::string_view(bytes), destination);
    return true;
  } catch (const std::exception& error) {
    Log::Error(EXTRACT_FAILED, error.what());
    return false;
  }
}

}  // namespace Quobblix::Utils
