#include "engine/platform/Heap.h"

#include <malloc.h>

// Pages, their smaller copies and the driver's copies of them are freed and taken anew by the megabyte at each change
// of scene. On the heap they left free stretches between the blocks still in use, and those grew with every change.
// So a block of a megabyte or more gets memory of its own, which goes back to the system as soon as it is freed; the
// price is a fault for every 4 KiB as it is filled. The rest share one heap, whose top goes back as soon as more than
// a megabyte lies free there. Handing back the stretches below the top as well, at each change of scene, only made
// the next room fault them in anew.
void TuneHeap() {
  constexpr int LARGEST_BLOCK_ON_THE_HEAP = 1 << 20;
  constexpr int MOST_KEPT_AT_THE_TOP = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK_ON_THE_HEAP);
  mallopt(M_TRIM_THRESHOLD, MOST_KEPT_AT_THE_TOP);
  mallopt(M_ARENA_MAX, 1);
}
