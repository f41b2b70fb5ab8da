#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Art {

// Draws pictures side by side, with their names and pivots, into a PNG file for a person to look at.
// A source is "FILE.svg" for all of its pictures or "FILE.svg#one,other" for some.
void WriteContactSheet(const std::filesystem::path& contentRoot, const std::vector<std::string>& sources,
                       const std::filesystem::path& output);

}  // namespace Art
