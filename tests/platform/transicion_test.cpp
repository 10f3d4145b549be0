// Panel transitions as the screen gets them: the picture before on the part not reached
// yet, what is there now on the rest, the part reached growing over one second; each tick
// paints only what it reached, nothing under the overlay is painted before the first
// tick, and the end paints nothing again. A panel resized by a slide's tick shows what a
// full repaint draws.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include "platform/panel.h"
#include "platform/transicion.h"
#include "support/pintado.h"
#include "support/ventanas.h"

using namespace platform;

namespace {

constexpr QRgb kFondoTransicion = 0xff2040c0;  // the parent
constexpr QRgb kPanelTransicion = 0xffc02020;  // the panel

class TransicionDePanel : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    ventana.resize(400, 300);
    fondo = new Panel(&ventana);
    fondo->setGeometry(ventana.rect());
    fondo->setBevel(false);
    fondo->setColor(QColor(kFondoTransicion));
    panel = new Panel(fondo);
    panel->setGeometry(100, 50, 200, 160);
    panel->setBevel(false);
    panel->setColor(QColor(kPanelTransicion));
    ventana.show();
    QCoreApplication::processEvents();
  }

  // What the screen shows over the panel's place: the window's backing store once the
  // pending paints are done.
  QImage pantalla() {
    QCoreApplication::processEvents();
    const auto* img = dynamic_cast<const QImage*>(ventana.backingStore()->paintDevice());
    if (!img) return QImage();
    return img->copy(QRect(panel->mapTo(&ventana, QPoint(0, 0)), panel->size())).convertToFormat(QImage::Format_RGB32);
  }
  // What the screen shows over `lugar` (the window's coordinates).
  QImage pantallaEn(const QRect& lugar) {
    QCoreApplication::processEvents();
    const auto* img = dynamic_cast<const QImage*>(ventana.backingStore()->paintDevice());
    if (!img) return QImage();
    return img->copy(lugar).convertToFormat(QImage::Format_RGB32);
  }
  // The rows of the place from `y0` to `y1` (excluded) all `color`, down the middle column.
  static bool filas(const QImage& img, int y0, int y1, QRgb color) {
    for (int y = y0; y < y1; ++y)
      for (int x : {0, img.width() / 2, img.width() - 1})
        if (img.pixel(x, y) != color) return false;
    return true;
  }
  // One tick of the transitions' clock (25 ms) at a time, `n` of them, each painted.
  static void ticks(int n) {
    for (int k = 0; k < n; ++k) {
      avanzar(25);
      QCoreApplication::processEvents();
    }
  }

  QWidget ventana;
  Panel* fondo = nullptr;
  Panel* panel = nullptr;
};

TEST_F(TransicionDePanel, ElRolloDescubreElPanelDeArribaAbajoPintandoSoloLoNuevo) {
  panel->hide();
  QCoreApplication::processEvents();
  Pintado pintado(panel);
  TransicionRollo(panel, 0);
  EXPECT_TRUE(panel->isHidden());
  TransicionRollo(panel, 1);
  EXPECT_FALSE(panel->isHidden());  // shown at once; only the picture rolls
  ASSERT_NE(TransicionEnCurso(panel), nullptr);
  QImage img = pantalla();
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(filas(img, 0, 160, kFondoTransicion));  // the picture before, whole
  EXPECT_EQ(pintado.pixeles, 0);            // nothing painted under it

  ticks(20);  // half the second: the upper half reached
  img = pantalla();
  EXPECT_TRUE(filas(img, 0, 80, kPanelTransicion));
  EXPECT_TRUE(filas(img, 80, 160, kFondoTransicion));

  ticks(20);
  EXPECT_EQ(TransicionEnCurso(panel), nullptr);
  EXPECT_TRUE(filas(pantalla(), 0, 160, kPanelTransicion));
  // Each part of the panel painted once: no tick paints it whole again, nor does the end.
  EXPECT_LE(pintado.pixeles, qint64(200) * 160);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ventana.findChildren<QWidget*>(QStringLiteral("transicion")).isEmpty());
}

TEST_F(TransicionDePanel, OcultarEnrollaHaciaArribaDescubriendoElFondo) {
  Pintado pintado(fondo);
  OcultarPanelRollo(panel);
  EXPECT_TRUE(panel->isHidden());  // hidden at once
  QImage img = pantalla();
  EXPECT_TRUE(filas(img, 0, 160, kPanelTransicion));  // the panel's picture, whole
  ticks(20);
  img = pantalla();
  EXPECT_TRUE(filas(img, 0, 80, kPanelTransicion));
  EXPECT_TRUE(filas(img, 80, 160, kFondoTransicion));
  ticks(20);
  EXPECT_EQ(TransicionEnCurso(panel), nullptr);
  EXPECT_TRUE(filas(pantalla(), 0, 160, kFondoTransicion));
  EXPECT_LE(pintado.pixeles, qint64(200) * 160);
}

TEST_F(TransicionDePanel, ElCirculoSeAbreDesdeElCentro) {
  TransicionCirculo(panel, 0);
  TransicionCirculo(panel, 1);
  ticks(10);
  const QImage img = pantalla();
  EXPECT_EQ(img.pixel(100, 80), kPanelTransicion);  // the middle
  EXPECT_EQ(img.pixel(2, 2), kFondoTransicion);     // a corner
  ticks(30);
  EXPECT_TRUE(filas(pantalla(), 0, 160, kPanelTransicion));
}

// A new transition over the same place replaces the running one, which leaves nothing
// of its picture behind.
TEST_F(TransicionDePanel, UnaNuevaSobreElMismoLugarSustituyeALaAnterior) {
  TransicionRollo(panel, 0);
  TransicionRollo(panel, 1);
  ticks(10);
  panel->setColor(QColor(0xff20a020));
  TransicionRollo(panel, 0);
  TransicionRollo(panel, 1);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ventana.findChildren<QWidget*>(QStringLiteral("transicion")).size(), 1);
  ticks(40);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ventana.findChildren<QWidget*>(QStringLiteral("transicion")).isEmpty());
  EXPECT_TRUE(filas(pantalla(), 0, 160, 0xff20a020));
}

// A widget whose every row has a colour of its own (row y: `color(y)`), so that a frame
// tells which row of the picture before, or of the live panel, shows on each screen row.
class Rayado : public QWidget {
 public:
  Rayado(QWidget* padre, QRgb (*color)(int)) : QWidget(padre), color_(color) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int y = 0; y < height(); ++y) p.fillRect(0, y, width(), 1, QColor(color_(y)));
  }

 private:
  QRgb (*color_)(int);
};

QRgb FilaDelFondo(int y) { return qRgb(20, y % 256, 200); }
QRgb FilaDelPanel(int y) { return qRgb(220, y % 256, 40); }

// Each tick of a roll, on the screen: one boundary row `r` with the live panel above it and
// the picture before below it (rolling up: the picture of the panel above, the place
// uncovered below), every row exactly the row of its own source at that place, and `r`
// the rows the time gone has reached, a twenty-fifth of a second's share a tick.
TEST_F(TransicionDePanel, CadaTicDelRolloMuestraCadaFilaDeSuOrigen) {
  struct Caso {
    const char* nombre;
    bool ocultar;  // rolling the panel away upwards
  };
  for (const Caso& c : {Caso{"entra", false}, Caso{"se va", true}}) {
    SCOPED_TRACE(c.nombre);
    auto* fondoRayado = new Rayado(fondo, FilaDelFondo);
    fondoRayado->setGeometry(fondo->rect());
    auto* rayado = new Rayado(fondoRayado, FilaDelPanel);
    rayado->setGeometry(panel->geometry());
    fondoRayado->show();
    if (c.ocultar) {
      rayado->show();
      QCoreApplication::processEvents();
      OcultarPanelRollo(rayado);
    } else {
      rayado->hide();
      QCoreApplication::processEvents();
      TransicionRollo(rayado, 0);
      TransicionRollo(rayado, 1);
    }
    const int alto = rayado->height(), arriba = rayado->y();
    // Screen row y of the place: the parent's row under it, or the panel's own row y.
    const auto fondoEn = [&](int y) { return FilaDelFondo(arriba + y); };
    for (int tic = 0; tic <= 40; ++tic) {
      SCOPED_TRACE(tic);
      if (tic > 0) ticks(1);
      const int alcanzado = alto * tic * 25 / 1000;  // the roll's second, 25 ms a tick
      const QImage img = pantallaEn(rayado->geometry());
      ASSERT_EQ(img.height(), alto);
      for (int y = 0; y < alto; ++y) {
        QRgb esperado;
        if (c.ocultar)  // the picture of the panel above, the parent uncovered from the bottom
          esperado = y < alto - alcanzado ? FilaDelPanel(y) : fondoEn(y);
        else  // the live panel above, the picture of the parent's place below
          esperado = y < alcanzado ? FilaDelPanel(y) : fondoEn(y);
        for (int x : {0, img.width() / 2, img.width() - 1})
          ASSERT_EQ(img.pixel(x, y), esperado) << "row " << y << ", column " << x << ", " << alcanzado << " rows reached";
      }
    }
    EXPECT_EQ(TransicionEnCurso(rayado), nullptr);
    delete fondoRayado;
  }
}

// A slide's tick resizes the page with static contents: Qt paints only the part the resize
// uncovers, and the panel itself repaints what it draws by its size: its bevel's bottom and
// right edges at the old size and the new, or, under a caption (centred, so it moves), all
// of it. On the screen the panel is then what a full repaint draws at its new size.
TEST_F(TransicionDePanel, ElPanelRedimensionadoConContenidoFijoEsUnRepintadoEntero) {
  for (const PanelRedimensionado& c : kPanelesRedimensionados) {
    SCOPED_TRACE(c.que);
    panel->setBevel(c.bisel);
    panel->setCaption(QString::fromUtf8(c.caption));
    panel->resize(c.antes);
    QCoreApplication::processEvents();  // on the screen whole at the size before
    panel->setAttribute(Qt::WA_StaticContents, true);
    panel->resize(c.despues);
    panel->setAttribute(Qt::WA_StaticContents, false);
    const QImage img = pantalla();
    const QImage entero = panel->rendered().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), entero.size());
    QRect distinto;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != entero.pixel(x, y)) distinto |= QRect(x, y, 1, 1);
    EXPECT_TRUE(distinto.isEmpty()) << "pixels differ from a full repaint within " << distinto.width() << "x"
                                    << distinto.height() << " at (" << distinto.x() << ", " << distinto.y() << ")";
  }
}

// Without step 0 first, or on a parent not on screen, the panel just shows.
TEST_F(TransicionDePanel, SinPrepararOSinPadreVisibleSoloSeMuestra) {
  panel->hide();
  TransicionRollo(panel, 1);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(TransicionEnCurso(panel), nullptr);
  ventana.hide();
  TransicionCirculo(panel, 0);
  TransicionCirculo(panel, 1);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(TransicionEnCurso(panel), nullptr);
  OcultarPanelRollo(panel);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(TransicionEnCurso(panel), nullptr);
}

}  // namespace
