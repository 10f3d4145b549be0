// Writes the main menu's artwork into the given folder (resources/menu of the sources).

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "menu_dibujos.h"

int main(int argc, char** argv) {
  // Set before QGuiApplication is built, so the tool runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <resources/menu folder>\n", argv[0]);
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(carpeta);
  struct Salida {
    const char* nombre;
    QImage imagen;
  };
  // All four images are drawn before any file is written.
  const Salida salidas[] = {{"figura.png", DibujarFigura()},
                            {"puerta.png", DibujarPuerta()},
                            {"bocadillo.png", DibujarBocadillo()},
                            {"iconos.png", DibujarIconos()}};
  for (const Salida& s : salidas) {
    const QString ruta = carpeta + QLatin1Char('/') + QLatin1String(s.nombre);
    // Stops at the first file that fails with status 1. Files saved before it stay written.
    if (!s.imagen.save(ruta, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
      return 1;
    }
  }
  return 0;
}
