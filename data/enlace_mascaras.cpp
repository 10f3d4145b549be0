// Region masks of the three maps, the points of the regions on the region map and the
// province codes of the vocational places.

#include <QFile>
#include <utility>

#include "data/enlace.h"
#include "platform/services.h"

namespace {

// The mask file start-up checked and nobody has read yet; empty when there is none.
QString& mascarasPendientes() {
  static QString ruta;
  return ruta;
}

// Opens the mask file when it holds a whole record; otherwise the missing-file message.
bool abrirPuntos(QFile& f) {
  // A file shorter than one record of kTamPuntos3 bytes counts as missing: the message is shown
  // and ErrorArranque is set.
  if (!f.open(QIODevice::ReadOnly) || f.size() < kTamPuntos3) {
    platform::servicios().mensaje(QStringLiteral("Faltan ficheros"));
    ErrorArranque = 1;
    return false;
  }
  return true;
}

void leerMascarasPendientes() {
  if (mascarasPendientes().isEmpty()) return;
  // The path is taken and cleared before reading, so the file is read at most once, even when that
  // read fails.
  const QString ruta = std::exchange(mascarasPendientes(), QString());
  if (LeerPuntos(ruta)) PartirMascaras();
}

}  // namespace

bool PrepararMascaras(const QString& ruta) {
  QFile f(ruta);
  if (!abrirPuntos(f)) return false;
  // Only the check happens now. The data is read by the first AreaEnMapa, AreaEnMapaC or
  // AreaEnMapaM call, unless OlvidarMascarasPendientes drops the path first.
  mascarasPendientes() = ruta;
  return true;
}

void OlvidarMascarasPendientes() { mascarasPendientes().clear(); }

bool LeerPuntos(const QString& ruta) {
  QFile f(ruta);
  if (!abrirPuntos(f)) return false;
  const QByteArray datos = f.read(kTamPuntos3);
  if (datos.size() < kTamPuntos3) {
    platform::servicios().mensaje(QStringLiteral("Faltan ficheros"));
    ErrorArranque = 1;
    return false;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(datos.constData());
  for (int x = 1; x <= 281; ++x)
    for (int y = 1; y <= 636; ++y) {
      // All 636 values of one x are stored together, four bytes each, assembled little-endian. For
      // example, x = 2 and y = 3 read bytes 2552 to 2555, since (1 * 636 + 2) * 4 = 2552.
      const qint64 o = ((qint64(x) - 1) * 636 + (y - 1)) * 4;
      const quint32 v = quint32(p[o]) | quint32(p[o + 1]) << 8 | quint32(p[o + 2]) << 16 | quint32(p[o + 3]) << 24;
      Puntos[x][y] = static_cast<std::int32_t>(v);
    }
  return true;
}

namespace {
// Point values outside 0..255 become 0 in the masks.
Byte aByte(std::int32_t v) { return (v >= 0 && v <= 255) ? static_cast<Byte>(v) : 0; }
}  // namespace

void PartirMascaras() {
  for (int x = 1; x <= 281; ++x) {
    // Each x of Puntos holds the three maps one after another: values 1..196 go to MascaraMapa,
    // 197..416 to MascaraMapaC and 417..636 to MascaraMapaM.
    for (int y = 1; y <= 196; ++y) MascaraMapa[x][y] = aByte(Puntos[x][y]);
    for (int y = 1; y <= 220; ++y) MascaraMapaC[x][y] = aByte(Puntos[x][196 + y]);
    for (int y = 1; y <= 220; ++y) MascaraMapaM[x][y] = aByte(Puntos[x][416 + y]);
  }
}

void FijarPuntosRegiones() {
  for (int k = 1; k <= kRegiones; ++k) {
    PuntosRegionX[k] = kPuntosRegionX[k - 1];
    PuntosRegionY[k] = kPuntosRegionY[k - 1];
  }
}

void CargarCodigosFP() {
  static const char* const codigos =
      "37 38 39 3A 3B 3C 3G 3D 3E 3F 16 1I 1J 1K 11 2E 36 3J 14 21 24 2D 26 27 12 13 17 1A 1D 1E 1F 1G 1H "
      "45 4A 46 47 48 49 2K 2L 15 18 19 1B 2J 28 2H 29 2A 2B 2C 33 2I 42 43 41 44 22 25 23 2G 31 32";
  const QStringList l = QString::fromLatin1(codigos).split(QLatin1Char(' '));
  // The 64 codes fill entries 1..64 in string order, and entry 65 is left empty.
  for (int k = 1; k <= 64; ++k) CodigosFP[k] = l.at(k - 1);
  CodigosFP[65] = QString();
}

int AreaEnMapa(int X, int Y) {
  leerMascarasPendientes();
  // Points off the map give -1, which is distinct from every mask value 0..255.
  return (X >= 1 && X <= 281 && Y >= 1 && Y <= 196) ? MascaraMapa[X][Y] : -1;
}
int AreaEnMapaC(int X, int Y) {
  leerMascarasPendientes();
  return (X >= 1 && X <= 281 && Y >= 1 && Y <= 220) ? MascaraMapaC[X][Y] : -1;
}
int AreaEnMapaM(int X, int Y) {
  leerMascarasPendientes();
  return (X >= 1 && X <= 281 && Y >= 1 && Y <= 220) ? MascaraMapaM[X][Y] : -1;
}
