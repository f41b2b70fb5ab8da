#pragma once

// Suits the allocator to a game. Call it once, before other threads start.
void TuneHeap();
// Hands what has been freed back to the system. It takes some milliseconds, so keep it for a change of scene.
void TrimHeap();
