#pragma once
// The allocator's settings of a program run, set once before the application object.
//
// The windows make and drop pictures of a screen's size (tilings, gradients, chart
// canvases, the maze's surfaces: 3 MB each at 1024 x 768). With the C library's defaults
// each such block is mapped afresh and unmapped again, so every one pays the first touch
// of some 800 new pages. Kept in the program's heap instead, the next one reuses the same
// memory: blocks up to 32 MB come from the heap, and up to 128 MB of free heap is kept.

namespace platform {

void AjustarMemoria();

}  // namespace platform
