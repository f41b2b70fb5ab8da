#pragma once

// How long the calling thread has worked so far, in milliseconds. Unlike the wall clock it stands still while the
// thread waits, or while other programs have the processor.
double ThreadMilliseconds();

// How long the calling thread has so far been ready to run while every core was busy with other work, in
// milliseconds: on a loaded machine, the part of a slow frame that no change in the game would win back. Zero where
// the system does not tell.
double ThreadWaitForCoreMilliseconds();
