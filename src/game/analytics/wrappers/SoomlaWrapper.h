#pragma once

#include "engine/base/Singleton.h"

namespace Quobblix {

// Starts the ad-quality client, the last step in taking a configuration over. The configuration counts as loaded
// when the client has answered or five seconds have passed; without a key, at once.
class SoomlaWrapper : public Singleton<SoomlaWrapper> {
 public:
  static void Init();
  static bool is_initialized() { return Instance().initialized; }

 private:
  Routine TimeOut();

  bool initialized = false;
};

}  // namespace Quobblix
