// sendara_artwork [data folder] [--preview folder]
//
// Draws the pictures of the data folder's root and writes them as BMP files with the
// names the program looks for: suelo, marco, marcoar, parte, portada (no extension),
// chica.bmp, heli.bmp, rotulon.bmp. With --preview, PNG copies go to the given folder.

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <functional>

#include "dibujos.h"

#ifndef SENDARA_DATA_DIR
#define SENDARA_DATA_DIR "sendara21_22"
#endif

int main(int argc, char** argv) {
  // No window is shown: the offscreen platform does, also without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString vista;
  if (const auto i = args.indexOf(QStringLiteral("--preview")); i >= 0 && i + 1 < args.size()) {
    vista = args.at(i + 1);
    args.remove(i, 2);
  }
  const QDir destino(args.value(0, QStringLiteral(SENDARA_DATA_DIR)));
  if (!destino.exists()) {
    std::fprintf(stderr, "sendara_artwork: no data folder %s\n", qPrintable(destino.path()));
    return 2;
  }
  const struct {
    const char* nombre;
    std::function<QImage()> dibujar;
  } dibujos[] = {
      {"suelo", DibujarSuelo},     {"marco", DibujarMarco},       {"marcoar", DibujarMarcoAr},
      {"parte", DibujarParte},     {"portada", DibujarPortada},   {"chica.bmp", DibujarChica},
      {"heli.bmp", DibujarHeli},   {"rotulon.bmp", DibujarRotulon},
  };
  for (const auto& d : dibujos) {
    const QImage img = d.dibujar().convertToFormat(QImage::Format_RGB32);
    QSaveFile f(destino.filePath(QLatin1String(d.nombre)));
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "BMP") || !f.commit()) {
      std::fprintf(stderr, "sendara_artwork: cannot write %s\n", qPrintable(f.fileName()));
      return 1;
    }
    if (!vista.isEmpty()) img.save(QDir(vista).filePath(QString::fromLatin1(d.nombre).section(QLatin1Char('.'), 0, 0) + QStringLiteral(".png")));
    std::fprintf(stderr, "%s %dx%d\n", d.nombre, img.width(), img.height());
  }
  return 0;
}
