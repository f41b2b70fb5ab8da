#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

// What the game has logged and played since the last launch, and which errors the play expects. It is kept in files
// as well, so that the process after a `quit` or `kill` still knows.
class Journal {
 public:
  // In the out folder: the whole play's lines, log and sounds, in order.
  static constexpr std::string_view LOG_FILE = "log.txt";

  Journal(const std::filesystem::path& outFolder, const std::filesystem::path& scratchFolder);

  void BeginLaunch();
  void Note(std::string_view scriptLine);
  void AddMessage(std::string_view message, bool isError);
  // At that time on the audio clock, which the log shows, so that sounds which come too thick are seen.
  void AddSound(std::string_view kind, double seconds);
  void Allow(std::string_view errorText);

  bool HasMessage(std::string_view text) const;
  // `kind` may leave out what stands before a dot or a slash: "Pop" finds "UISounds.Pop".
  bool HasSound(std::string_view kind) const;
  const std::vector<std::string>& Messages() const { return messages.Entries(); }
  const std::vector<std::string>& Sounds() const { return sounds.Entries(); }

  // Throws a PlayFailure if an error was logged that was not allowed.
  void ThrowIfErrors() const;

 private:
  class KeptList {
   public:
    explicit KeptList(std::filesystem::path file);
    const std::vector<std::string>& Entries() const { return entries; }
    void Add(std::string_view entry);
    void Clear();

   private:
    std::filesystem::path file;
    std::ofstream stream;
    std::vector<std::string> entries;
  };

  void Write(std::string_view prefix, std::string_view text);

  std::ofstream log;
  KeptList messages;
  KeptList sounds;
  KeptList allowed;
  std::vector<std::string> errors;
};

}  // namespace Playtest
