#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Baker.h"
#include "bake/audio/Wave.h"

// Runs the outside tools of one job, in a scratch folder that goes away with it. Failures throw BadContent.
class Workbench {
 public:
  enum class Room { Dry, Reverberant };

  explicit Workbench(BakeJob& job);
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // The job's source as a MIDI file. A bar of the wrong length is a fault, since it puts the voices out of step.
  std::string ScoreToMidi();
  // In stereo, with the last notes' tails.
  Wave PlayMidi(const std::string& midi, Room room);
  // Writes the data file and gives the AudioClip's `file` and `length`.
  Node WriteClip(const Wave& wave, const std::string& file);

 private:
  // Gives what the tool printed.
  std::string Run(std::vector<std::string> command);

  BakeJob& job;
  std::filesystem::path folder;
};
