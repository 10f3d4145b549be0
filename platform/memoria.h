#pragma once
// The allocator's settings of a program run, set once before the application object, and
// the memory of large pictures.
//
// The windows make and drop pictures of a screen's size (tilings, gradients, chart
// canvases, the maze's surfaces: 3 MB each at 1024 x 768). With the C library's defaults
// each such block is mapped afresh and unmapped again, so every one pays the first touch
// of some 800 new pages. Kept in the program's heap instead, the next one reuses the same
// memory: blocks up to 32 MB come from the heap, and up to 128 MB of free heap is kept.

#include <QImage>
#include <QSize>

namespace platform {

void AjustarMemoria();

// A new picture of `tam` for drawing on. A large one (a chart's, a window's: a megabyte
// or more of 32-bit pixels) takes its memory in the system's large pages where it gives
// them, so that its first drawing touches a page or two instead of several hundred (each
// first touch of a page is a fault that the system serves on its own); its memory is
// rounded up to whole large pages (2 MB). Any other picture, or when large pages cannot
// be had, is an ordinary one. Either way the pixels are undefined until drawn, and the
// picture is an ordinary one to everything that uses it.
QImage ImagenNueva(const QSize& tam, QImage::Format formato);

}  // namespace platform
