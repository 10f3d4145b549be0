// The pictures of the data folder read with one opening of their file: the same picture
// the image reader gives, for the shipped bitmaps and for damaged or unusual ones.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include "data/enlace.h"
#include "platform/imagen.h"

namespace {

// `pixeles`: false where the image reader leaves the pixels it could not read undefined.
void esperarIgual(const QString& ruta, const std::string& caso, bool pixeles = true) {
  // The image reader's result is the reference: null, format, size, pixels and resolution of the
  // direct read must all match it.
  const QImage qt(ruta);
  const QImage nuestra = platform::LeerImagen(ruta);
  // A mismatch in nullness ends this helper, since comparing the format and size of a null image
  // with a real one says nothing more.
  ASSERT_EQ(nuestra.isNull(), qt.isNull()) << caso;
  EXPECT_EQ(nuestra.format(), qt.format()) << caso;
  EXPECT_EQ(nuestra.size(), qt.size()) << caso;
  if (pixeles) EXPECT_TRUE(nuestra == qt) << caso;
  EXPECT_EQ(nuestra.dotsPerMeterX(), qt.dotsPerMeterX()) << caso;
  EXPECT_EQ(nuestra.dotsPerMeterY(), qt.dotsPerMeterY()) << caso;
}

}  // namespace

TEST(ImagenesDatos, LasEnviadasSeLeenComoLasLeeElLectorDeImagenes) {
  for (const char* n : {"chica.bmp", "parte", "heli.bmp", "mapa", "mapac", "mapam", "suelo", "marco", "marcoar",
                        "portada", "rotulon.bmp"})
    esperarIgual(RutaEnviada(n), n);
}

TEST(ImagenesDatos, DanadasOInusualesSeLeenComoLasLeeElLectorDeImagenes) {
  QTemporaryDir dir;
  const QByteArray parte = LeerBytes(RutaEnviada("parte"));  // 24 bits, bottom-up
  ASSERT_GT(parte.size(), 1000);
  // Copies the shipped bitmap and writes one little-endian 32-bit field at byte offset `desde`;
  // for example, conCampo(22, -305) stores a negative height, which in a BMP header means rows run
  // top-down.
  auto conCampo = [&](int desde, qint32 valor) {
    QByteArray b = parte;
    qToLittleEndian(valor, b.data() + desde);
    return b;
  };
  QImage png(7, 5, QImage::Format_RGB32);
  png.fill(Qt::red);
  QByteArray bytesPng;
  {
    QFile f(dir.filePath("png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    png.save(&f, "PNG");
  }
  bytesPng = LeerBytes(dir.filePath("png"));
  const struct {
    const char* nombre;
    QByteArray bytes;
    // Cases that give only two fields keep the pixel comparison on.
    bool pixeles = true;
  } casos[] = {
      {"cortada", parte.left(parte.size() / 2)},
      {"diez_veces", parte.repeated(10)},
      {"solo_cabecera", parte.left(54)},
      {"cabecera_corta", parte.left(30)},
      {"de_arriba_abajo", conCampo(22, -305)},
      {"sin_resolucion", conCampo(38, 0)},
      {"datos_mas_alla", conCampo(10, 200000), false},
      {"comprimida", conCampo(30, 1)},
      {"bm_y_basura", QByteArray("BM") + QByteArray(5000, '\x7f')},
      {"vacia", QByteArray()},
      {"png_sin_extension", bytesPng},
  };
  // Each case file is named after its case, so the PNG carries no extension and must be recognised
  // by its content; close() flushes the bytes first.
  for (const auto& c : casos) {
    const QString ruta = dir.filePath(QString::fromLatin1(c.nombre));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    esperarIgual(ruta, c.nombre, c.pixeles);
  }
  // A missing file gives a null image rather than an error.
  EXPECT_TRUE(platform::LeerImagen(dir.filePath("no_existe")).isNull());
}
