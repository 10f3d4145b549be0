#pragma once
// The allocator's settings of a program run, set once before the application object.
//
// Every window is as large as the screen, and its screen buffer (3 MB at 1024 x 768) is
// given back when the window is put away (FormBase::hideEvent). With the C library's
// defaults each such buffer is mapped afresh and unmapped again, so every window shown
// pays the first touch of some 800 new pages. Kept in the program's heap instead, the
// next window reuses the same memory. Blocks up to 32 MB come from the heap, and up to
// 128 MB of free heap is kept.
//
// Between the two, the window being shown does other work (its page, its native
// window) whose small blocks would be cut from the buffer just given back, leaving it
// too short for the new buffer. So the freed memory is held as one block until the
// next window is about to paint.

#include <cstddef>

namespace platform {

void AjustarMemoria();

// Holds `bytes` of the heap (the buffer just given back), dropping any block held before.
void GuardarMemoriaDePantalla(std::size_t bytes);
// Gives the held block back, for the buffer about to be made.
void SoltarMemoriaDePantalla();

}  // namespace platform
