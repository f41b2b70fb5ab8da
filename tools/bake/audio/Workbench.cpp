/*
 * Turns scores into MIDI, MIDI into sound and sound into clips by passing files to command-line
 * programs. Each step writes its input to the scratch folder, calls Run and picks up the file that
 * the program made; WriteClip's result goes to the job's output instead. The names in the folder
 * are fixed, so a second call of the same step overwrites the first one's files, and a Workbench
 * does one thing at a time.
 */
#include "bake/audio/Workbench.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

template <class T>
std::string_view BytesOf(const std::vector<T>& values) {
  // The view borrows the vector's memory, so the vector must outlive it and stay unchanged
  // meanwhile.
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

}  // namespace

Workbench::Workbench(BakeJob& job) : job(job) {
  std::string name = fs::temp_directory_path() / "derivozo-audio-XXXXXX";
  // mkdtemp replaces the X's in the string's own buffer, so afterwards the name is that of the new
  // folder.
  if (!mkdtemp(name.data())) throw BadContent("cannot make a folder like " + name);
  folder = name;
}

Workbench::~Workbench() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal without throwing, which a destructor
  // must not do.
  fs::remove_all(folder, ignored);
}

std::string Workbench::ScoreToMidi() {
  const fs::path score = folder / "score.abc";
  const fs::path midi = folder / "score.mid";
  BakeJob::WriteFile(score, job.ReadSource());
  std::istringstream printed(Run({"abc2midi", score, "-o", midi}));
  for (std::string message; std::getline(printed, message);) {
    if (!message.starts_with("Error") && !message.starts_with("Warning")) continue;
    int line = 1;
    int reasonStart = 0;
    std::sscanf(message.c_str(), "%*s in line-char %d-%*d : %n", &line, &reasonStart);
    job.Fail(line, message.substr(reasonStart));
  }
  if (!fs::exists(midi)) job.Fail(1, "there is no tune");
  return BakeJob::ReadFile(midi);
}

Wave Workbench::PlayMidi(const std::string& midi, Room room) {
  const fs::path input = folder / "play.mid";
  const fs::path output = folder / "played.raw";
  BakeJob::WriteFile(input, midi);
  // An empty command file keeps the user's own settings out.
  Run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "--chorus=0",
       room == Room::Dry ? "--reverb=0" : "--reverb=1", "-r", std::to_string(SAMPLE_RATE), "-T", "raw", "-O", "float",
       "-F", output, job.Input(SOUND_FONT), input});
  const std::string bytes = BakeJob::ReadFile(output);
  // The program writes bare floats with no header, left and right in turn, so the size of the file
  // alone gives the length.
  Wave wave = {std::vector<float>(bytes.size() / sizeof(float)), 2};
  std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
  return wave;
}

Node Workbench::WriteClip(const Wave& wave, const std::string& file) {
  std::vector<int16_t> samples;
  // Full scale 1 becomes 32767. Samples must already lie between -1 and 1 to fit 16 bits, as
  // Normalize leaves them when its maxPeak is at most 1.
  for (float sample : wave.samples) samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
  const fs::path input = folder / "clip.raw";
  BakeJob::WriteFile(input, BytesOf(samples));
  // The stream's serial number would be random; a fixed one makes the bake repeatable to the byte.
  Run({"oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", fmt::format("--raw-chan={}", wave.channels),
       fmt::format("--raw-rate={}", SAMPLE_RATE), "-o", job.Output(file), input});
  Node clip = Node::Map();
  clip.Set("file", file);
  clip.Set("length", wave.Seconds());
  return clip;
}

std::string Workbench::Run(std::vector<std::string> command) {
  const fs::path log = folder / "printed.txt";
  std::vector<char*> arguments;
  // These pointers lead into the strings of `command`, which must not change until the process is
  // started. The list has to end with a null.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
  // The actions run in the order they were added: output goes to the log first, then errors join
  // it there.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw BadContent(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

  int status = 0;
  const bool succeeded = waitpid(process, &status, 0) == process && status == 0;
  // Read before the result is judged, so that a failure can quote what the program printed.
  std::string printed = BakeJob::ReadFile(log);
  if (!succeeded) throw BadContent(fmt::format("{} failed: {}", command[0], printed));
  return printed;
}
