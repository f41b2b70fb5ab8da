/*
 * Reads the machine's facts from Linux's proc and sys files, the environment and sysconf. The
 * constructor gathers the lasting ones once, while the memory figures are read anew at each call.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

constexpr long KILOBYTE = 1024;

std::string Model() {
  std::string name;
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
  // Where the file is missing or blank, the kernel's name and architecture stand in, such as Linux
  // x86_64.
  if (!name.empty()) return name;
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.machine;
}

std::string Language() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = value;
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    // The first variable that is set decides, even when it names no language: pt_BR.UTF-8 gives
    // pt, C gives an empty string.
    return language == "C" || language == "POSIX" ? "" : language;
  }
  return {};
}

std::string Processor() {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    const size_t colon = line.find(": ");
    if (line.starts_with("model name") && colon != std::string::npos) return line.substr(colon + 2);
  }
  return "Unknown";
}

// With pages of 4096 bytes, each counts as 4 KB.
long PagesToKb(long pages) { return pages * (sysconf(_SC_PAGESIZE) / KILOBYTE); }

}  // namespace

Device::Device()
    : model(Model()),
      language(Language()),
      processor(Processor()),
      processorCount(static_cast<int>(std::thread::hardware_concurrency())),
      memoryMb(static_cast<int>(PagesToKb(sysconf(_SC_PHYS_PAGES)) / KILOBYTE)) {}

int Device::UsedMemoryKb() {
  long mappedPages = 0;
  long residentPages = 0;
  // Both counts are in pages, and a failed read leaves 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return static_cast<int>(PagesToKb(residentPages));
}

int Device::PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // atoi skips the blanks before the number and stops at the unit after it.
    if (line.starts_with("VmHWM:")) return std::atoi(line.c_str() + std::string_view("VmHWM:").size());
  }
  return 0;
}

// The system's mark of the most resident memory goes back to what is resident now.
void Device::ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
