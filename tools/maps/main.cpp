// sendara_maps [kgeography folder] [data folder] [--preview folder]
//
// Builds the maps of the data folder from Debian's kgeography-data (region and district
// maps) and from its own drawing (zone map), and writes into the data folder:
//   mapa (281 x 196), mapac (281 x 220), mapam (281 x 220)   BMP pictures, no extension
//   puntos3   the masks of the three maps: 281 columns of 636 little-endian int32
//             (196 rows of mapa, 220 of mapac, 220 of mapam), column after column.
// Each picture is painted from the same index image as its mask, so that a pixel of an
// area in the mask has that area's colour in the picture, and border and background
// pixels have mask 0. With --preview, the maps are also written as PNG files three times
// as large with each area's number on it, to check the numbering by eye.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <cstring>
#include <set>

#include "mapas.h"

#ifndef SENDARA_DATA_DIR
#define SENDARA_DATA_DIR "sendara21_22"
#endif

namespace {

void Decir(const QString& s) { std::fprintf(stderr, "%s\n", qPrintable(s)); }

// Writes a picture as BMP with a palette of its colours in sorted order, so that the
// same picture always gives the same bytes.
bool GuardarBmp(const QImage& img, const QString& ruta) {
  const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
  std::set<QRgb> colores;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) colores.insert(rgb.pixel(x, y));
  if (colores.size() > 256) return false;
  const QList<QRgb> tabla(colores.begin(), colores.end());
  QImage salida(rgb.size(), QImage::Format_Indexed8);
  // The writer copies whole scan lines: zero their padding too, or it is left to chance.
  std::memset(salida.bits(), 0, std::size_t(salida.sizeInBytes()));
  salida.setColorTable(tabla);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) salida.setPixel(x, y, uint(tabla.indexOf(rgb.pixel(x, y))));
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly) || !salida.save(&f, "BMP")) return false;
  return f.commit();
}

bool GuardarPuntos3(const Indice& a, const Indice& c, const Indice& m, const QString& ruta) {
  QByteArray datos;
  datos.reserve(kAnchoMapas * 636 * 4);
  auto poner = [&datos](int v) {
    const quint32 u = quint32(v);
    for (int k = 0; k < 4; ++k) datos.append(char((u >> (8 * k)) & 0xff));
  };
  for (int x = 0; x < kAnchoMapas; ++x) {
    for (int y = 0; y < kAltoMapa; ++y) poner(a.at(x, y));
    for (int y = 0; y < kAltoMapaCM; ++y) poner(c.at(x, y));
    for (int y = 0; y < kAltoMapaCM; ++y) poner(m.at(x, y));
  }
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) return false;
  return f.commit();
}

}  // namespace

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
  const QString kgeo = args.value(0, QStringLiteral("/usr/share/kgeography"));
  const QString destino = args.value(1, QStringLiteral(SENDARA_DATA_DIR));

  if (!QFile::exists(QDir(kgeo).filePath(QStringLiteral("spain.kgm"))) ||
      !QFile::exists(QDir(kgeo).filePath(QStringLiteral("catalonia_comarques.kgm")))) {
    Decir(QStringLiteral("sendara_maps: the kgeography-data maps are not in %1 (install the Debian package "
                         "kgeography-data); nothing was written.")
              .arg(kgeo));
    return 2;
  }
  if (!QDir(destino).exists()) {
    Decir(QStringLiteral("sendara_maps: no data folder %1").arg(destino));
    return 2;
  }

  QStringList informe;
  QString error;
  MapaFuente espana, cataluna, madrid;
  if (!MapaEspana(kgeo, espana, informe, error) || !MapaCataluna(kgeo, cataluna, informe, error) ||
      !MapaMadrid(madrid, informe, error)) {
    for (const auto& l : informe) Decir(l);
    Decir(QStringLiteral("sendara_maps: ") + error);
    return 1;
  }
  const Mapa a = Dibujar(espana.indice, espana.relleno, ColorFondoMapa(), ColorBordeMapa(), espana.lineas);
  const Mapa c = Dibujar(cataluna.indice, cataluna.relleno, ColorFondoMapa(), ColorBordeMapa());
  const Mapa m = Dibujar(madrid.indice, madrid.relleno, ColorFondoMapa(), ColorBordeMapa());

  // The cut borders must leave every region point and every area.
  for (int k = 1; k <= kRegiones; ++k)
    if (a.mascara.at(kPuntosRegionX[k - 1] - 1, kPuntosRegionY[k - 1] - 1) != k) {
      Decir(QStringLiteral("sendara_maps: the point of region %1 lies on a border").arg(k));
      return 1;
    }
  const auto quedan = [](const Indice& im, int hasta, const char* que) {
    const auto p = Piezas(im);
    for (int k = 1; k <= hasta; ++k)
      if (!p.count(k)) {
        Decir(QStringLiteral("sendara_maps: %1 %2 is all border").arg(QLatin1String(que)).arg(k));
        return false;
      }
    return true;
  };
  if (!vista.isEmpty()) {
    const auto numerar = [&vista](const Mapa& mm, const char* nombre) {
      QImage g = mm.imagen.scaled(mm.imagen.size() * 3);
      QPainter p(&g);
      QFont f = p.font();
      f.setPixelSize(11);
      p.setFont(f);
      for (const auto& [w, c] : Centroides(mm.mascara))
        p.drawText(QRectF(c.x() * 3 - 15, c.y() * 3 - 8, 30, 16), Qt::AlignCenter, QString::number(w));
      p.end();
      g.save(QDir(vista).filePath(QLatin1String(nombre) + QStringLiteral(".png")));
    };
    numerar(a, "mapa");
    numerar(c, "mapac");
    numerar(m, "mapam");
  }
  if (!quedan(a.mascara, kRegiones, "region") || !quedan(c.mascara, 41, "district") || !quedan(m.mascara, 28, "zone"))
    return 1;

  const QDir d(destino);
  if (!GuardarBmp(a.imagen, d.filePath(QStringLiteral("mapa"))) ||
      !GuardarBmp(c.imagen, d.filePath(QStringLiteral("mapac"))) ||
      !GuardarBmp(m.imagen, d.filePath(QStringLiteral("mapam"))) ||
      !GuardarPuntos3(a.mascara, c.mascara, m.mascara, d.filePath(QStringLiteral("puntos3")))) {
    Decir(QStringLiteral("sendara_maps: cannot write into %1").arg(destino));
    return 1;
  }
  for (const auto& l : informe) Decir(l);
  Decir(QStringLiteral("zones of mapam:"));
  for (const auto& l : NombresZonasMadrid()) Decir(QStringLiteral("  ") + l);
  Decir(QStringLiteral("sendara_maps: wrote mapa, mapac, mapam and puntos3 into %1").arg(destino));
  return 0;
}
