#include "platform/imagen.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <utility>

namespace platform {

namespace {

constexpr qint64 kCabeceraFichero = 14;
constexpr qint64 kCabeceraInfo = 40;

// An uncompressed 24-bit bitmap with the plain 40-byte header, whole; a null picture for
// anything else (Qt's reader then decides).
QImage BitmapDe24Bits(const QByteArray& b) {
  if (b.size() < kCabeceraFichero + kCabeceraInfo || !b.startsWith("BM")) return {};
  const auto* d = reinterpret_cast<const uchar*>(b.constData());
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
  if (inicio < kCabeceraFichero + kCabeceraInfo || static_cast<qint64>(inicio) + bytesFila * alto > b.size())
    return {};
  QImage r(ancho, alto, QImage::Format_RGB32);
  if (r.isNull()) return {};
  for (int y = 0; y < alto; ++y) {
    const uchar* s = d + inicio + bytesFila * (deAbajoArriba ? alto - 1 - y : y);
    auto* fila = reinterpret_cast<QRgb*>(r.scanLine(y));
    for (int x = 0; x < ancho; ++x, s += 3) fila[x] = qRgb(s[2], s[1], s[0]);
  }
  r.setDotsPerMeterX(qFromLittleEndian<qint32>(d + 38));
  r.setDotsPerMeterY(qFromLittleEndian<qint32>(d + 42));
  return r;
}

}  // namespace

QImage LeerImagen(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
  const QByteArray bytes = f.readAll();
  f.close();
  // Anything but a bitmap is recognised by Qt's readers, by its name and content.
  if (!bytes.startsWith("BM")) return QImage(ruta);
  QImage r = BitmapDe24Bits(bytes);
  if (!r.isNull()) return r;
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
