/*
 * Reads and writes picture collection files. cargar checks the header line, the count, every index
 * line and every PNG's chunks and header, then builds a lower-case name index that points at the
 * first picture of each name. Pictures stay as PNG bytes until pintura() decodes one on first use
 * and drops its bytes, and patron() cuts one frame from that decoded strip. guardar writes the
 * same layout through a save file that is committed whole.
 */
#include "platform/coleccion.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>
#include <array>
#include <cstring>

namespace platform {

namespace {

const QByteArray kCabecera = QByteArrayLiteral("SENDARA-DXG 1");
constexpr int kMaxImagenes = 4096;
constexpr int kMaxLado = 8192;

bool nombreValido(const QString& n) {
  // Names are 1 to 64 ASCII letters, digits or underscores, so a name never holds the space that
  // separates the fields of an index line.
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
  return re.match(n).hasMatch();
}

// A PNG file's chunks, each with its CRC, from the signature to IEND and no byte after it:
// a picture damaged anywhere is caught before its pixels are decoded.
bool pngEntero(const QByteArray& png) {
  // The CRC lookup table is built once, on the first call, and shared by every later call.
  static const std::array<quint32, 256> tabla = [] {
    std::array<quint32, 256> t{};
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  static const QByteArray firma = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
  if (!png.startsWith(firma)) return false;
  const auto* b = reinterpret_cast<const uchar*>(png.constData());
  const qsizetype total = png.size();
  auto entero = [b](qsizetype i) { return quint32(b[i]) << 24 | quint32(b[i + 1]) << 16 | quint32(b[i + 2]) << 8 | b[i + 3]; };
  qsizetype pos = firma.size();
  // A chunk is its length (4 bytes), type (4), data and CRC (4), so it takes 12 bytes beyond its
  // data. For example, a chunk with 13 data bytes takes 25, and its CRC covers the type plus the
  // data, 17 bytes.
  while (total - pos >= 12) {
    const quint32 largo = entero(pos);
    // The length is checked against the bytes left before it is used as an offset, so a damaged
    // length cannot make the loop read past the end.
    if (largo > quint32(total - pos - 12)) return false;
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = pos + 4; i < pos + 8 + qsizetype(largo); ++i) crc = tabla[(crc ^ b[i]) & 0xFF] ^ (crc >> 8);
    if ((crc ^ 0xFFFFFFFFu) != entero(pos + 8 + largo)) return false;
    const bool fin = std::memcmp(b + pos + 4, "IEND", 4) == 0;
    pos += 12 + qsizetype(largo);
    // IEND must end exactly at the last byte. If fewer than 12 bytes are left and IEND was never
    // seen, the loop ends and the file is refused.
    if (fin) return pos == total;
  }
  return false;
}

// The picture size a whole PNG file gives in its header (the first chunk, IHDR), with a
// bit depth its colour type allows; an invalid size otherwise.
QSize tamPng(const QByteArray& png) {
  constexpr qsizetype kIhdr = 8;  // after the signature
  // The signature (8 bytes), the IHDR length and type (8) and its 13 data bytes must all be
  // present.
  if (png.size() < kIhdr + 8 + 13) return {};
  const auto* b = reinterpret_cast<const uchar*>(png.constData()) + kIhdr;
  auto entero = [](const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; };
  if (entero(b) != 13 || std::memcmp(b + 4, "IHDR", 4) != 0) return {};
  const quint32 ancho = entero(b + 8), alto = entero(b + 12);
  const int bits = b[16], color = b[17];
  bool profundidad = false;
  switch (color) {
    case 0: profundidad = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16; break;
    case 3: profundidad = bits == 1 || bits == 2 || bits == 4 || bits == 8; break;
    case 2: case 4: case 6: profundidad = bits == 8 || bits == 16; break;
    default: break;
  }
  // Compression and filter methods must be 0, and interlace must be 0 or 1.
  if (!profundidad || b[18] != 0 || b[19] != 0 || b[20] > 1) return {};
  // Each side is capped at kMaxLado, so the int conversion below cannot overflow.
  if (ancho < 1 || alto < 1 || ancho > quint32(kMaxLado) || alto > quint32(kMaxLado)) return {};
  return QSize(int(ancho), int(alto));
}

// Stores the reason only when a place for it is given, and returns false so that each check can
// fail in one line.
bool fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

}  // namespace

const QImage& ImagenColeccion::pintura() const {
  if (imagen.isNull() && !png.isEmpty()) {
    // Read as PNG only: asking every image plugin whether it knows the bytes would load
    // them all.
    QBuffer b(&png);
    QImageReader lector(&b, "png");
    lector.setAutoDetectImageFormat(false);
    const QImage img = lector.read();
    // Only a picture of the size its header gave is taken: the pattern geometry rests on it.
    if (img.size() == tam) imagen = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Decoded or not, the bytes are done with: a picture that does not decode stays empty.
    png = QByteArray();
  }
  return imagen;
}

QImage ImagenColeccion::patron(int i) const {
  const int n = patrones();
  if (n <= 0 || altoPatron <= 0) return {};
  // For example, with 4 patterns, i = -1 gives -1 % 4 = -1, which becomes 3, the last frame.
  i %= n;
  if (i < 0) i += n;
  return pintura().copy(i * anchoPatron, 0, anchoPatron, altoPatron);
}

bool ColeccionImagenes::cargar(const QString& ruta, QString* error) {
  // The collection is cleared first, so every failure below leaves it empty.
  clear();
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return fallo(error, QStringLiteral("no existe"));
  const QByteArray todo = f.readAll();
  qsizetype pos = 0;
  auto linea = [&](QByteArray& out) {
    const qsizetype fin = todo.indexOf('\n', pos);
    // Every line, the last index line included, must end with a newline within 256 bytes.
    if (fin < 0 || fin - pos > 256) return false;
    out = todo.mid(pos, fin - pos);
    pos = fin + 1;
    return true;
  };
  QByteArray l;
  if (!linea(l) || l != kCabecera) return fallo(error, QStringLiteral("cabecera"));
  bool ok = false;
  if (!linea(l)) return fallo(error, QStringLiteral("cuenta"));
  const int n = l.toInt(&ok);
  if (!ok || n < 0 || n > kMaxImagenes) return fallo(error, QStringLiteral("cuenta"));

  struct Entrada {
    QString nombre;
    int ancho, alto;
    qint64 bytes;
  };
  QList<Entrada> indice;
  for (int i = 0; i < n; ++i) {
    if (!linea(l)) return fallo(error, QStringLiteral("índice"));
    const QList<QByteArray> c = l.split(' ');
    if (c.size() != 4) return fallo(error, QStringLiteral("índice"));
    Entrada e{QString::fromLatin1(c[0]), 0, 0, 0};
    bool a = false, b = false, d = false;
    e.ancho = c[1].toInt(&a);
    e.alto = c[2].toInt(&b);
    e.bytes = c[3].toLongLong(&d);
    if (!a || !b || !d || !nombreValido(e.nombre) || e.ancho < 1 || e.alto < 1 || e.ancho > kMaxLado ||
        e.alto > kMaxLado || e.bytes < 1)
      return fallo(error, QStringLiteral("índice: ") + e.nombre);
    indice << e;
  }
  QList<ImagenColeccion> leidas;
  for (const Entrada& e : indice) {
    // The byte count is compared with the bytes remaining rather than added to pos, so a huge
    // count cannot overflow.
    if (e.bytes > todo.size() - pos) return fallo(error, QStringLiteral("corto: ") + e.nombre);
    QByteArray png = todo.mid(pos, e.bytes);
    pos += e.bytes;
    // The chunks are checked before the header is read, so tamPng only ever sees whole files.
    const QSize tam = pngEntero(png) ? tamPng(png) : QSize();
    if (!tam.isValid()) return fallo(error, QStringLiteral("imagen: ") + e.nombre);
    // For example, a PNG 96 wide with a pattern width of 32 holds 3 patterns, and its height must
    // equal the pattern height.
    if (tam.height() != e.alto || tam.width() % e.ancho != 0) return fallo(error, QStringLiteral("imagen: ") + e.nombre);
    ImagenColeccion leida{e.nombre, QImage(), e.ancho, e.alto, png, tam};
    leidas << leida;
  }
  // Any bytes after the last PNG refuse the whole file.
  if (pos != todo.size()) return fallo(error, QStringLiteral("sobran bytes"));
  // The collection is filled only here, after every check has passed.
  imagenes_ = leidas;
  for (qsizetype i = 0; i < imagenes_.size(); ++i) {
    const QString clave = imagenes_[i].nombre.toLower();
    // When two names differ only in case, the first one keeps the lookup; the later one is still
    // listed in imagenes().
    if (!porNombre_.contains(clave)) porNombre_.insert(clave, i);
  }
  return true;
}

bool ColeccionImagenes::guardar(const QString& ruta, const QList<ImagenColeccion>& imagenes, QString* error) {
  QByteArray indice = kCabecera + '\n' + QByteArray::number(imagenes.size()) + '\n';
  QByteArray cuerpo;
  for (const ImagenColeccion& i : imagenes) {
    // The same shape rules that cargar applies to the index are checked before anything is
    // written.
    if (!nombreValido(i.nombre) || i.anchoPatron < 1 || i.size().width() % i.anchoPatron != 0 ||
        i.size().height() != i.altoPatron)
      return fallo(error, QStringLiteral("imagen mal formada: ") + i.nombre);
    // A decoded picture is re-encoded at level 9, and an undecoded one keeps its stored bytes. A
    // picture whose decode failed holds neither, so its save fails.
    QByteArray png = i.imagen.isNull() ? i.png : QByteArray();
    if (png.isEmpty()) {
      QBuffer b(&png);
      b.open(QIODevice::WriteOnly);
      if (!i.imagen.save(&b, "PNG", 9)) return fallo(error, QStringLiteral("png: ") + i.nombre);
    }
    indice += i.nombre.toLatin1() + ' ' + QByteArray::number(i.anchoPatron) + ' ' + QByteArray::number(i.altoPatron) +
              ' ' + QByteArray::number(png.size()) + '\n';
    cuerpo += png;
  }
  // QSaveFile replaces ruta only on commit, so any failure leaves the old file as it was.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return fallo(error, f.errorString());
  f.write(indice);
  f.write(cuerpo);
  if (!f.commit()) return fallo(error, f.errorString());
  return true;
}

const ImagenColeccion* ColeccionImagenes::find(const QString& nombre) const {
  const auto i = porNombre_.constFind(nombre.toLower());
  // The pointer goes into imagenes_ and stays valid only until the next cargar or clear.
  return i == porNombre_.cend() ? nullptr : &imagenes_[*i];
}

}  // namespace platform
