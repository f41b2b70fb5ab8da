#pragma once

// Suits the allocator to a game. Call it once, before other threads start.
void TuneHeap();
