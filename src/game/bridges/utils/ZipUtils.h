#pragma once

#include <filesystem>
#include <istream>

namespace Quobblix::Utils {

// Zips folders and unzips archives for the snapshots of saved data. Nothing throws: a failure is false and one line
// in the error log.
class ZipUtils {
 public:
  enum class CompressionLevel { Optimal, Fastest, NoCompression };

  // False, and nothing written, when the source is missing, the archive exists already or a file cannot be read.
  static bool Zip(const std::filesystem::path& source, const std::filesystem::path& destination, CompressionLevel level,
                  bool includeBaseFolder);

  // Makes the destination when it is missing. False at the first entry that exists there already, would lie outside
  // it or is not a plain file or folder, or once the archive unpacks to too much; what came before stays.
  static bool Extract(const std::filesystem::path& archive, const std::filesystem::path& destination);
  // The archive is read from the stream, which stays the caller's.
  static bool Extract(std::istream& archive, const std::filesystem::path& destination);
};

}  // namespace Quobblix::Utils
