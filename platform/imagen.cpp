#include "platform/imagen.h"

#include <QFile>
#include <QtEndian>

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
  if (inicio < kCabeceraFichero + kCabeceraInfo || inicio + bytesFila * alto > static_cast<quint64>(b.size()))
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

bool CargarImagen(QImage& destino, const QString& ruta) {
  QFile f(ruta);
  if (f.open(QIODevice::ReadOnly)) {
    char firma[2];
    if (f.peek(firma, 2) == 2 && firma[0] == 'B' && firma[1] == 'M') {
      QImage r = BitmapDe24Bits(f.readAll());
      if (!r.isNull()) {
        destino = r;
        return true;
      }
    }
  }
  QImage r;
  if (!r.load(ruta)) return false;
  destino = r;
  return true;
}

}  // namespace platform
