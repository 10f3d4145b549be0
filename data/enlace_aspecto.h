#pragma once
// The look's drawing routines and the hooks the windows call at fixed moments (this
// edition leaves the hooks empty; they keep their call points for one that plays sounds
// or checks the display mode).

#include <QImage>
#include <QRect>

#include "data/enlace.h"

namespace platform {
class Canvas;
class PictureBox;
}  // namespace platform

// Tiles the picture, unscaled, over the whole control from its top-left corner, row by
// row; the last row and column are clipped by the control. An empty picture draws
// nothing.
void RellenarMosaico(platform::PictureBox* control, const QImage& imagen);

// Vertical gradient over the rectangle's rows top .. top + height - 1, from colour
// `desde` on the first row towards `hasta` (the last row stops one step short of it).
void DegradadoVertical(platform::Canvas& lienzo, const QRect& rectangulo, TColor desde, TColor hasta);

// Display-mode hook (called with 0 by the main menu's creation).
void ComprobarModoPantalla(int indicador);
// Called by the help-girl animations at their step.
void NoHacerNada(bool indicador);
// Sound hook of the guidance wizard's arrows.
void ReproducirSonido(bool activar);
// In-memory sound hook of the intermediate-level intro; returns its argument.
bool SonidoEnMemoria(bool activar);
