// The shared look: colour table, tiling and gradient.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

#include "data/enlace.h"
#include "platform/canvas.h"
#include "platform/checklistbox.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/treeview.h"

TEST(Aspecto, TablaDeColores) {
  ReiniciarEstadoCompartido();
  struct Caso {
    const char* nombre;
    TColor valor;
    QColor rgb;
  };
  const Caso casos[] = {
      {"ColorCrema", ColorCrema, QColor(255, 239, 206)},    {"ColorAzulClaro", ColorAzulClaro, QColor(223, 236, 249)},
      {"ColorMarino", ColorMarino, QColor(0, 0, 128)},      {"ColorGranate", ColorGranate, QColor(128, 0, 0)},
      {"ColorRotulo", ColorRotulo, QColor(0, 0, 128)},      {"ColorResaltado", ColorResaltado, QColor(255, 0, 0)},
      {"ColorEtiqueta", ColorEtiqueta, QColor(128, 0, 0)},  {"ColorCabecera", ColorCabecera, QColor(231, 90, 94)},
      {"ColorCabeceraFP", ColorCabeceraFP, QColor(223, 236, 249)},
      {"ColorCuestionario", ColorCuestionario, QColor(223, 236, 249)},
      {"ColorVerde", ColorVerde, QColor(90, 200, 80)},      {"ColorVerdeOscuro", ColorVerdeOscuro, QColor(0, 128, 0)},
      {"ColorBlanco", ColorBlanco, QColor(255, 255, 255)},  {"ColorAzul", ColorAzul, QColor(0, 0, 255)},
  };
  for (const Caso& c : casos) EXPECT_EQ(platform::tcolor(c.valor), c.rgb) << c.nombre;
}

TEST(Aspecto, MosaicoDe100x80Sobre1024x768) {
  QImage tesela(100, 80, QImage::Format_RGB32);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) tesela.setPixelColor(x, y, QColor(x * 2, y * 3, 7));
  platform::PictureBox caja;
  caja.resize(1024, 768);
  RellenarMosaico(&caja, tesela);

  // 11 columns x 10 rows of copies, the last ones clipped by the control.
  const QImage& r = caja.picture();
  ASSERT_EQ(r.size(), QSize(1024, 768));
  int distintos = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x)
      if (r.pixel(x, y) != tesela.pixel(x % 100, y % 80)) ++distintos;
  EXPECT_EQ(distintos, 0);
  EXPECT_EQ(r.pixelColor(1000, 720), QColor(0, 0, 7));   // origin of the 11th column, 10th row
  EXPECT_EQ(r.pixelColor(1023, 767), QColor(46, 141, 7));  // clipped at tile pixel (23, 47)

  // An empty tile draws nothing (and never loops).
  platform::PictureBox vacia;
  vacia.resize(10, 10);
  RellenarMosaico(&vacia, QImage());
  EXPECT_TRUE(vacia.picture().isNull());
}

// Controls that tile the same picture over the same size share one image; drawing on one
// of them leaves the others as they were. A tile with transparency lies on white.
TEST(Aspecto, MosaicoCompartidoHastaQueSeDibuja) {
  QImage tesela(16, 16, QImage::Format_RGB32);
  tesela.fill(Qt::blue);
  platform::PictureBox a, b;
  a.resize(100, 50);
  b.resize(100, 50);
  RellenarMosaico(&a, tesela);
  RellenarMosaico(&b, tesela);
  EXPECT_EQ(a.picture().constBits(), b.picture().constBits());
  a.canvas().setBrushColor(Qt::red);
  a.canvas().fillRect(QRect(0, 0, 10, 10));
  EXPECT_EQ(a.picture().pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(b.picture().pixelColor(5, 5), QColor(Qt::blue));

  QImage medio(16, 16, QImage::Format_ARGB32);
  medio.fill(QColor(0, 0, 0, 0));
  platform::PictureBox c;
  c.resize(20, 20);
  RellenarMosaico(&c, medio);
  EXPECT_EQ(c.picture().pixelColor(19, 19), QColor(Qt::white));
}

TEST(Aspecto, DegradadoVerticalPorFilas) {
  QImage img(12, 60, QImage::Format_RGB32);
  img.fill(Qt::red);
  platform::ImageCanvas lienzo(&img);
  // 50 rows starting at row 5: the step comes from the rectangle's own height.
  DegradadoVertical(lienzo, QRect(1, 5, 10, 50), 0x00000000, 0x00FFFFFF);
  EXPECT_EQ(img.pixelColor(1, 5), QColor(0, 0, 0));
  EXPECT_EQ(img.pixelColor(10, 54), QColor(250, 250, 250));  // 255 x 49 / 50 -> 250
  EXPECT_EQ(img.pixelColor(5, 15), QColor(51, 51, 51));
  EXPECT_EQ(img.pixelColor(5, 4), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(5, 55), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(0, 20), QColor(Qt::red));   // left of the rectangle
  EXPECT_EQ(img.pixelColor(11, 20), QColor(Qt::red));  // right edge left out

  // Channels move independently (low byte red).
  DegradadoVertical(lienzo, QRect(0, 0, 2, 4), 0x000000FF, 0x00FF0000);
  EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(0, 3), QColor(64, 0, 191));  // 255 - nearest(191.25), nearest(191.25)

  const QImage antes = img;
  DegradadoVertical(lienzo, QRect(0, 10, 5, 0), 0, 0x00FFFFFF);
  EXPECT_EQ(img, antes);
}

TEST(Aspecto, GanchosSinEfecto) {
  ComprobarModoPantalla(0);
  NoHacerNada(true);
  ReproducirSonido(true);
  EXPECT_TRUE(SonidoEnMemoria(true));
  EXPECT_FALSE(SonidoEnMemoria(false));
}

// A component set to another size keeps its family and weight.
TEST(Aspecto, PuntosSobreLaFuenteDelComponente) {
  QWidget w;
  w.setFont(FuenteDe(QStringLiteral("Arial"), 9, true));
  PonerLetra(&w, {.puntos = 15});
  EXPECT_EQ(w.font().pointSize(), 15);
  EXPECT_TRUE(w.font().bold());
  EXPECT_EQ(w.font().family(), QStringLiteral("Arial"));
  EXPECT_FALSE(FuenteDe(QStringLiteral("Arial"), 9).bold());
}

// What a Letra leaves out stays as the component has it: its size, its weight, its family.
TEST(Aspecto, UnaLetraSoloCambiaLoQueDice) {
  QWidget w;
  w.setFont(FuenteDe(QStringLiteral("Arial"), 9, true));
  PonerLetra(&w, {.familia = QStringLiteral("Courier New"), .negrita = false});
  EXPECT_EQ(w.font().pointSize(), 9);
  EXPECT_FALSE(w.font().bold());
  EXPECT_EQ(w.font().family(), QStringLiteral("Courier New"));
  const QFont pixeles = FuentePixeles(QStringLiteral("Arial"), 11, true);
  EXPECT_EQ(pixeles.pixelSize(), 11);
  EXPECT_TRUE(pixeles.bold());
}

// A gradient button takes the house look at its designed size, whatever its height.
TEST(Aspecto, ElBotonDegradadoConservaSuTamano) {
  for (const QSize diseno : {QSize(240, 33), QSize(240, 32), QSize(209, 40), QSize(260, 30)}) {
    platform::GradientButton b;
    b.resize(diseno);
    EstiloBotonDegradado(&b, 10);
    EXPECT_EQ(b.size(), diseno);
    ASSERT_TRUE(b.normal.fuente.has_value());
    EXPECT_EQ(b.normal.fuente->pointSize(), 10);
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
  }
}

// A window's description styles each class as it says, check lists as lists; a class it
// leaves out, and a component it leaves apart, keeps its font.
TEST(Aspecto, EstilarVentanaPorClase) {
  QWidget ventana;
  ventana.setFont(FuenteDe(QStringLiteral("Arial"), 7));
  auto* panel = new platform::Panel(&ventana);
  auto* rotulo = new platform::Label(panel);
  auto* lista = new platform::ListBox(panel);
  auto* casillas = new platform::CheckListBox(&ventana);
  auto* rejilla = new platform::StringGrid(&ventana);
  auto* arbol = new platform::TreeView(&ventana);
  auto* boton = new QPushButton(&ventana);
  auto* aparte = new QPushButton(&ventana);
  auto* degradado = new platform::GradientButton(&ventana);
  degradado->resize(90, 40);

  EstilarVentana(&ventana, {.puntosDegradado = 9,
                            .altoDegradado = 35,
                            .boton = {QStringLiteral("Courier New"), 11, true},
                            .rotulo = {QStringLiteral("Courier New"), 12},
                            .tintaRotulo = ColorMarino,
                            .rotuloTransparente = true,
                            .colorPanel = ColorAzulClaro,
                            .lista = {.puntos = 13},
                            .colorLista = ColorCrema,
                            .anchoScrollLista = 300,
                            .colorRejilla = ColorCrema,
                            .arbol = {.negrita = true},
                            .aparte = {aparte}});

  EXPECT_EQ(boton->font().pointSize(), 11);
  EXPECT_TRUE(boton->font().bold());
  EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(aparte->font().pointSize(), 7);                      // its font stays
  EXPECT_EQ(aparte->cursor().shape(), Qt::PointingHandCursor);  // the rest is done
  EXPECT_EQ(rotulo->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(rotulo->font().pointSize(), 12);
  EXPECT_EQ(rotulo->fontColor(), platform::tcolor(ColorMarino));
  EXPECT_TRUE(rotulo->transparent());
  EXPECT_EQ(panel->color(), platform::tcolor(ColorAzulClaro));
  EXPECT_EQ(panel->font().pointSize(), 7);  // no panel font given
  for (platform::ListBox* l : {lista, static_cast<platform::ListBox*>(casillas)}) {
    EXPECT_EQ(l->font().pointSize(), 13);
    EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(l->color(), platform::tcolor(ColorCrema));
    EXPECT_EQ(l->scrollWidth(), 300);
  }
  EXPECT_EQ(rejilla->font().pointSize(), 7);
  EXPECT_EQ(rejilla->color(), platform::tcolor(ColorCrema));
  EXPECT_TRUE(arbol->font().bold());
  EXPECT_EQ(arbol->font().pointSize(), 7);
  EXPECT_EQ(degradado->size(), QSize(90, 35));
  EXPECT_EQ(degradado->normal.fuente->pointSize(), 9);

  // Without points the gradient buttons are left as they are.
  platform::GradientButton suelto(&ventana);
  suelto.resize(90, 40);
  EstilarVentana(&ventana, {.rotulo = {.puntos = 8}});
  EXPECT_FALSE(suelto.normal.fuente.has_value());
  EXPECT_EQ(suelto.size(), QSize(90, 40));
  EXPECT_EQ(rotulo->font().pointSize(), 8);
  EXPECT_EQ(rotulo->font().family(), QStringLiteral("Courier New"));
}

// A caption wider than its button is shrunk until it fits, in every language's wording of
// the same button; a caption that fits keeps the button's font.
TEST(Aspecto, UnRotuloQueNoCabeEncogeSuFuente) {
  for (const char* rotulo : {"Volver a las preguntas", "Tornar a les preguntes", "Volver \xC3\xA1s preguntas",
                             "Galderetara itzuli"}) {
    QPushButton b;
    b.setGeometry(0, 0, 125, 33);
    b.setText(QString::fromUtf8(rotulo));
    EncajarTexto(&b);
    const QStyle* e = b.style();
    const int libre = 125 - 2 * (e->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) +
                                 e->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b));
    EXPECT_LE(QFontMetrics(b.font()).horizontalAdvance(b.text()), libre) << rotulo;
    EXPECT_GE(b.font().pointSize(), 6) << rotulo;
  }
  QPushButton corto;
  corto.setGeometry(0, 0, 125, 33);
  corto.setText(QStringLiteral("Imprimir"));
  const QFont antes = corto.font();
  EncajarTexto(&corto);
  EXPECT_EQ(corto.font(), antes);
}
