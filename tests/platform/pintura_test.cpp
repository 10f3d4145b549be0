// Pictures shown before they are made, band-wise painting, the bitmap reader and the
// shared strips: each shows the same pixels as the plain way.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTemporaryDir>

#include "data/enlace_aspecto.h"
#include "platform/app.h"
#include "platform/bandas.h"
#include "platform/imagen.h"
#include "platform/imagestrip.h"
#include "platform/panel.h"
#include "platform/picturebox.h"

using namespace platform;

namespace {

QImage Tesela(bool alfa) {
  QImage t(37, 23, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) t.setPixelColor(x, y, QColor(x * 6, y * 11, 90, alfa ? (x + y) * 4 : 255));
  return t;
}

// What a window shows: the parent's grab, painted as on screen.
QImage Captura(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

// A tiled control shows its tiles before its picture is made; the picture made on demand
// is the same, also under a panel that cuts the rows, for opaque and translucent tiles.
TEST(PinturaDiferida, ElMosaicoPintadoEsElMismoQueSuImagen) {
  for (const bool alfa : {false, true}) {
    QWidget ventana;
    ventana.resize(300, 260);
    QPalette p = ventana.palette();
    p.setColor(QPalette::Window, Qt::magenta);  // would show through any gap
    ventana.setPalette(p);
    ventana.setAutoFillBackground(true);
    PictureBox caja(&ventana);
    caja.setGeometry(0, 0, 300, 260);
    Panel encima(&ventana);
    encima.setGeometry(40, 30, 50, 170);
    encima.setColor(Qt::darkGreen);
    RellenarMosaico(&caja, Tesela(alfa));
    EXPECT_TRUE(caja.diferida());
    EXPECT_EQ(caja.testAttribute(Qt::WA_OpaquePaintEvent), !alfa);
    const QImage pintada = Captura(ventana);

    const QImage imagen = caja.picture();  // made now
    EXPECT_FALSE(caja.diferida());
    ASSERT_EQ(imagen.size(), QSize(300, 260));
    QImage esperada = imagen.convertToFormat(QImage::Format_RGB32);
    for (int y = 30; y < 200; ++y)
      for (int x = 40; x < 90; ++x) esperada.setPixel(x, y, pintada.pixel(x, y));  // the panel
    EXPECT_EQ(pintada, esperada) << (alfa ? "translucent" : "opaque");
    EXPECT_EQ(pintada, Captura(ventana)) << "the made picture shows the same";
  }
}

// Drawing on a tiled control, or tiling it again, draws over the tiles; a new picture or
// clearing ends the deferred one.
TEST(PinturaDiferida, DibujarEncimaPartaDeLasTeselas) {
  const QImage t = Tesela(false);
  PictureBox caja;
  caja.resize(100, 60);
  RellenarMosaico(&caja, t);
  caja.canvas().setBrushColor(Qt::red);
  caja.canvas().fillRect(QRect(0, 0, 5, 5));
  EXPECT_EQ(caja.picture().pixelColor(2, 2), QColor(Qt::red));
  EXPECT_EQ(caja.picture().pixel(50, 40), t.pixel(50 % 37, 40 % 23));

  PictureBox otra;
  otra.resize(100, 60);
  RellenarMosaico(&otra, t);
  RellenarMosaico(&otra, Tesela(true));  // over the first tiling, not instead of it
  EXPECT_FALSE(otra.diferida());
  otra.clear();
  EXPECT_TRUE(otra.picture().isNull());
  EXPECT_FALSE(otra.testAttribute(Qt::WA_OpaquePaintEvent));
}

// A gradient painted straight onto the screen looks like the picture made later; controls
// of one size share that picture.
TEST(PinturaDiferida, ElDegradadoEnPantallaEsElDeLaImagen) {
  const QSize tam(120, 300);
  QWidget ventana;
  ventana.resize(tam);
  PictureBox caja(&ventana), otra;
  caja.setGeometry(QRect(QPoint(0, 0), tam));
  otra.resize(tam);
  DegradadoVerticalDiferido({&caja, &otra}, 0x00FFFFFF, 0x0000A000);
  const QImage pintada = Captura(ventana);
  EXPECT_EQ(pintada, caja.picture().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(pintada.pixelColor(5, 0), QColor(Qt::white));
  EXPECT_EQ(otra.picture().constBits(), caja.picture().constBits());
}

TEST(Bandas, RellenoYCopiaComoUnaSolaLlamada) {
  const QImage fuente = Tesela(true).scaled(180, 300);
  const QRegion recorte = QRegion(0, 0, 200, 400) - QRegion(30, 40, 20, 250) - QRegion(100, 10, 5, 380);
  const auto pintar = [&](bool porBandas) {
    QImage r(200, 400, QImage::Format_RGB32);
    r.fill(Qt::gray);
    QPainter p(&r);
    p.setClipRegion(recorte);
    const QBrush teselas(Tesela(false));
    if (porBandas) {
      RellenarPorBandas(p, QRect(3, 5, 190, 390), teselas);
      DibujarPorBandas(p, QPoint(7, 9), fuente);
    } else {
      p.fillRect(QRect(3, 5, 190, 390), teselas);
      p.drawImage(QPoint(7, 9), fuente);
    }
    return r;
  };
  EXPECT_EQ(pintar(true), pintar(false));
}

// A tall scroll bar, painted band by band by the program's style, shows what the style it
// stands over paints in one go: at either end and between, over a coloured window.
TEST(Bandas, LaBarraDeDesplazamientoAltaSeVeIgual) {
  App::instancia().instalarEstilo();
  auto* programa = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(programa, nullptr);
  for (const int valor : {0, 37, 100}) {
    const auto pintar = [&](QStyle* estilo) {
      QWidget ventana;
      ventana.resize(40, 360);
      QPalette colores = ventana.palette();
      colores.setColor(QPalette::Window, Qt::magenta);
      ventana.setPalette(colores);
      ventana.setAutoFillBackground(true);
      QScrollBar barra(Qt::Vertical, &ventana);
      if (estilo) barra.setStyle(estilo);
      barra.setRange(0, 100);
      barra.setPageStep(20);
      barra.setValue(valor);
      barra.setGeometry(11, 7, 17, 333);
      return Captura(ventana);
    };
    EXPECT_EQ(pintar(nullptr), pintar(programa->baseStyle())) << valor;
  }
}

// The bitmaps read here give what Qt's reader gives; what this reader does not take
// (other depths, cut files, other formats) is left to Qt's.
TEST(CargarImagen, IgualQueElLectorDeQt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage color(13, 7, QImage::Format_RGB32);  // 13 x 3 bytes: each row padded
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x) color.setPixelColor(x, y, QColor(x * 19, y * 30, 200 - x * 7));
  const auto bmp = [&](const QImage& img) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return b;
  };
  const QByteArray de24 = bmp(color);
  ASSERT_EQ(de24.at(28), 24);
  QByteArray arribaAbajo = de24;  // negative height: rows stored top to bottom
  const qint32 alto = -7;
  arribaAbajo.replace(22, 4, reinterpret_cast<const char*>(&alto), 4);
  QByteArray filas;
  for (int y = 6; y >= 0; --y) filas += arribaAbajo.mid(54 + 40 * y, 40);
  arribaAbajo.replace(54, filas.size(), filas);
  QByteArray png;
  {
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    color.save(&buf, "PNG");
  }
  // Rows of 600 bytes: the file is read in more than one piece, the last one short.
  QImage grande(200, 250, QImage::Format_RGB32);
  for (int y = 0; y < grande.height(); ++y)
    for (int x = 0; x < grande.width(); ++x) grande.setPixelColor(x, y, QColor(x, y % 256, (x * y) % 256));
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    bool pixeles = true;  // Qt leaves the missing rows of a cut file as they come
  };
  const Caso casos[] = {
      {"de24", de24},
      {"arribaAbajo", arribaAbajo},
      {"de8", bmp(color.convertToFormat(QImage::Format_Indexed8))},
      {"cortado", de24.left(de24.size() - 50), false},
      {"grande", bmp(grande)},
      {"grande_cortado", bmp(grande).left(54 + 600 * 120), false},
      {"cabecera", de24.left(30)},
      {"png", png},
      {"vacio", QByteArray()},
  };
  for (const Caso& c : casos) {
    const QString ruta = dir.filePath(QString::fromLatin1(c.nombre));  // no extension, as in the data folder
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    QImage deQt;
    const bool okQt = deQt.load(ruta);
    QImage nuestra(1, 1, QImage::Format_RGB32);
    nuestra.fill(Qt::red);
    const QImage antes = nuestra;
    const bool ok = CargarImagen(nuestra, ruta);
    EXPECT_EQ(ok, okQt) << c.nombre;
    if (!ok) {
      EXPECT_EQ(nuestra, antes) << c.nombre;
    }
    if (ok && c.pixeles) {
      EXPECT_EQ(nuestra, deQt) << c.nombre;
    }
    if (ok) {
      EXPECT_EQ(nuestra.size(), deQt.size()) << c.nombre;
      EXPECT_EQ(nuestra.dotsPerMeterX(), deQt.dotsPerMeterX()) << c.nombre;
    }
  }
  QImage deQt;
  ASSERT_TRUE(deQt.load(dir.filePath(QStringLiteral("arribaAbajo"))));
  EXPECT_EQ(deQt, color);
  EXPECT_FALSE(CargarImagen(deQt, dir.filePath(QStringLiteral("no_existe"))));
}

// The same built-in strip cut twice gives the same frames, sharing their pixels.
TEST(ImageStrip, LaMismaTiraIncorporadaSeCortaUnaVez) {
  ImageStrip a(30, 30), b(30, 30), c(15, 30);
  ASSERT_TRUE(a.cargarTira(QStringLiteral(":/menu/iconos.png")));
  ASSERT_TRUE(b.cargarTira(QStringLiteral(":/menu/iconos.png")));
  ASSERT_TRUE(c.cargarTira(QStringLiteral(":/menu/iconos.png")));
  ASSERT_EQ(a.count(), b.count());
  EXPECT_EQ(c.count(), 2 * a.count());
  EXPECT_EQ(a.frame(3).constBits(), b.frame(3).constBits());
  EXPECT_EQ(a.frame(3).copy(0, 0, 15, 30), c.frame(6));
  EXPECT_FALSE(a.cargarTira(QStringLiteral(":/menu/no_existe.png")));
  EXPECT_EQ(a.count(), b.count());
}
