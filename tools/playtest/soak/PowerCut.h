#pragma once

namespace Playtest {

class Play;
struct Target;

// Lets the monkey play while it notes every change to the saved data, and has the process killed from another thread:
// in the middle of a frame or of a write, as it comes. This is the one command that is not the same from run to run.
// One that `stays` keeps to the scene it is in, as the monkey does.
[[noreturn]] void CutPower(Play& play, bool stays = false);

// Taps the load button of a snapshot on the console's "Saved Data" tab, with the disk set to die at one of the changes
// that the load makes, or at a moment of chance up to 3 s after it is done. Each is noted as `CutPower` notes.
// `whileReplacing` counts only the changes once the load's journal is written, so that the next start must roll back.
[[noreturn]] void CutPowerInLoad(Play& play, const Target& loadButton, bool whileReplacing);

// Taps the button that sends a snapshot of the game to the snapshot service, with the disk set to die at one of the
// changes that the upload makes on this device, or at a moment of chance within a second after. Noted as `CutPower`.
[[noreturn]] void CutPowerInUpload(Play& play, const Target& sendButton);

// Launches the game with the disk set to die at one of the changes of its start: mostly while it puts back the files
// that a load cut short had set aside, where there are such, or at a moment of chance within a second after.
[[noreturn]] void CutPowerAtStart(Play& play);

// Launches the game again. Throws a PlayFailure unless it is the same player, with all that was stored more than a
// second before the cut: the game saves within a second of a change. After a load that was cut short, also each of the
// player's other files, as they were set aside, and no set-aside folder; and never anything an upload left.
void CheckNothingLost(Play& play);

}  // namespace Playtest
