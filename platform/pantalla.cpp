/*
 * Reads the primary screen's height and vertical logical DPI, returning 768 and 96 when Qt reports
 * no primary screen.
 */
#include "platform/pantalla.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

int AltoDePantalla() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

int PuntosPorPulgada() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? static_cast<int>(s->logicalDotsPerInchY()) : 96;
}

}  // namespace platform
