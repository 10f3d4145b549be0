#pragma once
// The allocator's settings of a program run, set once before the application object.
//
// Every window is as large as the screen, and its screen buffer (3 MB at 1024 x 768) is
// given back when the window is put away (FormBase::hideEvent). With the C library's
// defaults each such buffer is mapped afresh and unmapped again, so every window shown
// pays the first touch of some 800 new pages. Kept in the program's heap instead, the
// next window reuses the same memory. Blocks up to 32 MB come from the heap, and up to
// 128 MB of free heap is kept.

namespace platform {

void AjustarMemoria();

}  // namespace platform
