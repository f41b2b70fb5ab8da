#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Another program, run by a test. It is ended with this, if it has not ended before.
class Process {
 public:
  // The first word is looked for on the PATH.
  explicit Process(const std::vector<std::string>& words);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // A program of ours, which lies beside the tests.
  static std::string Built(std::string_view name);

  // Reads on until the output holds `text`. False if the program ends or stays silent for too long instead.
  bool WaitForOutput(std::string_view text);
  // Its exit status; for one that a signal ended, 128 and the signal's number.
  int Wait();
  void Signal(int signal);
  // The standard output and error together, as far as they were read.
  const std::string& Output() const { return output; }

 private:
  bool ReadMore();

  pid_t id = 0;
  int pipe = -1;
  std::string output;
};
