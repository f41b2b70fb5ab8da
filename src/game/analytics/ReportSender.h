#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace Quobblix {

// Sends requests whose answers nobody reads, and logs those that fail.
class ReportSender : public Singleton<ReportSender> {
 public:
  static void Send(const std::string& url) { Instance().StartRoutine(Instance().Watch(url)); }

 private:
  Routine Watch(std::string url);
};

}  // namespace Quobblix
