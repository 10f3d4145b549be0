// The main road on the shipped data folder: start-up, every door of the main menu and
// back home, the wizard with one of its options and its way back, the quit question
// answered no and then yes. The proof that the shipped data and the windows fit.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "data/enlace.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/servicios_falsos.h"
#include "support/ventanas.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

using platform::TimerClock;

class Recorrido : public PruebaDeVentanas {};

}  // namespace

TEST_F(Recorrido, CadaPuertaYVueltaACasaYSalir) {
  IniciarEnlace(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
  ASSERT_TRUE(CrearVentanas());
  auto& app = platform::App::instancia();
  app.mostrar(form0);
  ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  TimerClock::instancia().avanzar(14 * 200);  // the guide's walk

  struct Puerta {
    platform::Label* Tform0::*etiqueta;
    platform::FormBase* ventana;
  };
  const Puerta puertas[] = {
      {&Tform0::LabelCarreras, Form1}, {&Tform0::LabelCat, FormCat},   {&Tform0::LabelFpS, Form8},
      {&Tform0::LabelIti, Form2},      {&Tform0::LabelFPM, Form3},     {&Tform0::LabelFPip, FIniPro},
      {&Tform0::LabelProfe, profe},    {&Tform0::LabelCuesB, FormCon}, {&Tform0::LabelCuesE, Form2},
  };
  // Each window is left through its own controls: its back or exit button where it has
  // one, else Esc.
  auto salir = [](platform::FormBase* ventana) {
    if (ventana == Form1)
      Form1->BotMenuRetroClick(Form1);
    else if (ventana == Form8)
      QTest::mouseClick(Form8->MenuFP3, Qt::LeftButton);
    else if (ventana == Form2)
      Form2->BitAcabarLogse->click();
    else
      QTest::keyClick(ventana, Qt::Key_Escape);
  };
  for (const Puerta& p : puertas) {
    SCOPED_TRACE(p.ventana->objectName().toStdString());
    QTest::mouseClick(form0->*p.etiqueta, Qt::LeftButton, {}, QPoint(3, 3));
    TimerClock::instancia().avanzar(5 * 200 + 11 * 100);  // door frames and zoom
    EXPECT_TRUE(p.ventana->isVisible());
    EXPECT_FALSE(form0->isVisible());
    salir(p.ventana);
    EXPECT_TRUE(form0->isVisible());
    EXPECT_FALSE(p.ventana->isVisible());
  }

  // The "Dejar de estudiar" sign: the certificates, one group, and back twice through the
  // window's own button.
  QTest::mouseClick(form0->LabelDejar, Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(Certifica->isVisible());
  QTest::mouseClick(Certifica->ListSelFp->viewport(), Qt::LeftButton, {}, QPoint(40, 5));
  EXPECT_GT(Certifica->ListTitFP->count(), 0);
  Certifica->BotRetrocederFP->click();
  EXPECT_TRUE(Certifica->isVisible());
  Certifica->BotRetrocederFP->click();
  EXPECT_FALSE(Certifica->isVisible());
  EXPECT_TRUE(form0->isVisible());

  // The higher-level window through its own controls: a group, a family, a title and its
  // pages, back to the start menu, out.
  QTest::mouseClick(form0->LabelFpS, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form8->isVisible());
  ASSERT_FALSE(Form8->PanelFP->isHidden());
  QTest::mouseClick(Form8->MenuFP1, Qt::LeftButton);
  auto clicFila = [](platform::ListBox* l, int r) {
    ASSERT_LT(r, l->count());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(r)).center());
  };
  clicFila(Form8->ListPreFam, 0);
  clicFila(Form8->ListPreFam, 1);
  clicFila(Form8->ListTitFP, 0);
  ASSERT_FALSE(Form8->PanelFpTit->isHidden());
  for (auto* b : {Form8->MenuFpTit2, Form8->MenuFpTit3, Form8->MenuFpTit4}) {
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_GT(Form8->listSelFP->count(), 0);
  }
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_FALSE(Form8->PanelFP->isHidden());
  QTest::mouseClick(Form8->MenuFP3, Qt::LeftButton);
  EXPECT_FALSE(Form8->isVisible());
  EXPECT_TRUE(form0->isVisible());

  // The intermediate-level window by place: a region on the map, a province, a locality,
  // then back step by step to the mode choice and out.
  QTest::mouseClick(form0->LabelFPM, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form3->isVisible());
  QTest::mouseClick(Form3->botLug2, Qt::LeftButton);
  ASSERT_TRUE(Form3->mapa->isVisible());
  const QPoint aragon(PuntosRegionX[2], PuntosRegionY[2]);
  QTest::mouseMove(Form3->mapa, aragon);
  EXPECT_EQ(Form3->PanelMapa->caption(), QString::fromUtf8("Aragón"));
  QTest::mouseClick(Form3->mapa, Qt::LeftButton, {}, aragon);
  ASSERT_EQ(Form3->ListSelLugFP->count(), 4);  // Zaragoza is listed twice: city and province
  auto fila = [](platform::ListBox* l, int i) { return l->visualItemRect(l->item(i)).center(); };
  QTest::mouseClick(Form3->ListSelLugFP->viewport(), Qt::LeftButton, {}, fila(Form3->ListSelLugFP, 0));
  ASSERT_GT(Form3->ListSelLugFP->count(), 1);
  QTest::mouseClick(Form3->ListSelLugFP->viewport(), Qt::LeftButton, {}, fila(Form3->ListSelLugFP, 1));
  EXPECT_GT(Form3->reja->rowCount(), 3);
  for (int paso = 0; paso < 3; ++paso) QTest::mouseClick(Form3->BotRetrocederFP, Qt::LeftButton);
  EXPECT_TRUE(Form3->botSalir->isVisible());
  EXPECT_FALSE(Form3->mapa->isVisible());
  QTest::mouseClick(Form3->botSalir, Qt::LeftButton);
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_TRUE(form0->isVisible());

  // The itineraries window through its own controls: the short test answered and scored,
  // the complete test scored on the shipped questionnaire, finishing and going back.
  QTest::mouseClick(form0->LabelCuesE, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form2->isVisible());
  Form2->botCuestio->click();
  ASSERT_TRUE(Form2->PanelMenu2->isVisible());
  Form2->BotCuestio3->click();
  ASSERT_TRUE(Form2->Gcuestio->isVisible());
  const QRect celda = Form2->Gcuestio->cellRect(0, 1);
  QTest::mouseClick(Form2->Gcuestio->viewport(), Qt::LeftButton, {}, celda.center());
  EXPECT_FALSE(Form2->Gcuestio->cell(1, 1).isEmpty());
  Form2->BotResCues->click();
  EXPECT_EQ(Form2->ListresCues->count(), 13);
  Form2->AcabarCues->click();
  falsos.respuestasModales << platform::mrYes;  // start again
  Form2->BotCuestio1->click();
  EXPECT_EQ(Form2->Gcuestio->rowCount(), NumPreguntas + 1);
  Form2->BotResCues->click();
  EXPECT_EQ(Form2->ListresCues->count(), LineaActualImpresion);
  EXPECT_GT(LineaActualImpresion, 30);
  Form2->AcabarCues->click();
  Form2->BitAcabarLogse->click();
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(Form2->isVisible());

  // The degrees window: a branch, a degree and each of its pages, the cut-off marks and
  // weighting window and back, then out through the finder's and the menu's buttons.
  QTest::mouseClick(form0->LabelCarreras, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form1->isVisible());
  QTest::mouseClick(Form1->BotMenuGrados, Qt::LeftButton);
  QTest::mouseClick(Form1->Listramas->viewport(), Qt::LeftButton, {},
                    Form1->Listramas->visualItemRect(Form1->Listramas->item(0)).center());
  ASSERT_FALSE(Form1->listgrados->isHidden());
  QTest::mouseClick(Form1->listgrados->viewport(), Qt::LeftButton, {}, Form1->listgrados->cellRect(0, 1).center());
  ASSERT_GE(CarreraActual, 1);
  EXPECT_GT(Form1->GridNotas->rowCount(), 3);
  QTest::mouseClick(Form1->BotReq, Qt::LeftButton);
  EXPECT_GT(Form1->ListSel->count(), 15);
  QTest::mouseClick(Form1->BotSal, Qt::LeftButton);
  EXPECT_GT(Form1->RichSalidas->lineCount(), 8);
  QTest::mouseClick(Form1->BotDoblesCar, Qt::LeftButton);
  EXPECT_GE(Form1->GridNotas->rowCount(), 4);
  QTest::mouseClick(Form1->BotCorte, Qt::LeftButton);
  ASSERT_TRUE(Form6->isVisible());
  QTest::mouseClick(Form6->Buttoncorte6, Qt::LeftButton);
  ASSERT_GT(Form6->L->rowCount(), 10);
  QTest::mouseClick(Form6->L->viewport(), Qt::LeftButton, {}, Form6->L->cellRect(0, 0).center());
  EXPECT_GT(Form6->listCalc->rowCount(), 0);
  QTest::mouseClick(Form6->BotCerrar3, Qt::LeftButton);
  EXPECT_FALSE(Form6->isVisible());
  QTest::mouseClick(Form1->BotPonde, Qt::LeftButton);
  ASSERT_TRUE(Form6->isVisible());
  EXPECT_GT(Form6->ListUnis->count(), 40);
  QTest::mouseClick(Form6->Botcerrar4, Qt::LeftButton);
  EXPECT_FALSE(Form6->isVisible());
  QTest::mouseClick(Form1->ButtonRetroN, Qt::LeftButton);
  QTest::mouseClick(Form1->ButtonRetroN, Qt::LeftButton);
  EXPECT_FALSE(Form1->PanelMenu->isHidden());
  QTest::mouseClick(Form1->BotMenuRetro, Qt::LeftButton);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(form0->isVisible());

  // The wizard: an option opens its module, which goes back to the wizard.
  QTest::mouseClick(form0->LabelAsistente, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form5->isVisible());
  EXPECT_EQ(ModoAsistente, 1);
  Form5->BDejarClick(Form5);
  EXPECT_TRUE(Certifica->isVisible());
  Certifica->BotRetrocederFP->click();
  EXPECT_TRUE(Form5->isVisible());
  EXPECT_FALSE(form0->isVisible());
  Form5->BotRetroAsisClick(Form5);
  EXPECT_EQ(ModoAsistente, 0);
  EXPECT_TRUE(form0->isVisible());

  // Quitting: "no" keeps everything, "yes" releases and ends.
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  falsos.respuestasModales << platform::mrNo;
  form0->close();
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(app.terminated());
  EXPECT_TRUE(BloquesReservados());
  falsos.respuestasModales << platform::mrYes;
  form0->close();
  EXPECT_TRUE(app.terminated());
  EXPECT_FALSE(BloquesReservados());
}

// A window not built yet has no back button: its close box and Esc still lead home (the
// wizard when it came from there), and the program never runs on with nothing on screen.
TEST_F(Recorrido, LasVentanasSinBotonDeVueltaLlevanACasa) {
  IniciarEnlace(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
  ASSERT_TRUE(CrearVentanas());
  auto& app = platform::App::instancia();
  platform::FormBase* const modulos[] = {FormCat, FIniPro, profe, FormCon};
  for (const bool asistente : {false, true}) {
    for (platform::FormBase* m : modulos) {
      for (const bool conEscape : {false, true}) {
        SCOPED_TRACE(m->objectName().toStdString() + (asistente ? " wizard" : " menu") +
                     (conEscape ? " Esc" : " close box"));
        ModoAsistente = asistente ? 1 : 0;
        platform::FormBase* casa = asistente ? static_cast<platform::FormBase*>(Form5) : form0;
        form0->hide();
        Form5->hide();
        app.mostrar(m);
        if (conEscape)
          QTest::keyClick(m, Qt::Key_Escape);
        else
          m->close();
        EXPECT_FALSE(m->isVisible());
        EXPECT_TRUE(casa->isVisible());
        EXPECT_FALSE(app.terminated());
      }
    }
  }
  // A secondary window closed over the window that opened it goes back to that window.
  ModoAsistente = 0;
  Form5->hide();
  app.mostrar(form0);
  app.mostrar(Form7);
  Form7->close();
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_TRUE(form0->isVisible());
}
