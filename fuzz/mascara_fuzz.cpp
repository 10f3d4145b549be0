// The mask file: read, split into the three maps, and looked up.

#include <QFile>
#include <iterator>

#include "data/enlace.h"
#include "fuzz/comun.h"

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

const fuzz::Lector kLectores[] = {
    {"puntos3", "puntos3", leerMascara},
    {"puntos3_repetido", "puntos3", leerMascaraRepetida},
};

}  // namespace

SENDARA_FUZZ_TARGET(kLectores)
