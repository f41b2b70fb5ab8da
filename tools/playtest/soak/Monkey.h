#pragma once

namespace Playtest {

class Play;

// Plays like a toddler for so long, by the play's seed. It launches the game if that is not running; should the game
// end meanwhile, it leaves the time still due in `Progress::monkeyFramesLeft`, to be called again by the next process.
// One that `stays` touches nothing that leads out of the scene, and never the back key.
void MonkeyAround(Play& play, double seconds, bool stays = false);
// Comes back only if it happens to quit the game.
void MonkeyUntilTheEnd(Play& play, bool stays = false);

}  // namespace Playtest
