#pragma once

#include "engine/base/Singleton.h"

// Answers every date question of the Christmas event.
class ChristmasEventDataManager : public Singleton<ChristmasEventDataManager> {
 public:
  // By the local date.
  bool IsChristmasEventEnabled() const;
};
