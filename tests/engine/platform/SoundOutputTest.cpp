/*
 * Builds a small file tree and a set of variables for each case and asks SoundOutput::MayExist
 * whether they leave any way to play sound. The tree and the lookup function replace the real root
 * and environment, which keeps this machine's own sound out of the answer. Each case has a fresh
 * folder, so none sees the file of another.
 */
#include "engine/platform/SoundOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/platform/files/TemporaryFolder.h"

namespace {

// A machine with no sound card, no sound server and no settings, to which each case adds one thing.
TEST(SoundOutputTest, OnlyAMachineWithPlainlyNothingHasNoWayOut) {
  // Several cases differ only in a detail: jack_db-0 is a leftover but jack_default_0_0 a server,
  // and a commented-out drivers line or an empty device counts for nothing while a drivers line
  // with a value counts.
  const struct {
    const char* adds;
    // Relative, since joining an absolute path would replace the test root; null adds no file.
    // Variables keep absolute values: /run/user/7 has to be found below the root.
    const char* file;
    const char* text;
    std::map<std::string, std::string> environment;
    bool mayExist;
  } cases[] = {
      {"nothing", nullptr, nullptr, {}, false},
      {"a kernel that knows no card", "proc/asound/cards", "--- no soundcards ---\n", {}, false},
      {"a card", "proc/asound/cards", " 0 [PCH ]: HDA-Intel - HDA Intel PCH\n", {}, true},
      {"sound devices", "dev/snd/controlC0", "", {}, true},
      {"a sound server", "run/user/7/pulse/native", "", {{"XDG_RUNTIME_DIR", "/run/user/7"}}, true},
      {"what a studio sound server's client leaves behind", "dev/shm/jack_db-0/metadata.db", "", {}, false},
      {"a studio sound server", "dev/shm/jack_default_0_0", "", {}, true},
      {"a sound server for the whole system", "var/run/pulse/native", "", {}, true},
      {"a distant sound server", nullptr, nullptr, {{"PULSE_SERVER", "tcp:10.0.0.2"}}, true},
      {"a chosen driver", nullptr, nullptr, {{"ALSOFT_DRIVERS", "oss"}}, true},
      {"the sound library's settings as packaged",
       "etc/openal/alsoft.conf",
       "[general]\n#drivers = pulse,alsa\nhq-mode = false\n[alsa]\ndevice =\n",
       {},
       false},
      {"a driver chosen in them", "etc/openal/alsoft.conf", "[general]\n drivers = oss \n", {}, true},
      {"hand-made device settings", "home/ann/.asoundrc", "pcm.!default bluealsa\n", {{"HOME", "/home/ann"}}, true},
  };
  for (const auto& one : cases) {
    const TemporaryFolder root;
    if (one.file) {
      std::filesystem::create_directories((root.Path() / one.file).parent_path());
      std::ofstream(root.Path() / one.file) << one.text;
    }
    const auto environment = [&](const char* name) -> std::optional<std::string> {
      const auto found = one.environment.find(name);
      return found != one.environment.end() ? std::optional(found->second) : std::nullopt;
    };
    EXPECT_EQ(SoundOutput::MayExist(root.Path(), environment), one.mayExist) << one.adds;
  }
}

}  // namespace
