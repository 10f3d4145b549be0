// The drawing rules of the canvas and the retained picture box.

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/memoria.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"

using platform::BrushStyle;
using platform::ImageCanvas;

namespace {

class Lienzo : public ::testing::Test {
 protected:
  Lienzo() : imagen(20, 20, QImage::Format_RGB32), lienzo(&imagen) { imagen.fill(Qt::white); }
  QColor en(int x, int y) const { return imagen.pixelColor(x, y); }
  QImage imagen;
  ImageCanvas lienzo;
};

const QColor kBlanco(Qt::white), kNegro(Qt::black), kRojo(Qt::red), kAzul(Qt::blue), kVerde(Qt::green);

}  // namespace

TEST_F(Lienzo, RectanguloExcluyeLosBordesDerechoEInferior) {
  lienzo.setPenColor(kRojo);
  lienzo.setBrushColor(kAzul);
  lienzo.rectangle(2, 3, 8, 9);
  EXPECT_EQ(en(2, 3), kRojo);
  EXPECT_EQ(en(7, 8), kRojo);   // outline on the last column and row inside
  EXPECT_EQ(en(7, 3), kRojo);
  EXPECT_EQ(en(8, 8), kBlanco);  // right edge left out
  EXPECT_EQ(en(7, 9), kBlanco);  // bottom edge left out
  EXPECT_EQ(en(4, 5), kAzul);
  EXPECT_EQ(en(1, 3), kBlanco);

  // A clear brush keeps the inside; fillRect fills without outline.
  lienzo.setBrushStyle(BrushStyle::Clear);
  lienzo.rectangle(10, 10, 15, 15);
  EXPECT_EQ(en(10, 10), kRojo);
  EXPECT_EQ(en(12, 12), kBlanco);
  lienzo.setBrushColor(kVerde);  // a colour makes the brush solid again
  EXPECT_EQ(lienzo.brushStyle(), BrushStyle::Solid);
  lienzo.fillRect(16, 16, 18, 18);
  EXPECT_EQ(en(16, 16), kVerde);
  EXPECT_EQ(en(17, 17), kVerde);
  EXPECT_EQ(en(18, 17), kBlanco);
}

TEST_F(Lienzo, LineToDejaFueraElUltimoPixel) {
  struct Caso {
    QPoint desde, hasta, ultimoDibujado;
  };
  const Caso casos[] = {
      {{1, 1}, {6, 1}, {5, 1}},    // to the right
      {{6, 3}, {1, 3}, {2, 3}},    // to the left
      {{1, 5}, {1, 10}, {1, 9}},   // down
      {{10, 5}, {15, 10}, {14, 9}},  // diagonal
  };
  for (const Caso& c : casos) {
    imagen.fill(Qt::white);
    lienzo.moveTo(c.desde.x(), c.desde.y());
    lienzo.lineTo(c.hasta.x(), c.hasta.y());
    EXPECT_EQ(en(c.desde.x(), c.desde.y()), kNegro) << c.desde.x() << "," << c.desde.y();
    EXPECT_EQ(en(c.ultimoDibujado.x(), c.ultimoDibujado.y()), kNegro) << c.hasta.x() << "," << c.hasta.y();
    EXPECT_EQ(en(c.hasta.x(), c.hasta.y()), kBlanco) << c.hasta.x() << "," << c.hasta.y();
    EXPECT_EQ(lienzo.penPos(), c.hasta);
  }
}

TEST_F(Lienzo, TextOutArribaALaIzquierdaConFondoDeLaBrocha) {
  QImage grande(200, 60, QImage::Format_RGB32);
  grande.fill(Qt::white);
  ImageCanvas c(&grande);
  c.setFontName(QStringLiteral("Arial"));
  c.setFontSize(20);
  c.setBrushColor(Qt::yellow);
  c.textOut(10, 5, QStringLiteral("."));  // a full stop leaves the top rows without ink
  EXPECT_EQ(grande.pixelColor(10, 5), QColor(Qt::yellow));
  EXPECT_EQ(grande.pixelColor(9, 5), kBlanco);
  EXPECT_EQ(c.penPos(), QPoint(10 + c.textWidth(QStringLiteral(".")), 5));

  c.setBrushStyle(BrushStyle::Clear);
  c.textOut(100, 5, QStringLiteral("."));
  EXPECT_EQ(grande.pixelColor(100, 5), kBlanco);

  // The ink lies below y: nothing above the top of the text, something within its height.
  c.setFontColor(kNegro);
  c.textOut(150, 20, QStringLiteral("H"));
  bool encima = false, dentro = false;
  for (int x = 150; x < 150 + c.textWidth(QStringLiteral("H")); ++x) {
    for (int y = 0; y < 20; ++y) encima |= grande.pixelColor(x, y) != kBlanco;
    for (int y = 20; y < 20 + c.textHeight(QStringLiteral("H")); ++y) dentro |= grande.pixelColor(x, y) != kBlanco;
  }
  EXPECT_FALSE(encima);
  EXPECT_TRUE(dentro);
}

// After a text the pen stands at its end, measured with the font and resolution the text
// was drawn with, whatever the brush, the canvas or a font change since; a line then starts
// there.
TEST_F(Lienzo, LaPlumaQuedaAlFinalDelTexto) {
  QImage grande(300, 60, QImage::Format_RGB32);
  grande.fill(Qt::white);
  ImageCanvas c(&grande);
  platform::RecordingCanvas registro(600);
  const QString texto = QStringLiteral("Técnico 12");
  for (platform::Canvas* lienzo : {static_cast<platform::Canvas*>(&c), static_cast<platform::Canvas*>(&registro)}) {
    for (BrushStyle brocha : {BrushStyle::Solid, BrushStyle::Clear}) {
      SCOPED_TRACE(lienzo == &c ? "imagen" : "registro");
      lienzo->setFontName(QStringLiteral("Arial"));
      lienzo->setFontSize(10);
      lienzo->setBrushColor(Qt::yellow);
      lienzo->setBrushStyle(brocha);
      const int ancho = lienzo->textWidth(texto);
      ASSERT_GT(ancho, 0);
      lienzo->textOut(20, 5, texto);
      lienzo->setFontSize(30);  // later font changes do not move it
      EXPECT_EQ(lienzo->penPos(), QPoint(20 + ancho, 5));
      lienzo->textOut(40, 8, QString());
      EXPECT_EQ(lienzo->penPos(), QPoint(40, 8));
    }
  }
  c.setFontSize(10);
  c.setBrushStyle(BrushStyle::Clear);
  c.setPenColor(kRojo);
  const int ancho = c.textWidth(texto);
  c.textOut(20, 30, texto);
  c.lineTo(20 + ancho + 10, 30);
  EXPECT_EQ(en(0, 0), kBlanco);
  EXPECT_EQ(grande.pixelColor(20 + ancho, 30), kRojo);
  EXPECT_EQ(grande.pixelColor(20 + ancho + 9, 30), kRojo);
  EXPECT_EQ(grande.pixelColor(20 + ancho - 1, 30), kBlanco);
}

TEST_F(Lienzo, StretchDrawReflejaConExtensionesNegativas) {
  QImage dos(2, 2, QImage::Format_RGB32);  // red | green on the top row, blue | black below
  dos.setPixelColor(0, 0, kRojo);
  dos.setPixelColor(1, 0, kVerde);
  dos.setPixelColor(0, 1, kAzul);
  dos.setPixelColor(1, 1, kNegro);

  lienzo.stretchDraw(0, 0, 4, 4, dos);
  EXPECT_EQ(en(0, 0), kRojo);
  EXPECT_EQ(en(3, 0), kVerde);

  lienzo.stretchDraw(10, 0, 6, 4, dos);  // right < left: mirrored over x 6..9
  EXPECT_EQ(en(6, 0), kVerde);
  EXPECT_EQ(en(9, 0), kRojo);
  EXPECT_EQ(en(9, 3), kAzul);
  EXPECT_EQ(en(10, 0), kBlanco);
  EXPECT_EQ(en(5, 0), kBlanco);

  lienzo.stretchDraw(12, 18, 16, 14, dos);  // bottom < top: upside down over y 14..17
  EXPECT_EQ(en(12, 14), kAzul);
  EXPECT_EQ(en(12, 17), kRojo);
  EXPECT_EQ(en(12, 18), kBlanco);
}

TEST_F(Lienzo, UnaImagenIndexadaSePuedePintar) {
  QImage indexada(4, 4, QImage::Format_Indexed8);
  indexada.setColorTable({qRgb(255, 255, 255)});
  indexada.fill(0);
  ImageCanvas c(&indexada);
  c.setBrushColor(kRojo);
  c.fillRect(0, 0, 2, 2);
  EXPECT_EQ(c.pixel(1, 1), kRojo);
  EXPECT_EQ(c.pixel(2, 2), kBlanco);
}

TEST(PictureBox, ConservaLoDibujadoYSusOpciones) {
  platform::PictureBox caja;
  caja.resize(30, 20);
  // The canvas creates a white picture of the control's size and keeps each drawing.
  caja.canvas().setBrushColor(Qt::red);
  caja.canvas().fillRect(0, 0, 5, 5);
  caja.canvas().setBrushColor(Qt::blue);
  caja.canvas().fillRect(3, 3, 8, 8);
  ASSERT_EQ(caja.picture().size(), QSize(30, 20));
  EXPECT_EQ(caja.picture().pixelColor(1, 1), kRojo);
  EXPECT_EQ(caja.picture().pixelColor(4, 4), kAzul);
  EXPECT_EQ(caja.rendered().pixelColor(1, 1), kRojo);

  // Transparent: the bottom-left colour is not shown.
  QImage dibujo(4, 4, QImage::Format_RGB32);
  dibujo.fill(Qt::green);
  dibujo.setPixelColor(1, 1, kRojo);
  caja.setPicture(dibujo);
  caja.setTransparent(true);
  EXPECT_EQ(caja.rendered().pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(caja.rendered().pixelColor(1, 1), kRojo);

  // Stretch and centre.
  caja.setTransparent(false);
  caja.setStretch(true);
  EXPECT_EQ(caja.rendered().pixelColor(29, 19), kVerde);
  caja.setStretch(false);
  caja.setCenter(true);
  EXPECT_EQ(caja.rendered().pixelColor(13 + 1, 8 + 1), kRojo);

  caja.setAutoSize(true);
  EXPECT_EQ(caja.size(), QSize(4, 4));
}

// A large new picture (in large pages where the system gives them) is an ordinary picture
// to its users: its size, rows and resolution (texts are measured against it), drawing on
// it, and a copy that draws on its own pixels and outlives it.
TEST(ImagenNueva, EsUnaImagenCorriente) {
  for (const QSize tam : {QSize(785, 500), QSize(1024, 768), QSize(20, 10)}) {
    SCOPED_TRACE(tam.width());
    const QImage corriente(tam, QImage::Format_RGB32);
    QImage copia;
    {
      QImage nueva = platform::ImagenNueva(tam, QImage::Format_RGB32);
      ASSERT_EQ(nueva.size(), tam);
      EXPECT_EQ(nueva.format(), QImage::Format_RGB32);
      EXPECT_EQ(nueva.bytesPerLine(), corriente.bytesPerLine());
      EXPECT_EQ(nueva.dotsPerMeterX(), corriente.dotsPerMeterX());
      EXPECT_EQ(nueva.dotsPerMeterY(), corriente.dotsPerMeterY());
      nueva.fill(Qt::white);
      ImageCanvas c(&nueva);
      c.setBrushColor(kRojo);
      c.fillRect(tam.width() - 3, tam.height() - 3, tam.width(), tam.height());
      copia = nueva;
      c.setBrushColor(kAzul);
      c.fillRect(0, 0, 2, 2);  // the picture drawn on, the copy keeps what it had
      EXPECT_EQ(nueva.pixelColor(0, 0), kAzul);
    }
    EXPECT_EQ(copia.pixelColor(0, 0), kBlanco);
    EXPECT_EQ(copia.pixelColor(tam.width() - 1, tam.height() - 1), kRojo);
    copia.setPixelColor(1, 1, kVerde);
    EXPECT_EQ(copia.pixelColor(1, 1), kVerde);
  }
}

TEST(RecordingTarget, RegistraCadaLlamadaConSuPagina) {
  platform::RecordingTarget t(QSize(4800, 6600), 600);
  ASSERT_TRUE(t.begin(QStringLiteral("doc"), true));
  EXPECT_EQ(t.pagePx(), QSize(6600, 4800));
  EXPECT_EQ(t.dpi(), QSizeF(600, 600));
  t.canvas().textOut(1, 2, QStringLiteral("a"));
  t.newPage();
  t.canvas().rectangle(1, 2, 3, 4);
  ASSERT_TRUE(t.end());
  EXPECT_EQ(t.textos(1), QStringList{QStringLiteral("a")});
  EXPECT_TRUE(t.textos(2).isEmpty());
  ASSERT_EQ(t.operaciones(platform::Operacion::Rectangle, 2).size(), 1);
  EXPECT_EQ(t.paginas(), 2);

  // Text widths are measured at the target's resolution: 600 dpi is 6.25 times 96 dpi.
  QFont f(QStringLiteral("Courier New"));
  f.setPointSize(10);
  t.canvas().setFont(f);
  platform::RecordingCanvas pantalla(96);
  pantalla.setFont(f);
  const int w600 = t.canvas().textWidth(QStringLiteral("abcdefghij"));
  const int w96 = pantalla.textWidth(QStringLiteral("abcdefghij"));
  EXPECT_NEAR(double(w600) / w96, 6.25, 0.3);
}
