/*
 * Builds a temporary program folder for tests. The constructor copies the fixture files from
 * arranque/ and arranque/cas, writes solid-colour BMP pictures and writes the puntos3 mask from
 * valorPorDefecto. escribir and borrar then let each test change single files, and L1 and LineasL1
 * produce the Latin-1 CR LF text those files hold.
 */
#include "support/datos_prueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

QByteArray L1(const char* utf8) { return QString::fromUtf8(utf8).toLatin1(); }

QByteArray LineasL1(std::initializer_list<const char*> lineas) {
  QByteArray b;
  for (const char* l : lineas) b += L1(l) + "\r\n";
  return b;
}

QByteArray LeerBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
// Rows 197..416 give 1..60 from the column alone, and rows 417..636 give 1..28 from the row; for
// example, (61, 300) gives 2 and (3, 420) gives 1.
int valorPorDefecto(int x, int y) {
  // Map rows 1..196: region (x + y) % 20; districts and zones: their own patterns.
  if (y <= 196) return (x + y) % 20;
  if (y <= 416) return 1 + (x % 60);
  return 1 + (y % 28);
}
}  // namespace

DatosPrueba::DatosPrueba() {
  QDir().mkpath(datos() + QStringLiteral("cas"));
  const QString fuente = QStringLiteral(SENDARA_FIXTURES "/arranque/");
  for (const QString& f : QDir(fuente + QStringLiteral("cas")).entryList(QDir::Files))
    QFile::copy(fuente + QStringLiteral("cas/") + f, datos() + QStringLiteral("cas/") + f);
  // The data files of the folder's root.
  for (const QString& f : QDir(fuente).entryList(QDir::Files)) QFile::copy(fuente + f, datos() + f);
  struct Img {
    const char* nombre;
    int w, h;
    QRgb color;
  };
  const Img imgs[] = {{"chica.bmp", 20, 30, 0xffcc3366}, {"parte", 16, 16, 0xff996633}, {"heli.bmp", 24, 12, 0xff3366cc},
                      {"mapa", 281, 196, 0xff66aa66},    {"mapac", 281, 220, 0xff6688aa}, {"mapam", 281, 220, 0xffaa8866},
                      {"suelo", 10, 8, 0xffeeeecc},      {"marco", 12, 12, 0xff444444}, {"marcoar", 12, 6, 0xff888888},
                      {"portada", 50, 50, 0xff2255aa},
                      {"rotulon.bmp", 30, 14, 0xffddaa44}};
  for (const Img& i : imgs) {
    QImage img(i.w, i.h, QImage::Format_RGB32);
    img.fill(i.color);
    // The format is passed explicitly because names such as "mapa" have no extension to infer it
    // from.
    img.save(datos() + QString::fromLatin1(i.nombre), "BMP");
  }
  escribir(QStringLiteral("puntos3"), puntos3(valorPorDefecto));
}

void DatosPrueba::escribir(const QString& relativa, const QByteArray& bytes) const {
  QFile f(ruta(relativa));
  // Parent folders are made first so that relative paths with subfolders can be written; if the
  // open fails, nothing is written.
  QDir().mkpath(QFileInfo(f).path());
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void DatosPrueba::borrar(const QString& relativa) const { QFile::remove(ruta(relativa)); }

QByteArray DatosPrueba::puntos3(int (*valor)(int x, int y)) {
  // The layout is column by column, 281 columns of 636 rows, with each value stored as 4
  // little-endian bytes; (2, 1) starts at byte 2544.
  QByteArray b(281 * 636 * 4, '\0');
  auto* p = reinterpret_cast<unsigned char*>(b.data());
  for (int x = 1; x <= 281; ++x)
    for (int y = 1; y <= 636; ++y) {
      const auto v = static_cast<quint32>(valor(x, y));
      const qsizetype o = (qsizetype(x - 1) * 636 + (y - 1)) * 4;
      p[o] = v & 0xff;
      p[o + 1] = (v >> 8) & 0xff;
      p[o + 2] = (v >> 16) & 0xff;
      p[o + 3] = (v >> 24) & 0xff;
    }
  return b;
}
