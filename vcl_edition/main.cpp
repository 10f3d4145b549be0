// The maze edition of the guidance program: the same windows, opening on the animated
// maze when the animated start is on.

#include <QApplication>

#include "data/edicion.h"
#include "data/enlace.h"
#include "shell/arranque.h"

int main(int argc, char* argv[]) {
  EdicionPrograma = Edicion::Laberinto;
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QStringLiteral("SendaraWindows21_22"));
  IniciarEnlace(QCoreApplication::applicationDirPath());
  const int r = ArranquePrograma();
  FinalizarEnlace();
  return r;
}
