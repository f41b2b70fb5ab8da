#include "engine/platform/Heap.h"

#include <malloc.h>

// Memory that is fresh from the system costs a fault for every 4 KiB, which was most of what a page's upload took.
// So what one page frees is kept for the next, whichever thread asks.
void TuneHeap() {
  constexpr int LARGEST_BLOCK_ON_THE_HEAP = 16 << 20;
  constexpr int MOST_KEPT_AT_THE_TOP = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK_ON_THE_HEAP);
  mallopt(M_TRIM_THRESHOLD, MOST_KEPT_AT_THE_TOP);
  mallopt(M_ARENA_MAX, 1);
}

void TrimHeap() { malloc_trim(0); }
