#pragma once

#include <filesystem>

// Where the running program lies, whatever folder it was started from.
namespace Installation {

std::filesystem::path ProgramFolder();
// The baked content: beside the program in a build folder, under ../share once installed.
// Throws std::runtime_error if there is none.
std::filesystem::path ContentFolder();

}  // namespace Installation
