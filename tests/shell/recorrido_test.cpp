// The main road on the shipped data folder: start-up, every door of the main menu and
// back home, the wizard with one of its options and its way back, the quit question
// answered no and then yes. The proof that the shipped data and the windows fit.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "data/programa.h"
#include "data/enlace.h"
#include "data/mapa_areas.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "platform/app.h"
#include "platform/checklistbox.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/formlomce.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/raton.h"
#include "support/servicios_falsos.h"
#include "support/ventanas.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "data/edicion.h"
#include "vcl_edition/animacion.h"
#include "degrees/est_grados.h"
#include "platform/richmemo.h"

namespace {

using platform::TimerClock;

class Recorrido : public PruebaDeVentanas {};

// The program started on the shipped data and, from its main menu after the guide's walk,
// through the degrees door into the degrees window.
void AbrirGrados() {
  IniciarEnlace(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
  ASSERT_TRUE(CrearVentanas());
  platform::App::instancia().mostrar(form0);
  TimerClock::instancia().avanzar(14 * 200);
  QTest::mouseClick(form0->LabelCarreras, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form1->isVisible());
}

// The program started, through the degrees door to the first degree of the first branch.
void AbrirPrimerGrado() {
  AbrirGrados();
  if (::testing::Test::HasFatalFailure()) return;
  QTest::mouseClick(Form1->BotMenuGrados, Qt::LeftButton);
  ClicFila(Form1->Listramas, 0);
  ASSERT_FALSE(Form1->listgrados->isHidden());
  ClicFila(Form1->listgrados, 1);
  ASSERT_GE(CarreraActual, 1);
}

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
  auto salir = [this](platform::FormBase* ventana) {
    if (ventana == profe) {
      falsos.respuestasModales << platform::mrYes;
      profe->BotAcabar->click();
    } else if (ventana == Form1)
      Form1->BotMenuRetroClick(Form1);
    else if (ventana == Form8)
      QTest::mouseClick(Form8->MenuFP3, Qt::LeftButton);
    else if (ventana == Form2)
      Form2->BitAcabarLogse->click();
    else if (ventana == FIniPro)
      FIniPro->BotRetrocederFP->click();
    else if (ventana == FormCon)
      FormCon->MenuRetroCon->click();
    else if (ventana == FormCat)
      QTest::mouseClick(FormCat->BotRetroceder, Qt::LeftButton);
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

  // The titles catalogue through its own controls: a family, the first row of each level
  // in the details panel, the panel closed, and back home.
  QTest::mouseClick(form0->LabelCat, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(FormCat->isVisible());
  ClicFila(FormCat->ListFam, 7);  // Electricidad
  for (platform::ListBox* nivel : {FormCat->ListCat1, FormCat->ListCat2, FormCat->ListCat3, FormCat->ListCat4,
                                   FormCat->ListCat5}) {
    SCOPED_TRACE(nivel->objectName().toStdString());
    ASSERT_GT(nivel->count(), 0);
    ClicFila(nivel, 0);
    EXPECT_TRUE(FormCat->PanListSel->isVisible());
    EXPECT_GT(FormCat->ListSel->count(), 2);
    FormCat->botcerrar->click();
    EXPECT_FALSE(FormCat->PanListSel->isVisible());
  }
  EXPECT_FALSE(Form1->isVisible());
  QTest::mouseClick(FormCat->BotRetroceder, Qt::LeftButton);
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(FormCat->isVisible());

  // The professions questionnaire through its own controls: the first long sentence, its
  // rounds with one pick each, the final review, the results, and out.
  QTest::mouseClick(form0->LabelProfe, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(profe->isVisible());
  profe->BotSi->click();
  profe->BotSi->click();
  while (!profe->BotNo->isHidden()) profe->BotNo->click();
  profe->BotFraSig->click();
  ASSERT_GE(profe->NumRondas, 1);
  // A pick is a click on the list's first row, through the mouse.
  const auto elegirPrimera = [] { ClicFila(profe->ListSel, 0); };
  while (!profe->ModoRepaso) {
    ASSERT_GT(profe->ListSel->count(), 0);
    elegirPrimera();
    profe->BotFraSig->click();
  }
  ASSERT_EQ(profe->ListSel->count(), profe->NumRondas);
  elegirPrimera();
  profe->BotFraSig->click();
  EXPECT_FALSE(profe->PanelResul->isHidden());
  EXPECT_GE(profe->ListResulAct->count(), 2);
  EXPECT_GT(profe->ListResulProf->count(), 1);
  falsos.respuestasModales << platform::mrYes;
  profe->BotAcabar->click();
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(profe->isVisible());

  // The "Dejar de estudiar" sign: the certificates, one group, and back twice through the
  // window's own button.
  QTest::mouseClick(form0->LabelDejar, Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(Certifica->isVisible());
  ClicFila(Certifica->ListSelFp, 0);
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
  ClicFila(Form8->ListPreFam, 0);
  ClicFila(Form8->ListPreFam, 1);
  ClicFila(Form8->ListTitFP, 0);
  ASSERT_FALSE(Form8->PanelFpTit->isHidden());
  for (auto* b : {Form8->MenuFpTit2, Form8->MenuFpTit3, Form8->MenuFpTit4}) {
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_GT(Form8->listSelFP->count(), 0);
  }
  // Where the title is taught: the region map with its marks, a region's places, back to
  // the title menu.
  QTest::mouseClick(Form8->MenuFpTit1, Qt::LeftButton);
  ASSERT_TRUE(Form8->mapa->isVisible());
  const QPoint aragonGS(PuntosRegionX[2], PuntosRegionY[2]);
  // (The pointer's moves are handed to the map directly: a moved system cursor would
  // stay over this window for the windows that follow.)
  emit Form8->mapa->mouseMoved({}, aragonGS);
  QTest::mouseClick(Form8->mapa, Qt::LeftButton, {}, aragonGS);
  EXPECT_TRUE(Form8->reja->isVisible());
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_FALSE(Form8->PanelFpTit->isHidden());
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_FALSE(Form8->PanelFP->isHidden());

  // By place: a region, a province, a locality, a title opened from the places grid.
  QTest::mouseClick(Form8->MenuFP2, Qt::LeftButton);
  emit Form8->mapa->mouseMoved({}, aragonGS);
  EXPECT_EQ(Form8->PanelMapa->caption(), QString::fromUtf8("Aragón"));
  QTest::mouseClick(Form8->mapa, Qt::LeftButton, {}, aragonGS);
  ClicFila(Form8->ListSelLugFP, 0);
  ClicFila(Form8->ListSelLugFP, 0);
  ASSERT_GT(Form8->reja->rowCount(), 2);
  int filaTitulo = 0;
  while (filaTitulo < Form8->reja->rowCount() && TituloDeFila[filaTitulo + 1] == 0) ++filaTitulo;
  ASSERT_LT(filaTitulo, Form8->reja->rowCount());
  DobleClicFila(Form8->reja, filaTitulo);
  EXPECT_FALSE(Form8->PanelFpTit->isHidden());
  EXPECT_EQ(TituloGSActual, TituloDeFila[filaTitulo + 1]);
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
  ClicFila(Form3->ListSelLugFP, 0);
  ASSERT_GT(Form3->ListSelLugFP->count(), 1);
  ClicFila(Form3->ListSelLugFP, 1);
  EXPECT_GT(Form3->reja->rowCount(), 3);
  for (int paso = 0; paso < 3; ++paso) QTest::mouseClick(Form3->BotRetrocederFP, Qt::LeftButton);
  EXPECT_TRUE(Form3->botSalir->isVisible());
  EXPECT_FALSE(Form3->mapa->isVisible());
  QTest::mouseClick(Form3->botSalir, Qt::LeftButton);
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_TRUE(form0->isVisible());

  // The basic-level window by title: a group, a family, a title, its three pages and its
  // places in Aragón, then back to the titles and out; by place: Aragón, Huesca, a
  // locality and back step by step to the map and out.
  {
    QTest::mouseClick(form0->LabelFPip, Qt::LeftButton, {}, QPoint(3, 3));
    TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
    ASSERT_TRUE(FIniPro->isVisible());
    ClicFila(FIniPro->ListSelFp, 0);
    ClicFila(FIniPro->ListPreFam, 0);
    ClicFila(FIniPro->ListTitFP, 0);
    ASSERT_TRUE(FIniPro->BotRequisitos->isVisible());
    for (auto* b : {FIniPro->BotRequisitos, FIniPro->BotAsig, FIniPro->BotTra}) {
      QTest::mouseClick(b, Qt::LeftButton);
      EXPECT_GT(FIniPro->Listsel->count(), 2);
    }
    QTest::mouseMove(FIniPro->mapa, aragon);
    QTest::mouseClick(FIniPro->mapa, Qt::LeftButton, {}, aragon);
    EXPECT_TRUE(FIniPro->reja->isVisible());
    EXPECT_GE(FIniPro->reja->rowCount(), 1);
    QTest::mouseClick(FIniPro->BotRetrocederFP, Qt::LeftButton);
    EXPECT_TRUE(FIniPro->ListTitFP->isVisible());
    QTest::mouseClick(FIniPro->BotRetrocederFP, Qt::LeftButton);
    EXPECT_FALSE(FIniPro->isVisible());
    EXPECT_TRUE(form0->isVisible());

    QTest::mouseClick(form0->LabelFPip, Qt::LeftButton, {}, QPoint(3, 3));
    TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
    ASSERT_TRUE(FIniPro->isVisible());
    QTest::mouseClick(FIniPro->BotLug, Qt::LeftButton);
    QTest::mouseMove(FIniPro->mapa, aragon);
    QTest::mouseClick(FIniPro->mapa, Qt::LeftButton, {}, aragon);
    ASSERT_GT(FIniPro->ListSelLugFP->count(), 1);
    ClicFila(FIniPro->ListSelLugFP, 0);
    ASSERT_GT(FIniPro->ListSelLugFP->count(), 0);
    ClicFila(FIniPro->ListSelLugFP, 0);
    EXPECT_GT(FIniPro->reja->rowCount(), 2);
    EXPECT_TRUE(FIniPro->BotImprimir->isVisible());
    for (int paso = 0; paso < 2; ++paso) QTest::mouseClick(FIniPro->BotRetrocederFP, Qt::LeftButton);
    EXPECT_TRUE(FIniPro->mapa->isVisible());
    QTest::mouseClick(FIniPro->BotRetrocederFP, Qt::LeftButton);
    EXPECT_FALSE(FIniPro->isVisible());
    EXPECT_TRUE(form0->isVisible());
  }
  // The intermediate-level window by title: a group, a family, a title and its three
  // pages, back to the lists and to the mode choice, out.
  QTest::mouseClick(form0->LabelFPM, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form3->isVisible());
  QTest::mouseClick(Form3->botTit2, Qt::LeftButton);
  ClicFila(Form3->ListPreFam, 0);
  ClicFila(Form3->ListPreFam, 1);
  ASSERT_GT(Form3->ListTit->count(), 0);
  ClicFila(Form3->ListTit, 0);
  ASSERT_TRUE(Form3->mapa->isVisible());
  for (auto* b : {Form3->botRequisitos, Form3->BotPuesto, Form3->botAsig}) {
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_GT(Form3->listSelFP->count(), 0);
  }
  QTest::mouseClick(Form3->BotRetrocederFP, Qt::LeftButton);
  EXPECT_TRUE(Form3->ListTit->isVisible());
  QTest::mouseClick(Form3->BotRetrocederFP, Qt::LeftButton);
  EXPECT_TRUE(Form3->botSalir->isVisible());
  QTest::mouseClick(Form3->botSalir, Qt::LeftButton);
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
  ClicFila(Form2->Gcuestio, 1);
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

  // The statistics window from the higher-level window's statistics buttons, and back.
  QTest::mouseClick(form0->LabelFpS, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form8->isVisible());
  TituloGSActual = 2;
  for (QPushButton* b : {Form8->ButtonEstad1, Form8->ButtonEstad2, Form8->ButtonEstad3}) {
    b->click();
    ASSERT_TRUE(Estadisticas->isVisible());
    TimerClock::instancia().avanzar(40 * 200);
    EXPECT_FALSE(Estadisticas->Timer1->Enabled() || Estadisticas->Timer2->Enabled());
    Estadisticas->ButtonRetroEsta->click();
    EXPECT_FALSE(Estadisticas->isVisible());
    ASSERT_TRUE(Form8->isVisible());
  }
  QTest::mouseClick(Form8->MenuFP3, Qt::LeftButton);
  EXPECT_TRUE(form0->isVisible());

  // The education-system diagram from the itineraries menu: every step, an arrow
  // button's panel, the calendar, back to the itineraries window and home.
  QTest::mouseClick(form0->LabelIti, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(Form2->isVisible());
  ASSERT_TRUE(Form2->BotLOMCE->isVisible());
  Form2->BotLOMCE->click();
  ASSERT_TRUE(Flomce->isVisible());
  EXPECT_GT(Flomce->ListExplica->count(), 2);
  for (int paso = 1; paso <= TFlomce::kUltimoPaso; ++paso) {
    Flomce->BitFleDe->click();
    TimerClock::instancia().avanzar(6 * 500);
    EXPECT_GT(Flomce->ListExplica->count(), 1) << paso;
  }
  EXPECT_TRUE(Flomce->BitESO4->isVisible());
  Flomce->BitESO4->click();
  TimerClock::instancia().avanzar(30 * 30);
  EXPECT_GT(Flomce->ListBit->count(), 3);
  Flomce->BitImplanta->click();
  EXPECT_FALSE(Flomce->grid->cell(1, 0).isEmpty());
  Flomce->BotCerrar->click();
  Flomce->BitRetro->click();
  EXPECT_FALSE(Flomce->isVisible());
  ASSERT_TRUE(Form2->isVisible());
  Form2->BitAcabarLogse->click();
  EXPECT_TRUE(form0->isVisible());
  // The degree-advice window through its own controls on the shipped lists: both tests
  // answered and scored, the mean, a group's studies, back to the menu and out.
  QTest::mouseClick(form0->LabelCuesB, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  ASSERT_TRUE(FormCon->isVisible());
  for (platform::GradientButton* test : {FormCon->Menucua, FormCon->MenuGus}) {
    test->click();
    platform::CheckListBox* lista = test == FormCon->Menucua ? FormCon->ListCua : FormCon->Listint;
    ASSERT_GT(lista->count(), 10);
    ClicFila(lista, 2);
    FormCon->VerResul->click();
    EXPECT_TRUE(FormCon->ListResul->isVisible());
    EXPECT_FALSE(FormCon->ListResul->cell(1, 0).trimmed().isEmpty());
    FormCon->acabarCua->click();
  }
  FormCon->MenuMedia->click();
  ASSERT_TRUE(FormCon->ListResul->isVisible());
  DobleClicFila(FormCon->ListResul, 0);
  EXPECT_GT(FormCon->ListCarreras->count(), 5);
  FormCon->acabarCua->click();
  FormCon->acabarCua->click();
  FormCon->MenuRetroCon->click();
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(FormCon->isVisible());
  // The intermediate-level questionnaire from the itineraries window: an area, a
  // statement, a result title, back to the results, out to the itineraries window.
  QTest::mouseClick(form0->LabelCuesE, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(5 * 200 + 11 * 100);
  Form2->botCuestio->click();
  Form2->BotCuestio2->click();
  ASSERT_TRUE(Form3->isVisible());
  ASSERT_TRUE(Form3->ListGM->isVisible());
  ClicFila(Form3->ListGM, 0);
  QTest::mouseClick(Form3->BitFleGMde, Qt::LeftButton);
  ASSERT_TRUE(Form3->ListGM2->isVisible());
  ClicFila(Form3->ListGM2, 0);
  EXPECT_TRUE(Form3->ListGM2->checked(0));
  QTest::mouseClick(Form3->BitFleGMde, Qt::LeftButton);
  ASSERT_GT(Form3->ListGM->count(), 0);
  ClicFila(Form3->ListGM, 0);
  TimerClock::instancia().avanzar(3000);
  EXPECT_TRUE(Form3->ListPeque->isVisible());
  EXPECT_TRUE(Form3->mapa->isVisible());
  QTest::mouseClick(Form3->BitFleGMiz, Qt::LeftButton);
  EXPECT_TRUE(Form3->ListGM->isVisible());
  QTest::mouseClick(Form3->BotSalirCues, Qt::LeftButton);
  EXPECT_FALSE(Form3->isVisible());
  ASSERT_TRUE(Form2->isVisible());
  Form2->BitAcabarLogse->click();
  // The degrees window: a branch, a degree and each of its pages, the cut-off marks and
  // weighting window and back, then out through the finder's and the menu's buttons.
  AbrirPrimerGrado();
  if (HasFatalFailure()) return;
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
  ClicFila(Form6->L, 0);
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

// Close boxes: the catalogue's leads to the main menu from the menu and from the wizard
// alike (Esc leads home, the wizard while its mode is on); a secondary window's back to
// the window under it. The program never runs on with nothing on screen.
TEST_F(Recorrido, LosCierresLlevanACasaOALaVentanaDeDebajo) {
  IniciarEnlace(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
  ASSERT_TRUE(CrearVentanas());
  auto& app = platform::App::instancia();
  for (const bool asistente : {false, true}) {
    for (const bool conEscape : {false, true}) {
      SCOPED_TRACE(std::string(asistente ? "wizard" : "menu") + (conEscape ? " Esc" : " close box"));
      ModoAsistente = asistente ? 1 : 0;
      form0->hide();
      Form5->hide();
      app.mostrar(FormCat);
      if (conEscape)
        QTest::keyClick(FormCat, Qt::Key_Escape);
      else
        FormCat->close();
      EXPECT_FALSE(FormCat->isVisible());
      EXPECT_TRUE((conEscape && asistente ? static_cast<platform::FormBase*>(Form5) : form0)->isVisible());
      EXPECT_FALSE(app.terminated());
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

// The maze edition's main road: the opening walk, clicks that walk the figure up two
// corridors to the degrees door, a double click through it, the degrees window's own back
// button home to the maze, the figure walking back out, and the magnifier to the main menu.
TEST_F(Recorrido, LaberintoHastaLaPuertaDeGradosYVuelta) {
  EdicionPrograma = Edicion::Laberinto;
  IniciarEnlace(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
  ASSERT_TRUE(CrearVentanas());
  ASSERT_NE(form9, nullptr);
  ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  PasoMovimiento = 0.18;
  CuentaMovimiento = 28;
  auto& app = platform::App::instancia();
  app.mostrar(form9);
  auto frames = [](int n) { TimerClock::instancia().avanzar(33 * n); };
  // The maze takes the system pointer's place when it shows, and a click acts on what the
  // last frame saw under the pointer (the mini-map, the magnifier and the exit door lead
  // out of the maze). So the pointer rests in the hall from the start, wherever earlier
  // windows left the system pointer, and reaches each click's place a frame before the
  // click, as a pupil's does.
  form9->DXDraw->setCursorPos({512, 384});
  auto clic = [&](QPoint p) {
    form9->DXDraw->setCursorPos(p);
    frames(1);
    ASSERT_FALSE(SobreMapa || SobreLupa || SobreSalida) << p.x() << "," << p.y();
    QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, p);
  };
  frames(60);
  ASSERT_FALSE(Introduccion);
  clic({512, 84});  // up through the hall's passage to the middle corridor
  frames(100);
  EXPECT_LE(PosJugadorY, -473);  // stopped by the middle wall
  EXPECT_GT(PosJugadorY, -480);
  clic({202, 380});  // left, under the middle wall's opening
  frames(100);
  clic({512, 84});  // up to the top corridor
  frames(150);
  EXPECT_LT(PosJugadorY, -766);  // past the middle wall
  clic({362, 380});  // left, in front of the degrees door
  frames(60);
  form9->DXDraw->setCursorPos({480, 290});
  frames(1);
  ASSERT_TRUE(SobrePuertaArriba[1]);
  QTest::mouseDClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(480, 290));
  for (int k = 0; k < 100 && !Form1->isVisible(); ++k) frames(1);
  ASSERT_TRUE(Form1->isVisible());
  EXPECT_FALSE(form9->isVisible());

  Form1->BotMenuRetro->click();
  EXPECT_FALSE(Form1->isVisible());
  ASSERT_TRUE(form9->isVisible());
  frames(60);
  EXPECT_FALSE(SaliendoArriba);
  EXPECT_FALSE(PuertaArribaElegida[1]);

  const QPoint lupa(int(form9->Lupa->X + form9->DXSpriteEngine->EngineX) + 20,
                    int(form9->Lupa->Y + form9->DXSpriteEngine->EngineY) + 20);
  form9->DXDraw->setCursorPos(lupa);
  frames(1);
  ASSERT_TRUE(SobreLupa);
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, lupa);
  TimerClock::instancia().avanzar(2000);  // the exit wipe, a pass a frame
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(form9->isVisible());
  EXPECT_TRUE(falsos.mensajes.isEmpty());

  // The degree-advice window: a group's studies rolled in over the grid and rolled away by
  // their own button, then home; the diagram's information panel likewise, then back
  // through the itineraries window.
  QTest::mouseClick(form0->LabelCuesB, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(300);
  ASSERT_TRUE(FormCon->isVisible());
  FormCon->Menucua->click();
  FormCon->VerResul->click();
  DobleClicFila(FormCon->ListResul, 0);
  ASSERT_TRUE(FormCon->PanelResul->isVisible());
  EXPECT_GT(FormCon->ListCarreras->count(), 5);
  frames(35);
  FormCon->BotCerrar->click();
  frames(35);
  EXPECT_FALSE(FormCon->PanelResul->isVisible());
  EXPECT_TRUE(FormCon->ListResul->isVisible());
  FormCon->acabarCua->click();
  FormCon->MenuRetroCon->click();
  ASSERT_TRUE(form0->isVisible());
  QTest::mouseClick(form0->LabelIti, Qt::LeftButton, {}, QPoint(3, 3));
  TimerClock::instancia().avanzar(300);
  ASSERT_TRUE(Form2->isVisible());
  ASSERT_TRUE(Form2->BotLOMCE->isVisible());
  Form2->BotLOMCE->click();
  ASSERT_TRUE(Flomce->isVisible());
  for (int paso = 0; paso < 9; ++paso) {
    Flomce->BitFleDe->click();
    TimerClock::instancia().avanzar(3000);
  }
  ASSERT_TRUE(Flomce->BitESO1->isVisible());
  Flomce->BitESO1->click();
  frames(35);
  EXPECT_TRUE(Flomce->PanelEx->isVisible());
  EXPECT_GT(Flomce->ListBit->count(), 1);
  Flomce->BotCerrar->click();
  frames(35);
  EXPECT_FALSE(Flomce->PanelEx->isVisible());
  Flomce->BitRetro->click();
  ASSERT_TRUE(Form2->isVisible());
  Form2->BitAcabarLogse->click();
  ASSERT_TRUE(form0->isVisible());
  EXPECT_TRUE(falsos.mensajes.isEmpty());

  // The settings panel with the animated-start option, and the menu's back button home
  // to the maze.
  QTest::mouseClick(form0->LabelConfig, Qt::LeftButton);
  ASSERT_TRUE(form0->panelConfigu->isVisible());
  EXPECT_TRUE(form0->PanelCofigu2->isVisible());
  form0->ButtonRetroConf->click();
  EXPECT_FALSE(form0->panelConfigu->isVisible());
  form0->BotRetroce->click();
  EXPECT_FALSE(form0->isVisible());
  EXPECT_TRUE(form9->isVisible());
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

// The degrees window on the shipped data: a degree and its universities page with the star
// map over it, a click on the star map, the dossier printed into a PDF document, then the
// universities by region through the region map, and back home one step at a time.
TEST_F(Recorrido, UnGradoConSuMapaDeEstrellasSuDossierYLasUniversidadesPorRegion) {
  AbrirPrimerGrado();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Form7->isVisible());
  TimerClock::instancia().avanzar(3 * 200);

  // The star map: the last region that offers the degree brings its group to the top.
  int region = 0;
  for (int r = 1; r <= kRegiones; ++r)
    if (RegionesMarcadas[r].marcada) region = r;
  ASSERT_GT(region, 0);
  const QPoint punto(PuntosRegionX[region], PuntosRegionY[region]);
  emit Form7->MapaEstrellas->mouseMoved({}, punto);
  QTest::mouseClick(Form7->MapaEstrellas, Qt::LeftButton, {}, punto);
  const int fila = RegionesMarcadas[region].primeraFila;
  EXPECT_EQ(Form1->GridNotas->cell(0, fila).trimmed(), QStringLiteral("- ") + NombreArea(TipoMapa::Regiones, region));
  EXPECT_GE(fila, Form1->GridNotas->topRow());
  EXPECT_LT(fila, Form1->GridNotas->topRow() + Form1->GridNotas->visibleRows());

  // The dossier, with no printer, into a PDF document.
  QTemporaryDir dir;
  falsos.impresoraInstalada = false;
  falsos.respuestasModales << platform::mrYes;  // the no-printer question
  falsos.rutaPdf = dir.filePath(QStringLiteral("dossier.pdf"));
  QTest::mouseClick(Form1->BotImprimirN, Qt::LeftButton);
  EXPECT_GT(QFileInfo(*falsos.rutaPdf).size(), 1000);
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_FALSE(Form1->RichSalidas->isHidden());
  QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
  EXPECT_FALSE(Form1->PanelMenu->isHidden());

  // Universities by region: Madrid on the map, then back to the map and to the menu.
  QTest::mouseClick(Form1->BotMenuUni, Qt::LeftButton);
  const QPoint madrid(PuntosRegionX[13], PuntosRegionY[13]);
  emit Form1->mapa->mouseMoved({}, madrid);
  EXPECT_EQ(Form1->PanelMapa->caption(), NombreArea(TipoMapa::Regiones, 13));
  QTest::mouseClick(Form1->mapa, Qt::LeftButton, {}, madrid);
  ASSERT_FALSE(Form1->ListComunidad->isHidden());
  EXPECT_GT(Form1->ListComunidad->count(), 3);
  QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
  EXPECT_FALSE(Form1->PanelEstrellas->isHidden());
  QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
  EXPECT_FALSE(Form1->PanelMenu->isHidden());
  QTest::mouseClick(Form1->BotMenuRetro, Qt::LeftButton);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_TRUE(form0->isVisible());
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
}

// The degrees window's other entries on the shipped data: the double-degree menu and a
// degree's partners, the sports and other-studies list with a study's subjects, the
// masters page, and a title search in the finder; each one back to the menu, then home.
TEST_F(Recorrido, GradosDoblesDeportesMasterYBusqueda) {
  AbrirGrados();
  if (HasFatalFailure()) return;
  auto fila = [](platform::ListBox* l, int k) {
    ClicFila(l, k);
    TimerClock::instancia().avanzar(1000);
  };

  QTest::mouseClick(Form1->BotMenuDobles, Qt::LeftButton);
  ASSERT_GT(Form1->ListComunidad->count(), 10);
  int grado = 0;
  while (Form1->ListComunidad->itemText(grado).startsWith(QLatin1Char('-'))) ++grado;
  fila(Form1->ListComunidad, grado);
  EXPECT_GE(Form1->listSel2->count(), 2);
  QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
  ASSERT_FALSE(Form1->PanelMenu->isHidden());

  QTest::mouseClick(Form1->BotMenuDepor, Qt::LeftButton);
  ASSERT_GT(Form1->ListComunidad->count(), 20);
  EXPECT_FALSE(Form1->PanelSel->isVisible());  // the page panel comes with a study's page
  EXPECT_FALSE(Form1->PanelSelTit->isVisible());
  fila(Form1->ListComunidad, 1);
  EXPECT_GT(Form1->ListSel->count(), 10);
  EXPECT_TRUE(Form1->PanelSel->isVisible());
  EXPECT_FALSE(Form1->PanelSelTit->caption().isEmpty());
  EXPECT_FALSE(Form1->BotImprimir->isHidden());
  QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
  ASSERT_FALSE(Form1->PanelMenu->isHidden());

  QTest::mouseClick(Form1->BotMenuInfo, Qt::LeftButton, {}, QPoint(Form1->BotMenuInfo->width() - 5, 15));
  ASSERT_FALSE(Form1->PanelMenu2->isHidden());
  QTest::mouseClick(Form1->BotMaster, Qt::LeftButton);
  EXPECT_GT(Form1->RichSalidas->lineCount(), 30);
  QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
  ASSERT_FALSE(Form1->PanelMenu->isHidden());

  QTest::mouseClick(Form1->BotMenuGrados, Qt::LeftButton);
  Form1->EditBusTit->setText(QStringLiteral("ingenier"));
  QTest::keyClick(Form1->EditBusTit, Qt::Key_Return);
  ASSERT_GT(Form1->listgrados->rowCount(), 10);
  ClicFila(Form1->listgrados, 1);
  EXPECT_GE(CarreraActual, 1);
  QTest::mouseClick(Form1->ButtonRetroN, Qt::LeftButton);
  QTest::mouseClick(Form1->ButtonRetroN, Qt::LeftButton);
  EXPECT_FALSE(Form1->PanelMenu->isHidden());
  QTest::mouseClick(Form1->BotMenuRetro, Qt::LeftButton);
  EXPECT_TRUE(form0->isVisible());
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
}

// The degrees window's arts studies of each kind with their three pages, the
// degree-structure animation, and the university statistics window with its three views,
// on the shipped data.
TEST_F(Recorrido, GradosArtesAnimacionYEstadisticas) {
  AbrirGrados();
  if (HasFatalFailure()) return;
  auto flecha = [](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 6, b->height() / 2)); };

  for (platform::GradientButton* arte : {Form1->BotArtesPlas, Form1->BotMusica, Form1->BotDanza, Form1->BotDramatico}) {
    SCOPED_TRACE(arte->objectName().toStdString());
    flecha(Form1->BotMenuArtes);
    ASSERT_TRUE(arte->isVisible());
    QTest::mouseClick(arte, Qt::LeftButton);
    EXPECT_GT(Form1->ListSel->count(), 5);
    QTest::mouseClick(Form1->BotArtesEsp, Qt::LeftButton);
    if (arte == Form1->BotArtesPlas)
      EXPECT_EQ(Form1->ListComunidad->count(), 17);
    else
      EXPECT_GT(Form1->ListSel->count(), 2);
    QTest::mouseClick(Form1->BotArtesLug, Qt::LeftButton);
    if (arte == Form1->BotArtesPlas)
      EXPECT_TRUE(Form1->PanelEstrellas->isVisible());
    else
      EXPECT_GT(Form1->ListSel->count(), 10);
    QTest::mouseClick(Form1->BotArtesTit, Qt::LeftButton);
    QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
    if (Form1->PanelEstrellas->isVisible()) QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
    EXPECT_TRUE(Form1->PanelMenu->isVisible());
  }

  flecha(Form1->BotMenuInfo);
  QTest::mouseClick(Form1->botinfo1, Qt::LeftButton);
  ASSERT_TRUE(Form1->PanelGradosT->isVisible());
  for (int paso = 0; paso < 9; ++paso) {
    TimerClock::instancia().avanzar(16 * 400);  // a step each screen frame
    QTest::mouseClick(Form1->BotAvanza, Qt::LeftButton);
  }
  TimerClock::instancia().avanzar(16);
  EXPECT_FALSE(Form1->BotAvanza->isEnabled());
  QTest::mouseClick(Form1->BotAcabarG, Qt::LeftButton);
  EXPECT_FALSE(Form1->PanelGradosT->isVisible());

  // The statistics window, through the information drop-down.
  QTest::mouseClick(Form1->BotMenuInfo, Qt::LeftButton, {}, QPoint(Form1->BotMenuInfo->width() - 5, 15));
  ASSERT_FALSE(Form1->PanelMenu2->isHidden());
  QTest::mouseClick(Form1->ButEstadisticas, Qt::LeftButton);
  ASSERT_TRUE(FormEstGra->isVisible());
  EXPECT_FALSE(Form1->isVisible());
  QTest::mouseClick(FormEstGra->ButtonMatricula, Qt::LeftButton);
  EXPECT_EQ(FormEstGra->VistaMatricula, 1);
  QTest::mouseClick(FormEstGra->ButtonDific, Qt::LeftButton);
  QTest::mouseClick(FormEstGra->ButtonTrabajo, Qt::LeftButton);
  EXPECT_EQ(FormEstGra->reja->rowCount(), 42);
  EXPECT_GT(FormEstGra->RichSalidas->lineCount(), 5);
  QTest::mouseClick(FormEstGra->ButtonRetroEsta, Qt::LeftButton);
  ASSERT_TRUE(Form1->isVisible());
  QTest::mouseClick(Form1->BotMenuRetro, Qt::LeftButton);
  EXPECT_TRUE(form0->isVisible());
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
}
