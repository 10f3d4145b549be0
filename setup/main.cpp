// The setup tool: installs the program and its data folder from the folder it runs in.

#include <QApplication>
#include <QToolTip>
#include <cstdio>

#include "platform/escritura.h"
#include "platform/fuentes.h"
#include "platform/instanciaunica.h"
#include "platform/services.h"
#include "setup/Install.h"
#include "setup/aspecto.h"
#include "setup/instalacion.h"

int main(int argc, char* argv[]) {
  platform::IgnorarLimiteDeTamano();
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QStringLiteral("ConfiguraSendara"));
  QApplication::setStyle(EstiloConfigura());
  CargarIdiomaConfigura();
  platform::InstalarCaras();
  QPalette hints = QToolTip::palette();
  hints.setColor(QPalette::ToolTipBase, ColorHintSetup);
  hints.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(hints);

  const platform::InstanciaUnica unica(QStringLiteral("ConfiguraSendara"));
  if (!unica.adquirida()) {
    // Another copy running, or no way to know: the runtime folder cannot be written.
    const QString aviso =
        unica.sinBloqueo()
            ? QStringLiteral("¡¡ El programa de Configuración no puede arrancar !!\r") + unica.textoFallo()
            : QStringLiteral("¡¡ El programa de Configuración ya está funcionando !!\r Mira en la barra de tareas...");
    // Also on the error output, for whoever started it from a terminal.
    std::fprintf(stderr, "%s\n", qPrintable(QString(aviso).replace(QLatin1Char('\r'), QLatin1Char('\n'))));
    std::fflush(stderr);
    platform::servicios().mensaje(aviso);
    return 1;
  }
  return ArrancarConfigura();
}
