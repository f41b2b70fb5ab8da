#include "engine/platform/SoundOutput.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Strings.h"

namespace {

namespace fs = std::filesystem;

// The kernel's list says so in these words when it knows of no card.
constexpr std::string_view NO_CARDS = "no soundcards";

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error) || error;
}

fs::path Under(const fs::path& root, const fs::path& path) { return root / path.relative_path(); }

bool KernelKnowsACard(const fs::path& root) {
  std::ifstream cards(Under(root, "/proc/asound/cards"));
  if (!cards) return false;
  std::stringstream text;
  text << cards.rdbuf();
  return !text.str().empty() && text.str().find(NO_CARDS) == std::string::npos;
}

// Whether a settings file of the "key = value" kind gives one of these keys a value. The packages ship such files
// with every line that matters commented out.
bool GivesAValue(const fs::path& file, std::initializer_list<std::string_view> keys) {
  std::ifstream settings(file);
  for (std::string line; std::getline(settings, line);) {
    const std::string_view text = Strings::Trim(line);
    const size_t equals = text.find('=');
    if (text.empty() || text[0] == '#' || text[0] == ';' || equals == std::string_view::npos) continue;
    const std::string_view key = Strings::Trim(text.substr(0, equals));
    if (!Strings::Trim(text.substr(equals + 1)).empty() && std::ranges::count(keys, key) > 0) return true;
  }
  return false;
}

bool SoundServerListens(const fs::path& root, const SoundOutput::Environment& environment) {
  if (environment("PULSE_SERVER")) return true;
  // The user's own server, also when the session's variables did not come along; or one for the whole system.
  std::vector<fs::path> folders{Under(root, fmt::format("/run/user/{}", getuid())), Under(root, "/run/pulse"),
                                Under(root, "/var/run/pulse")};
  if (const auto runtime = environment("XDG_RUNTIME_DIR")) folders.push_back(Under(root, *runtime));
  for (const fs::path& folder : folders) {
    if (Exists(folder / "pulse/native") || Exists(folder / "native") || Exists(folder / "pipewire-0")) return true;
  }
  // A running sound server of the studio kind leaves its sockets here. Its clients leave only their database.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(Under(root, "/dev/shm"), error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("jack_") && !name.starts_with("jack_db")) return true;
  }
  return false;
}

// A sound library told where to go, or sound devices that are set up by hand, may lead anywhere.
bool IsSetUpByHand(const fs::path& root, const SoundOutput::Environment& environment) {
  for (const char* name : {"ALSOFT_DRIVERS", "ALSOFT_CONF", "ALSA_CONFIG_PATH", "AUDIODEV"}) {
    if (environment(name)) return true;
  }
  const auto home = environment("HOME");
  const fs::path homeFolder = home ? Under(root, *home) : fs::path();
  if (Exists(Under(root, "/etc/asound.conf")) || (home && Exists(homeFolder / ".asoundrc"))) return true;

  std::vector<fs::path> soundLibrary{Under(root, "/etc/openal/alsoft.conf")};
  std::vector<fs::path> soundServer{Under(root, "/etc/pulse/client.conf")};
  if (home) {
    soundLibrary.insert(soundLibrary.end(), {homeFolder / ".alsoftrc", homeFolder / ".config/alsoft.conf"});
    soundServer.push_back(homeFolder / ".config/pulse/client.conf");
  }
  return std::ranges::any_of(soundLibrary,
                             [](const fs::path& file) {
                               return GivesAValue(file, {"drivers", "device", "custom-devices"});
                             }) ||
         std::ranges::any_of(soundServer, [](const fs::path& file) { return GivesAValue(file, {"default-server"}); });
}

}  // namespace

bool SoundOutput::MayExist(const fs::path& root, const Environment& environment) {
  return KernelKnowsACard(root) || Exists(Under(root, "/dev/snd")) || Exists(Under(root, "/dev/dsp")) ||
         SoundServerListens(root, environment) || IsSetUpByHand(root, environment);
}

std::optional<std::string> SoundOutput::ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::optional<std::string>(value) : std::nullopt;
}
