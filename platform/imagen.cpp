#include "platform/imagen.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr qint64 kCabeceraFichero = 14;
constexpr qint64 kCabeceraInfo = 40;

// Rows are read from the file a piece at a time, straight into the picture: the file is
// never held whole beside it.
constexpr qint64 kPieza = 64 * 1024;

// An uncompressed 24-bit bitmap with the plain 40-byte header, whole, read from the
// start of an open file; a null picture for anything else (Qt's reader then decides).
QImage BitmapDe24Bits(QFile& f) {
  uchar d[kCabeceraFichero + kCabeceraInfo];
  if (f.read(reinterpret_cast<char*>(d), sizeof d) != qint64(sizeof d) || d[0] != 'B' || d[1] != 'M') return {};
  const quint32 inicio = qFromLittleEndian<quint32>(d + 10);
  const quint32 tamInfo = qFromLittleEndian<quint32>(d + 14);
  const qint32 ancho = qFromLittleEndian<qint32>(d + 18);
  const qint32 altoConSentido = qFromLittleEndian<qint32>(d + 22);
  const quint16 planos = qFromLittleEndian<quint16>(d + 26);
  const quint16 bits = qFromLittleEndian<quint16>(d + 28);
  const quint32 compresion = qFromLittleEndian<quint32>(d + 30);
  if (tamInfo != kCabeceraInfo || planos != 1 || bits != 24 || compresion != 0) return {};
  if (ancho <= 0 || ancho > 32768 || altoConSentido == 0 || altoConSentido < -32768 || altoConSentido > 32768)
    return {};
  const bool deAbajoArriba = altoConSentido > 0;
  const int alto = deAbajoArriba ? altoConSentido : -altoConSentido;
  const qint64 bytesFila = (static_cast<qint64>(ancho) * 3 + 3) / 4 * 4;
  if (inicio < kCabeceraFichero + kCabeceraInfo || static_cast<qint64>(inicio) + bytesFila * alto > f.size())
    return {};
  if (!f.seek(inicio)) return {};
  QImage r(ancho, alto, QImage::Format_RGB32);
  if (r.isNull()) return {};
  const int filasPieza = int(std::max<qint64>(1, kPieza / bytesFila));
  QByteArray pieza(qsizetype(bytesFila * std::min(filasPieza, alto)), Qt::Uninitialized);
  // Rows in file order: k-th row of the file is picture row y.
  for (int k = 0; k < alto;) {
    const int n = std::min(filasPieza, alto - k);
    if (f.read(pieza.data(), bytesFila * n) != bytesFila * n) return {};
    const auto* s = reinterpret_cast<const uchar*>(pieza.constData());
    for (int j = 0; j < n; ++j, ++k) {
      const uchar* p = s + bytesFila * j;
      auto* fila = reinterpret_cast<QRgb*>(r.scanLine(deAbajoArriba ? alto - 1 - k : k));
      for (int x = 0; x < ancho; ++x, p += 3) fila[x] = qRgb(p[2], p[1], p[0]);
    }
  }
  r.setDotsPerMeterX(qFromLittleEndian<qint32>(d + 38));
  r.setDotsPerMeterY(qFromLittleEndian<qint32>(d + 42));
  return r;
}

}  // namespace

QImage LeerImagen(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
  QImage r = BitmapDe24Bits(f);
  if (!r.isNull()) return r;
  char firma[2] = {};
  const bool bitmap = f.seek(0) && f.read(firma, 2) == 2 && firma[0] == 'B' && firma[1] == 'M';
  f.close();
  // Anything else is read by the reader its extension names, without asking every image
  // plugin whether it knows the file (which loads them all); without an extension, or
  // when that reader does not take it, Qt's readers recognise it by name and content.
  if (!bitmap) {
    const QByteArray formato = QFileInfo(ruta).suffix().toLower().toLatin1();
    if (!formato.isEmpty()) {
      QImageReader lector(ruta, formato);
      lector.setAutoDetectImageFormat(false);
      QImage img = lector.read();
      if (!img.isNull()) return img;
    }
    return QImage(ruta);
  }
  // Any other bitmap goes straight to the bitmap reader, the one its content would
  // choose, without loading every image plugin to ask it first.
  QImageReader lector(ruta, "BMP");
  lector.setAutoDetectImageFormat(false);
  return lector.read();
}

bool CargarImagen(QImage& destino, const QString& ruta) {
  QImage r = LeerImagen(ruta);
  if (r.isNull()) return false;
  destino = std::move(r);
  return true;
}

}  // namespace platform
