// Gradient button, shadow label, image strip, string grid, label clicks and web
// addresses from data files.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "platform/canvas.h"
#include "platform/enlaceweb.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "support/servicios_falsos.h"
#include "platform/shadowlabel.h"
#include "platform/stringgrid.h"

using namespace platform;

TEST(GradientButton, CadaEstadoPintaSuCuerpoYElPrimerDegradadoLlegaAlPorcentaje) {
  GradientButton b;
  b.resize(100, 30);
  b.normal.gradiente2 = {QColor(255, 0, 0), QColor(255, 0, 0)};
  b.normal.finGradiente1 = 0;
  b.pressed.gradiente1 = {QColor(0, 0, 255), QColor(0, 0, 255)};
  b.pressed.gradiente2 = {QColor(0, 255, 0), QColor(0, 255, 0)};
  b.pressed.finGradiente1 = 50;
  EXPECT_EQ(b.estado(), GradientButton::Estado::Normal);
  EXPECT_EQ(b.rendered().pixelColor(50, 2), QColor(255, 0, 0));
  EXPECT_EQ(b.rendered().pixelColor(50, 28), QColor(255, 0, 0));
  b.setDown(true);
  EXPECT_EQ(b.estado(), GradientButton::Estado::Pressed);
  const QImage img = b.rendered();
  EXPECT_EQ(img.pixelColor(50, 5), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(50, 25), QColor(0, 255, 0));
  // Rounded corners leave the very corner unpainted.
  EXPECT_LT(img.pixelColor(0, 0).alpha(), 255);
}

TEST(ShadowLabel, LaSombraQuedaDesplazadaPorSuTamano) {
  ShadowLabel l;
  l.resize(60, 40);
  QFont f;
  f.setPixelSize(30);
  l.setFont(f);
  l.setCaption(QStringLiteral("█"));
  l.setFontColor(Qt::black);
  l.setShadowColor(Qt::red);
  l.setShadowSize(3);
  const QImage img = l.rendered();
  // Find the text's bottom-right black pixel; the shadow shows just beyond it.
  int xm = -1, ym = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) == QColor(Qt::black)) xm = qMax(xm, x), ym = qMax(ym, y);
  ASSERT_GE(xm, 0);
  EXPECT_EQ(img.pixelColor(xm + 2, ym + 2), QColor(Qt::red));
}

TEST(ImageStrip, CortaLaTiraEnCuadrosYDibujaPorIndice) {
  QImage tira(30 * 3 + 10, 30, QImage::Format_ARGB32);
  for (int k = 0; k < 3; ++k)
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) tira.setPixelColor(30 * k + x, y, QColor(80 * k, 0, 0));
  ImageStrip s(30, 30);
  EXPECT_EQ(s.anadirTira(tira), 3);  // the partial frame at the end is left out
  EXPECT_EQ(s.frame(2).pixelColor(5, 5), QColor(160, 0, 0));
  EXPECT_TRUE(s.frame(3).isNull());
  QImage destino(100, 100, QImage::Format_RGB32);
  destino.fill(Qt::white);
  ImageCanvas lienzo(&destino);
  s.draw(lienzo, 10, 20, 1);
  s.draw(lienzo, 50, 50, 7);  // out of range: nothing
  EXPECT_EQ(destino.pixelColor(10, 20), QColor(80, 0, 0));
  EXPECT_EQ(destino.pixelColor(9, 20), QColor(Qt::white));
  EXPECT_EQ(destino.pixelColor(60, 60), QColor(Qt::white));
}

TEST(StringGrid, CeldaBajoElPunteroYDibujoPropioTrasElDePorDefecto) {
  StringGrid g;
  g.resize(300, 100);
  g.setColCount(2);
  g.setRowCount(6);
  g.setFixedCols(0);
  g.setFixedRows(1);
  g.setColWidth(0, 100);
  g.setColWidth(1, 150);
  g.setDefaultRowHeight(30);
  int c, r;
  EXPECT_TRUE(g.mouseToCell({120, 10}, c, r));
  EXPECT_EQ(c, 1);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(g.mouseToCell({260, 10}, c, r));  // right of the last column
  EXPECT_EQ(c, -1);
  g.setTopRow(3);
  EXPECT_TRUE(g.mouseToCell({5, 45}, c, r));  // second visible line: the top row
  EXPECT_EQ(r, 3);
  EXPECT_TRUE(g.cellRect(0, 1).isEmpty());  // scrolled out

  g.setTopRow(1);
  g.setCell(0, 1, QStringLiteral("x"));
  QStringList llamadas;
  g.OnDrawCell = [&](int col, int fila, const QRect& rc, EstadoCelda e) {
    llamadas << QStringLiteral("%1,%2%3").arg(col).arg(fila).arg(e.fija ? "f" : "");
    if (col == 1 && fila == 2) {
      g.canvas().setBrushColor(QColor(0, 0, 255));
      g.canvas().fillRect(rc);
    }
  };
  const QImage img = g.rendered();
  EXPECT_TRUE(llamadas.contains("0,0f"));
  EXPECT_TRUE(llamadas.contains("1,2"));
  const QRect rc = g.cellRect(1, 2);
  EXPECT_EQ(img.pixelColor(rc.center()), QColor(0, 0, 255));
}

// A paint of part of the grid (the strip a slide or a transition uncovers) draws the cells
// it reaches, not every shown cell again.
TEST(StringGrid, UnaPinturaParcialSoloEscribeLasCeldasQueAlcanza) {
  StringGrid g;
  g.setGeometry(0, 0, 200, 300);
  g.setColCount(2);
  g.setRowCount(40);
  g.setDefaultRowHeight(20);
  QSet<int> filas;
  g.OnDrawCell = [&](int, int fila, const QRect&, EstadoCelda) { filas << fila; };
  g.show();
  QCoreApplication::processEvents();
  EXPECT_GE(filas.size(), 14);  // the first paint: every row shown
  filas.clear();
  g.viewport()->repaint(QRect(0, 105, 200, 10));  // inside row 5
  EXPECT_EQ(filas, (QSet<int>{5}));
  filas.clear();
  g.viewport()->repaint(QRect(0, 119, 200, 2));  // the line under row 5 and the top of row 6
  EXPECT_EQ(filas, (QSet<int>{5, 6}));
}

TEST(Label, ElClicLlegaAlSoltarSalvoTrasUnDobleClic) {
  Label l;
  l.resize(50, 20);
  int clics = 0;
  QObject::connect(&l, &Label::clicked, [&] { ++clics; });
  QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics, 1);
  // Press, release, double click, release: the second release is not a click.
  const QPointF p(5, 5);
  auto enviar = [&](QEvent::Type t) {
    QMouseEvent e(t, p, l.mapToGlobal(p), Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(&l, &e);
  };
  enviar(QEvent::MouseButtonPress);
  enviar(QEvent::MouseButtonRelease);
  enviar(QEvent::MouseButtonDblClick);
  enviar(QEvent::MouseButtonRelease);
  EXPECT_EQ(clics, 2);
  // Captions are plain text with CR LF as a line break; hints switch off and on.
  l.setCaption(QStringLiteral("<b>a</b>\r\nb"));
  EXPECT_EQ(l.text(), QStringLiteral("<b>a</b>\nb"));
  l.setHint(QStringLiteral("<i>"));
  EXPECT_TRUE(l.toolTip().contains(QStringLiteral("&lt;i&gt;")));
  l.setShowHint(false);
  EXPECT_TRUE(l.toolTip().isEmpty());
}

// An auto-sized, word-wrapped label given the caption it already has (a ticker does that
// at every step) keeps it as it is, but is fitted again once it has been made narrower or
// shows another text.
TEST(Label, ElMismoTituloSoloSeAjustaSiCambioElAnchoOElTexto) {
  Label l;
  l.setAutoSize(true);
  l.setWordWrap(true);
  l.resize(300, 10);
  const QString titulo = QStringLiteral("Bachillerato, ciclos formativos y otros caminos tras la ESO");
  l.setCaption(titulo);
  const QSize una = l.size();
  ASSERT_EQ(una.width(), 300);
  l.setCaption(titulo);
  EXPECT_EQ(l.size(), una);

  l.resize(60, una.height());
  l.setCaption(titulo);
  EXPECT_EQ(l.width(), 60);
  EXPECT_GT(l.height(), una.height()) << "narrower, the same caption takes more lines";

  l.setText(QStringLiteral("x"));
  l.setCaption(titulo);
  EXPECT_EQ(l.text(), titulo);
}

// A sign of fixed size with a caption too wide for it: the font comes down until each
// line fits, never below the floor; a caption that fits keeps its font.
TEST(Label, EncajarLetraBajaHastaQueCadaLineaCabe) {
  struct Caso {
    const char* texto;
    bool ajusta;
  } casos[] = {{"Deixar\nde estudar", true}, {"d'estudiar", true}, {"ab", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    platform::Label l;
    l.setGeometry(0, 0, 73, 34);
    QFont f = l.font();
    f.setPointSize(14);
    l.setFont(f);
    l.setWordWrap(true);
    l.setAlignment(Qt::AlignCenter);
    l.setCaption(QString::fromUtf8(c.texto));
    l.encajarLetra();
    const QRect caja = QFontMetrics(l.font()).boundingRect(l.contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, l.text());
    EXPECT_LE(caja.width(), 73);
    EXPECT_LE(caja.height(), 34);
    EXPECT_EQ(l.font().pointSize() < 14, c.ajusta);
  }
  platform::Label diminuta;
  diminuta.setGeometry(0, 0, 4, 4);
  diminuta.setCaption(QStringLiteral("Ikasketak utzi"));
  diminuta.encajarLetra(6);
  EXPECT_EQ(diminuta.font().pointSize(), 6);
}

TEST(DireccionWeb, SoloHttpYHttpsConServidor) {
  const struct {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"https://www.todofp.es/cursos", "https://www.todofp.es/cursos"},
      {"  www.todofp.es  ", "http://www.todofp.es"},
      {"HTTP://ejemplo.es/a?b=1", "http://ejemplo.es/a?b=1"},
      {"", ""},
      {"   ", ""},
      {"file:///etc/passwd", ""},
      {"\\\\servidor\\programa.exe", ""},
      {"/usr/bin/xterm", ""},
      {"javascript:alert(1)", ""},
      {"ftp://ejemplo.es", ""},
      {"http://", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DireccionWeb(QString::fromUtf8(c.valor)), QString::fromUtf8(c.esperado)) << c.valor;
  ServiciosFalsos falsos;
  ConServicios con(falsos);
  EXPECT_FALSE(AbrirDireccionWeb(QStringLiteral("file:///x")));
  EXPECT_TRUE(AbrirDireccionWeb(QStringLiteral("www.x.es")));
  EXPECT_EQ(falsos.urls, QStringList{QStringLiteral("http://www.x.es")});
}
