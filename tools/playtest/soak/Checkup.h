#pragma once

// Looking for dead ends. Both throw a PlayFailure that says what stood in the child's way.
namespace Playtest {

class Play;

// From wherever the game is, finds the way into a room and sees to the end whatever is going on there, until the room
// takes touches, its camera is free, its buttons are back and its creatures are inside it. It never leaves a room,
// since that would hide the fault.
void SettleInRoom(Play& play);

// Goes to each creature in the room that is not asleep or shut in for a set time, picks it up and carries it a little.
void LiftEveryone(Play& play);

}  // namespace Playtest
