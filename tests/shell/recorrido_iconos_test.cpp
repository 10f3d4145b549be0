// The main road of both editions, the classic one on its main menu and the maze edition
// with the maze as its home (the shipped setting), into the windows that draw the shared
// picture strips and back: each window draws the family icons (and the certificates
// window its guide figure) from the strips the program hands it, whichever window is
// the main form.

#include <gtest/gtest.h>

#include <QTest>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/picturebox.h"
#include "platform/sprites.h"
#include "platform/timer.h"
#include "shell/arranque.h"
#include "shell/principal.h"
#include "support/nombre_caso.h"
#include "support/raton.h"
#include "support/ventanas.h"
#include "vcl_edition/animacion.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

using platform::TimerClock;

// Whether the picture holds frame `cuadro` drawn somewhere whole: every opaque pixel of
// the frame at its place. Candidates are the places where the frame's first opaque pixel
// matches, so a search over a whole list stays cheap.
bool ContieneCuadro(const QImage& lienzo, const QImage& cuadro) {
  const QImage l = lienzo.convertToFormat(QImage::Format_ARGB32);
  const QImage c = cuadro.convertToFormat(QImage::Format_ARGB32);
  QList<QPoint> opacos;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (qAlpha(c.pixel(x, y)) == 255) opacos << QPoint(x, y);
  if (opacos.size() < 20) return false;  // a frame with nothing to tell by
  const QPoint p0 = opacos.first();
  const QRgb c0 = c.pixel(p0);
  for (int y = 0; y + c.height() <= l.height(); ++y)
    for (int x = 0; x + c.width() <= l.width(); ++x) {
      if (l.pixel(x + p0.x(), y + p0.y()) != c0) continue;
      bool todo = true;
      for (const QPoint& q : opacos)
        if (l.pixel(x + q.x(), y + q.y()) != c.pixel(q)) {
          todo = false;
          break;
        }
      if (todo) return true;
    }
  return false;
}

// How many frames of the strip the picture holds; with `alto`, only their top rows (a
// list whose rows are lower than the icons cuts them).
int CuadrosDibujados(const QImage& lienzo, const platform::ImageStrip* tira, int alto = 0) {
  int n = 0;
  for (int i = 0; tira && i < tira->count(); ++i) {
    const QImage cuadro = tira->frame(i);
    n += ContieneCuadro(lienzo, alto > 0 ? cuadro.copy(0, 0, cuadro.width(), alto) : cuadro) ? 1 : 0;
  }
  return n;
}

struct Edicion_ {
  const char* nombre;
  bool laberinto;
};
void PrintTo(const Edicion_& e, std::ostream* os) { *os << e.nombre; }

class RecorridoIconos : public PruebaDeVentanas, public ::testing::WithParamInterface<Edicion_> {
 protected:
  static void frames(int n) { TimerClock::instancia().avanzar(33 * n); }
  static void puerta(platform::Label* etiqueta) {
    QTest::mouseClick(etiqueta, Qt::LeftButton, {}, QPoint(3, 3));
    TimerClock::instancia().avanzar(5 * 200 + 11 * 100);  // door frames and zoom
  }
};

}  // namespace

TEST_P(RecorridoIconos, CadaVentanaDibujaLosIconosDeFamiliaYLaFiguraGuia) {
  const bool laberinto = GetParam().laberinto;
  if (laberinto) EdicionPrograma = Edicion::Laberinto;
  IniciarEnlace(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
  ASSERT_TRUE(CrearVentanas());
  ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  auto& app = platform::App::instancia();
  platform::ImageStrip* familias = Programa().iconosFamilias();
  platform::ImageStrip* figura = Programa().figuraAyuda();
  ASSERT_NE(familias, nullptr);
  ASSERT_NE(figura, nullptr);
  ASSERT_NE(Programa().iconosGrados(), nullptr);

  platform::FormBase* casa = form0;
  if (laberinto) {
    // The maze is the main form and the home.
    ASSERT_NE(form9, nullptr);
    ASSERT_EQ(app.mainForm(), form9);
    casa = form9;
    app.mostrar(form9);
    frames(60);  // the opening walk

    // The certificates at the maze's right end, and their own button home to the maze. The
    // figure is put there by hand, not by a click: the frame timer, asleep while the maze
    // stood still, is woken first as a click wakes it.
    form9->despertar();
    form9->Jugador->X = 760;
    form9->Jugador->Y = -900;
    form9->Jugador->Mover(0);
    frames(1);
    ASSERT_TRUE(Certifica->isVisible());
  } else {
    app.mostrar(form0);
    TimerClock::instancia().avanzar(14 * 200);  // the guide's walk
    QTest::mouseClick(form0->LabelDejar, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(Certifica->isVisible());
  }
  {
    SCOPED_TRACE("Certifica");
    TimerClock::instancia().avanzar(300);
    ASSERT_GE(PasoAyuda, 1);
    EXPECT_TRUE(ContieneCuadro(Certifica->chica->picture(), figura->frame(PasoAyuda - 1)));
    EXPECT_GE(CuadrosDibujados(Certifica->ListSelFp->rendered(), familias), 5);
    for (int paso = 0; paso < 2 && Certifica->isVisible(); ++paso) QTest::mouseClick(Certifica->BotRetrocederFP, Qt::LeftButton);
    EXPECT_FALSE(Certifica->isVisible());
    EXPECT_TRUE(casa->isVisible());
  }

  if (laberinto) {
    // The magnifier leads to the main menu, which is home from then on.
    frames(3);
    const QPoint lupa(int(form9->Lupa->X + form9->DXSpriteEngine->EngineX) + 20,
                      int(form9->Lupa->Y + form9->DXSpriteEngine->EngineY) + 20);
    form9->DXDraw->setCursorPos(lupa);
    frames(1);
    QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, lupa);
    TimerClock::instancia().avanzar(2000);  // the exit wipe, a pass a frame
    ASSERT_TRUE(form0->isVisible());
    TimerClock::instancia().avanzar(14 * 200);
  }

  {
    SCOPED_TRACE("FormCat");
    puerta(form0->LabelCat);
    ASSERT_TRUE(FormCat->isVisible());
    EXPECT_GE(CuadrosDibujados(FormCat->ListFam->rendered(), familias), 10);
    QTest::mouseClick(FormCat->BotRetroceder, Qt::LeftButton);
    EXPECT_TRUE(form0->isVisible());
  }
  {
    SCOPED_TRACE("Form8");
    puerta(form0->LabelFpS);
    ASSERT_TRUE(Form8->isVisible());
    QTest::mouseClick(Form8->MenuFP1, Qt::LeftButton);
    EXPECT_GE(CuadrosDibujados(Form8->ListPreFam->rendered(), familias), 5);
    // The families chart of the statistics window, from the higher level's button.
    ClicFila(Form8->ListPreFam, 0);
    ClicFila(Form8->ListPreFam, 1);
    ClicFila(Form8->ListTitFP, 0);
    QTest::mouseClick(Form8->MenuFPTitEst, Qt::LeftButton);
    ASSERT_TRUE(Form8->ButtonEstad2->isVisible());
    QTest::mouseClick(Form8->ButtonEstad2, Qt::LeftButton);
    ASSERT_TRUE(Estadisticas->isVisible());
    TimerClock::instancia().avanzar(40 * 200);
    EXPECT_GE(CuadrosDibujados(Estadisticas->chart1->picture(), familias), 5);
    EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
    QTest::mouseClick(Estadisticas->ButtonRetroEsta, Qt::LeftButton);
    ASSERT_TRUE(Form8->isVisible());
    QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
    QTest::mouseClick(Form8->MenuFP3, Qt::LeftButton);
    EXPECT_TRUE(form0->isVisible());
  }
  {
    SCOPED_TRACE("Form3");
    puerta(form0->LabelFPM);
    ASSERT_TRUE(Form3->isVisible());
    QTest::mouseClick(Form3->botTit2, Qt::LeftButton);
    EXPECT_GE(CuadrosDibujados(Form3->ListPreFam->rendered(), familias), 5);
    QTest::mouseClick(Form3->BotRetrocederFP, Qt::LeftButton);
    QTest::mouseClick(Form3->botSalir, Qt::LeftButton);
    EXPECT_TRUE(form0->isVisible());
  }
  {
    SCOPED_TRACE("FIniPro");
    puerta(form0->LabelFPip);
    ASSERT_TRUE(FIniPro->isVisible());
    EXPECT_GE(CuadrosDibujados(FIniPro->ListSelFp->rendered(), familias, FIniPro->ListSelFp->itemHeight()), 5);
    QTest::mouseClick(FIniPro->BotRetrocederFP, Qt::LeftButton);
    EXPECT_TRUE(form0->isVisible());
  }
  if (laberinto) {
    // The menu's back button home to the maze.
    QTest::mouseClick(form0->BotRetroce, Qt::LeftButton);
    EXPECT_TRUE(form9->isVisible());
  }
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ediciones, RecorridoIconos,
                         ::testing::Values(Edicion_{"clasica", false}, Edicion_{"laberinto", true}), NombrePorValor());
