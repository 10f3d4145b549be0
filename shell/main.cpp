// The guidance program.

#include <QApplication>

#include "data/enlace.h"
#include "platform/services.h"
#include "shell/arranque.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QStringLiteral("Sendara"));
  IniciarEnlace(QCoreApplication::applicationDirPath());
  const int r = ArranquePrograma();
  FinalizarEnlace();
  return r;
}
