#pragma once
// Large fills and picture copies on the calling thread, in bands of rows. The raster
// engine hands an operation of about a hundred row pieces or more to worker threads;
// waking them costs several times more than filling or copying a window's pixels here. What is drawn is
// the same, pixel for pixel, as one call over the whole rectangle.

#include <QPainter>

namespace platform {

void RellenarPorBandas(QPainter& p, const QRect& r, const QBrush& relleno);
// The whole picture, unscaled, with its top-left corner at `destino`.
void DibujarPorBandas(QPainter& p, const QPoint& destino, const QImage& imagen);

}  // namespace platform
