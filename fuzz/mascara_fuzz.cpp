// The mask file: read, split into the three maps, and looked up; and the pictures of
// the data folder, through the picture reader (24-bit bitmaps decoded by our own code).

#include <QFile>
#include <QImage>
#include <iterator>

#include "data/enlace.h"
#include "fuzz/comun.h"
#include "platform/imagen.h"

namespace {

void leerMascara(const QString& r) {
  if (!LeerPuntos(r)) return;
  PartirMascaras();
  for (int x = 0; x <= 282; x += 47)
    for (int y = 0; y <= 221; y += 13) {
      AreaEnMapa(x, y);
      AreaEnMapaC(x, y);
      AreaEnMapaM(x, y);
    }
}

// A short input repeated to the whole size, so the values are what varies.
void leerMascaraRepetida(const QString& r) {
  QFile f(r);
  if (!f.open(QIODevice::ReadWrite)) return;
  const QByteArray corta = f.readAll();
  if (corta.isEmpty()) return;
  QByteArray entera;
  entera.reserve(kTamPuntos3);
  while (entera.size() < kTamPuntos3) entera += corta;
  f.seek(0);
  f.write(entera.left(kTamPuntos3));
  f.close();
  leerMascara(r);
}

void leerImagen(const QString& r) {
  const QImage img = platform::LeerImagen(r);
  if (!img.isNull()) (void)img.pixel(img.width() - 1, img.height() - 1);
}

const fuzz::Lector kLectores[] = {
    {"puntos3", "puntos3", leerMascara},
    {"puntos3_repetido", "puntos3", leerMascaraRepetida},
    {"bitmap_24", "suelo", leerImagen},
    {"bitmap_8", "mapa", leerImagen},
};

}  // namespace

SENDARA_FUZZ_TARGET(kLectores)
