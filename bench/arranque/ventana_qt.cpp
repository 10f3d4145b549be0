// The yardstick of the start-up measurement (bench/arranque.sh): a bare Qt window of the
// given size, started the way the program starts (no screen scaling) and ended right after
// its first paint, when a bare window is ready for a click.

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "platform/primerapintura.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  const int ancho = argc > 1 ? std::atoi(argv[1]) : 1024;
  const int alto = argc > 2 ? std::atoi(argv[2]) : 768;
  QWidget ventana;
  ventana.resize(ancho, alto);
  platform::TerminarTrasPrimeraPintura(&ventana);
  ventana.show();
  return app.exec();
}
