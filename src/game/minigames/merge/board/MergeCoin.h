#pragma once

#include "engine/base/Event.h"
#include "game/minigames/merge/board/PlatformObjectBase.h"

namespace MiniGames::Merge {

// A coin that a tap, or a creature landing, takes.
class MergeCoin : public PlatformObjectBase {
 public:
  Event<> OnCoinTap;

 private:
  void OnPointerClick(const PointerEvent&) override;
  DESIGNER_FIELDS(MergeCoin, PlatformObjectBase)
};

}  // namespace MiniGames::Merge
