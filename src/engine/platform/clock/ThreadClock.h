#pragma once

// How long the calling thread has worked so far, in milliseconds. Unlike the wall clock it stands still while the
// thread waits, or while other programs have the processor.
double ThreadMilliseconds();
