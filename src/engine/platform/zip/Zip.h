#pragma once

#include <cstdint>
#include <string_view>

#include "engine/platform/files/FileSystem.h"

enum class ZipCompression { Optimal, Fastest, None };

// Standard zip archives (deflate). Failures throw FileError, with a message that says what went wrong.
namespace Zip {

// Packs every file and folder below `source`, named relative to it, or under the source's own name when
// `includeBase` is set. An existing `archive` is left as it is, and a failure leaves no archive. A link that leads
// out of `source` is a failure; one that stays inside is packed as what it leads to.
void Pack(const FilePath& source, const FilePath& archive, ZipCompression level, bool includeBase);

// What an archive may unpack to at most: more entries or more bytes fail.
struct Limits {
  size_t entries = 10'000;
  std::uint64_t bytes = 256ull << 20;
};

// Unpacks into `destination`, which is made when missing. Entries are written in turn until one fails: a name that
// is absolute or leads outside `destination`, a file that exists there already, a link or another entry that is
// neither file nor folder, or the limits passed. What was written before stays; nothing is ever written outside.
void Unpack(const FilePath& archive, const FilePath& destination, const Limits& limits = {});
void Unpack(std::string_view archiveBytes, const FilePath& destination, const Limits& limits = {});

}  // namespace Zip
