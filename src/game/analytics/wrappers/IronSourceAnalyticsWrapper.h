#pragma once

#include <string>
#include <vector>

#include "engine/base/Singleton.h"

namespace Quobblix {

class IronSourceAnalyticsWrapper : public Singleton<IronSourceAnalyticsWrapper> {
 public:
  using Names = std::vector<std::string>;

  // Starts the client with the configured key. Only the first call does anything.
  static void Init(const Names& currencies = {}, const Names& resource_placements = {}, const Names& user_actions = {});

  bool IsInitialized() const { return initialized; }

 private:
  bool initialized = false;
};

}  // namespace Quobblix
