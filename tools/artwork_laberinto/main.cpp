// Draws the maze's two picture collections into a data folder:
//   sendara_artwork_laberinto <data folder>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "tools/artwork_laberinto/laberinto_dibujos.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: sendara_artwork_laberinto <carpeta de datos>\n");
    return 2;
  }
  const QDir carpeta(QString::fromLocal8Bit(argv[1]));
  QString error;
  // Both files go into the same folder. The || stops at the first failed save, so vector.DXG is
  // not attempted when segdxg1.DXG fails, and error holds the message printed below.
  if (!platform::ColeccionImagenes::guardar(carpeta.filePath(QStringLiteral("segdxg1.DXG")),
                                            laberinto::ColeccionFigura(), &error) ||
      !platform::ColeccionImagenes::guardar(carpeta.filePath(QStringLiteral("vector.DXG")),
                                            laberinto::ColeccionEscenario(), &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
