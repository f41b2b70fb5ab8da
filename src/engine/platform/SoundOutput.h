#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Where this machine could play sound. Asked to open a device on a machine that has none, the sound library fills
// the terminal with the errors of every layer below it; a machine that plainly has none is not asked.
struct SoundOutput {
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  // False only when there is plainly nothing: no sound card, no sound server, and no settings that could send the
  // sound somewhere else. Anything unclear counts as a way out, so that a real fault still shows.
  static bool MayExist(const std::filesystem::path& root = "/", const Environment& environment = ProcessEnvironment);

  static std::optional<std::string> ProcessEnvironment(const char* name);
};
