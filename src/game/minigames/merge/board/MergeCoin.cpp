/*
 * Answers a tap on an active coin by raising OnCoinTap, then plays the particles.
 */
#include "game/minigames/merge/board/MergeCoin.h"

namespace MiniGames::Merge {

REGISTER(MergeCoin)

void MergeCoin::OnPointerClick(const PointerEvent&) {
  if (!Object().IsActiveInHierarchy()) return;
  OnCoinTap.Raise();
  PlayTapParticles();
}

}  // namespace MiniGames::Merge
