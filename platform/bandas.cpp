#include "platform/bandas.h"

#include <algorithm>

namespace platform {

namespace {
// Rows per call. The engine shares out a call that makes about a hundred row pieces or
// more; a row clipped around the controls above it is cut into several pieces.
constexpr int kFilasPorBanda = 16;
}  // namespace

void RellenarPorBandas(QPainter& p, const QRect& r, const QBrush& relleno) {
  for (int y = r.top(); y <= r.bottom(); y += kFilasPorBanda)
    p.fillRect(QRect(r.left(), y, r.width(), std::min(kFilasPorBanda, r.bottom() + 1 - y)), relleno);
}

void DibujarPorBandas(QPainter& p, const QPoint& destino, const QImage& imagen) {
  for (int y = 0; y < imagen.height(); y += kFilasPorBanda) {
    const QRect fuente(0, y, imagen.width(), std::min(kFilasPorBanda, imagen.height() - y));
    p.drawImage(destino + QPoint(0, y), imagen, fuente);
  }
}

}  // namespace platform
