#pragma once

#include <filesystem>

namespace Playtest {

class Play;

// With the game running: writes what it holds for each key saved in `folder` to the next `progress-N.txt` of the
// play's out folder, a line `KEY VALUE` each, for a comparison with another play; and prints how many of them read as
// saved there, with the player, the coins and the creatures. Throws a PlayFailure unless it is the same player.
void NoteProgressKept(Play& play, const std::filesystem::path& folder);

}  // namespace Playtest
