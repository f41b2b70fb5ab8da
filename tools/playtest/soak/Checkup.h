#pragma once

// Looking for dead ends. Both throw a PlayFailure that says what stood in the child's way.
namespace Playtest {

class Play;
struct Target;

// From wherever the game is, finds the way into a room and sees to the end whatever is going on there, until the room
// takes touches, its camera is free, its buttons are back and its creatures are inside it. It never leaves a room,
// since that would hide the fault.
void SettleInRoom(Play& play);

// Carries the nearest creature that can be carried onto the target, a toy of the room, until one stays there or a
// loading screen comes. Throws a PlayFailure when none does after twenty tries.
void BringTo(Play& play, const Target& target);

// Goes to each creature in the room that is not asleep or shut in for a set time, picks it up and carries it a little.
void LiftEveryone(Play& play);

}  // namespace Playtest
