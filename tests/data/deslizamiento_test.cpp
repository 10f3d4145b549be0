// The slide-in of a page: from height 0 by ten pixels a tick up to the first multiple of ten
// at or above the page's designed height, whatever an unfinished slide left; the maze
// edition rolls the page in at its designed height.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "data/deslizamiento.h"
#include "data/edicion.h"
#include "platform/timer.h"
#include "platform/transicion.h"
#include "support/pintado.h"
#include "support/ventanas.h"

namespace {

class PaginaDeslizada : public PruebaDeVentanas {
 protected:
  // A page of `alto` designed pixels on a 30 ms timer, the slide given both.
  void preparar(int alto) {
    pagina = new QWidget(&ventana);
    pagina->setGeometry(10, 10, 400, alto);
    pagina->hide();
    otro = new QWidget(&ventana);
    otro->hide();
    timer = new platform::Timer(&ventana, "TimerSlide", 30);
    timer->OnTimer = [this] { d.paso(); };
    d.preparar(pagina, alto, timer);
    ventana.resize(1024, 768);
    ventana.show();
  }
  // Ticks until the timer stops (at most 100).
  int hastaElFinal() {
    int pasos = 0;
    while (timer->Enabled() && pasos < 100) {
      avanzar(30);
      ++pasos;
    }
    return pasos;
  }

  QWidget ventana;
  QWidget* pagina = nullptr;
  QWidget* otro = nullptr;
  platform::Timer* timer = nullptr;
  Deslizamiento d;
};

TEST_F(PaginaDeslizada, CreceHastaLaDecenaDeSuAlturaDeDiseno) {
  struct Caso {
    int alto, fin, pasos;
  };
  // The degrees and higher-level pages, the intermediate-level page, the basic-level page.
  for (const Caso& c : {Caso{505, 510, 52}, Caso{433, 440, 45}, Caso{345, 350, 36}}) {
    SCOPED_TRACE(c.alto);
    preparar(c.alto);
    d.deslizar(pagina, 1);
    EXPECT_FALSE(pagina->isHidden());
    avanzar(30);
    EXPECT_EQ(pagina->height(), 0);
    EXPECT_EQ(hastaElFinal() + 1, c.pasos);
    EXPECT_EQ(pagina->height(), c.fin);
    EXPECT_EQ(pagina->width(), 400);
    delete pagina;
    delete otro;
    delete timer;
  }
}

// Started again half-way, or after a finished slide left the page past its designed height,
// the slide starts from 0 and still ends at the designed height's ten.
TEST_F(PaginaDeslizada, OtraVezAMitadTerminaEnSuAltura) {
  preparar(345);
  d.deslizar(pagina, 1);
  avanzar(30 * 10);
  EXPECT_EQ(pagina->height(), 90);
  d.deslizar(pagina, 1);
  avanzar(30);
  EXPECT_EQ(pagina->height(), 0);
  hastaElFinal();
  EXPECT_EQ(pagina->height(), 350);
  d.deslizar(pagina, 1);
  EXPECT_EQ(hastaElFinal(), 36);
  EXPECT_EQ(pagina->height(), 350);

  // Mode 0 puts the page away; a panel that is not the page is left as it is.
  d.deslizar(pagina, 0);
  EXPECT_TRUE(pagina->isHidden());
  d.deslizar(otro, 1);
  EXPECT_TRUE(otro->isHidden());
  EXPECT_FALSE(timer->Enabled());
}

// Growing, a tick paints the strip it uncovers (and the row of the old bottom edge), not
// the whole page again: a slide of 36 ticks paints about the page's area, not the sum of
// its 36 heights.
TEST_F(PaginaDeslizada, CadaPasoPintaSoloLaFranjaQueDescubre) {
  preparar(345);
  QCoreApplication::processEvents();
  Pintado pintado(pagina);
  d.deslizar(pagina, 1);
  for (int k = 0; k < 100 && timer->Enabled(); ++k) {
    avanzar(30);
    QCoreApplication::processEvents();  // each tick's paint on its own
  }
  const qint64 pixeles = pintado.pixeles;
  EXPECT_EQ(pagina->height(), 350);
  // At the click the page shows at its current height once, then grows from 0.
  EXPECT_LE(pixeles, qint64(400) * (345 + 350 + 36));
  EXPECT_FALSE(pagina->testAttribute(Qt::WA_StaticContents));  // only while it slides
}

TEST_F(PaginaDeslizada, EnElLaberintoEntraEnrolladaASuAltura) {
  EdicionPrograma = Edicion::Laberinto;
  preparar(433);
  pagina->show();
  pagina->resize(400, 120);  // left short by a slide cut off before
  d.deslizar(pagina, 0);
  EXPECT_TRUE(pagina->isHidden());
  d.deslizar(pagina, 1);
  EXPECT_FALSE(pagina->isHidden());
  EXPECT_EQ(pagina->height(), 433);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_NE(platform::TransicionEnCurso(pagina), nullptr);
  avanzar(1500);
}

}  // namespace
