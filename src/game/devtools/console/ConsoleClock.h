#pragma once

#include <string>

namespace Quobblix::Utils::Debug::Console {

// The local time as "yyyy-MM-dd HH:mm:ss.fff".
std::string LocalTimeText();
// The active scene's name.
std::string ActiveSceneName();

// True while this thread makes a row, whose own log lines the console must not take in again.
bool IsMakingRow();
class MakingRow {
 public:
  MakingRow();
  ~MakingRow();
  MakingRow(const MakingRow&) = delete;
  MakingRow& operator=(const MakingRow&) = delete;

 private:
  bool before;
};

}  // namespace Quobblix::Utils::Debug::Console
