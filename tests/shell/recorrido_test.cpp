// The main road on the shipped data folder: start-up, every door of the main menu and
// back home, the wizard with one of its options and its way back, the quit question
// answered no and then yes. The proof that the shipped data and the windows fit.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/listbox.h"
#include "platform/stringgrid.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/ventanas.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

using platform::TimerClock;

class Recorrido : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarEstadoCompartido();
    LimpiarVentanas();
    TimerClock::instancia().usarManual(true);
  }
  void TearDown() override {
    LimpiarVentanas();
    TimerClock::instancia().usarManual(false);
    ReiniciarEstadoCompartido();
  }
  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
};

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
  for (const Puerta& p : puertas) {
    SCOPED_TRACE(p.ventana->objectName().toStdString());
    QTest::mouseClick(form0->*p.etiqueta, Qt::LeftButton, {}, QPoint(3, 3));
    TimerClock::instancia().avanzar(5 * 200 + 11 * 100);  // door frames and zoom
    EXPECT_TRUE(p.ventana->isVisible());
    EXPECT_FALSE(form0->isVisible());
    VolverAInicio(p.ventana);  // every module's way back
    EXPECT_TRUE(form0->isVisible());
    EXPECT_FALSE(p.ventana->isVisible());
  }
  // The degrees window's own back button.
  QTest::mouseClick(form0->LabelCarreras, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form1->isVisible());
  Form1->BotMenuRetroClick(Form1);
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

  // The wizard: an option opens its module, which goes back to the wizard.
  QTest::mouseClick(form0->LabelAsistente, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form5->isVisible());
  EXPECT_EQ(ModoAsistente, 1);
  Form5->BDejarClick(Form5);
  EXPECT_TRUE(Certifica->isVisible());
  VolverAInicio(Certifica);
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
  EXPECT_FALSE(app.terminado());
  EXPECT_TRUE(BloquesReservados());
  falsos.respuestasModales << platform::mrYes;
  form0->close();
  EXPECT_TRUE(app.terminado());
  EXPECT_FALSE(BloquesReservados());
}
