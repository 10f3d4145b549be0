// The itineraries window on the small data folder: its components, answering by click and
// Enter, the help bubble on the manual clock, results and back, the short test's ways on,
// starting again, the results list's drawing, hint and group details, printing on the
// recording target and as PDF, saving the results file and its failures, damaged files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sys/resource.h>

#include "data/enlace.h"
#include "platform/app.h"
#include "platform/escritura.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "platform/timer.h"
#include "questionnaires/itinerarios.h"
#include "support/datos_prueba.h"
#include "support/casa_nueva.h"
#include "support/disco_lleno.h"
#include "support/herramientas.h"
#include "support/proceso_hijo.h"
#include "support/solo_lectura.h"
#include "support/entorno_falso.h"
#include "support/raton.h"
#include "support/ventanas.h"

namespace {

using platform::TimerClock;

class Itinerarios : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    nombre = QStringLiteral("Ana");
    platform::App::instancia().createForm(Form2);
    platform::App::instancia().mostrar(Form2);
    for (int n = 1; n <= 749; ++n) txt[n] = QStringLiteral("t%1").arg(n);
    FijarDestinoImpresion(&destino);
  }
  void TearDown() override {
    PruebaDeVentanas::TearDown();
    ReiniciarPuntuacion();
  }

  // A click on a question row of the grid.
  static void clicPregunta(int fila) { ClicFila(Form2->Gcuestio, fila); }
  static void intro() { QTest::keyClick(Form2->Gcuestio, Qt::Key_Return); }

  // Every question answered with `respuesta` clicks (from answer 1).
  static void contestarTodas(int clics) {
    for (int i = 1; i <= PreguntasEnCurso; ++i)
      for (int k = 0; k < clics; ++k) clicPregunta(i);
  }

  static QStringList filas(const platform::ListBox* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->itemText(i);
    return r;
  }

  platform::RecordingTarget destino{QSize(4800, 6600), 600};
  // The program around the window: its questions, the pupil's name, the way home.
  EntornoFalso entorno;
  QStringList& preguntas = entorno.preguntas;
  QList<int>& respuestas = entorno.respuestas;
  QString& nombre = entorno.nombre;
  int& nombresPedidos = entorno.nombresPedidos;
  int& salidas = entorno.salidas;
};

TEST_F(Itinerarios, ComponentesEnSuSitio) {
  struct Caso {
    QWidget* w;
    const char* nombre;
    QRect rect;
  };
  const Caso casos[] = {
      {Form2->PanelMenu, "PanelMenu", {80, 64, 180, 209}},
      {Form2->PanelMenu2, "PanelMenu2", {240, 84, 400, 160}},
      {Form2->PanelCuestio, "PanelCuestio", {325, 72, 577, 593}},
      {Form2->payuda, "payuda", {38, 334, 217, 305}},
      {Form2->BotResCues, "BotResCues", {25, 534, 150, 40}},
      {Form2->AcabarCues, "AcabarCues", {185, 534, 95, 40}},
      {Form2->ImpResul, "ImpResul", {287, 534, 135, 40}},
      {Form2->grabar, "grabar", {430, 534, 135, 40}},
      {Form2->botCuestio, "botCuestio", {15, 20, 150, 37}},
      {Form2->BotCuestio1, "BotCuestio1", {12, 10, 376, 40}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(c.w->objectName(), QString::fromLatin1(c.nombre));
    EXPECT_EQ(c.w->geometry(), c.rect) << c.nombre;
  }
  // The course label keeps its designed centre and is at least as wide as designed; it
  // stands under the questionnaire sub-menu's place (which would cover "Curso"), the
  // centre's name at its designed distance under it.
  EXPECT_EQ(Form2->LabelAno->y(), 84 + 160 + 8);
  EXPECT_NEAR(Form2->LabelAno->geometry().center().x(), 333 + 64, 1);
  EXPECT_GE(Form2->LabelAno->width(), 128);
  EXPECT_EQ(Form2->LabelNom->geometry().topLeft(), QPoint(223, 84 + 160 + 8 + 150));
  EXPECT_EQ(Form2->ListresCues->size(), QSize(555, 515));
  EXPECT_EQ(Form2->ListresCues->itemHeight(), 20);
  EXPECT_EQ(Form2->PanelCar->size(), QSize(456, 473));
  EXPECT_EQ(Form2->LabelAviso->size(), QSize(222, 17));
  EXPECT_EQ(Form2->BotContinuar->size(), QSize(38, 38));
  EXPECT_EQ(Form2->Gcuestio->colWidth(0), 335);
  EXPECT_EQ(Form2->Gcuestio->colWidth(1), 95);
  EXPECT_EQ(Form2->Gcuestio->colWidth(2), 35);
  EXPECT_EQ(Form2->TimerAyuda->Interval(), 200);
  EXPECT_FALSE(Form2->TimerAyuda->Enabled());
  EXPECT_EQ(Form2->payuda->children().size(), 9);
  EXPECT_EQ(NumPreguntas, 40);
  EXPECT_EQ(ModoCuestionarioGM, 0);
}

TEST_F(Itinerarios, TamanoDelNombreDelCentroSegunSuLargo) {
  const std::pair<int, int> casos[] = {{0, 14}, {25, 22}, {26, 20}, {30, 20}, {36, 18}, {45, 18}, {46, 16}};
  for (const auto& [largo, puntos] : casos) {
    NombreCentro = QString(largo, QLatin1Char('x')) + QStringLiteral("   ");
    Form2->FormCreate();
    EXPECT_EQ(Form2->LabelNom->font().pointSize(), puntos) << largo;
    EXPECT_EQ(Form2->LabelNom->caption(), QString(largo, QLatin1Char('x')));
  }
}

TEST_F(Itinerarios, ElNombreDelCentroQuedaFueraDeLaAyuda) {
  NombreCentro = QStringLiteral("IES Miguel de Cervantes - Murcia");
  Form2->FormCreate();
  Form2->MuestraAyuda(31);
  avanzar(9 * 200);
  const QRect nombre = Form2->LabelNom->geometry();
  EXPECT_GT(nombre.left(), Form2->payuda->geometry().right());
  EXPECT_EQ(nombre.right(), 223 + 500 - 1);
  EXPECT_LE(Form2->LabelNom->fontMetrics().horizontalAdvance(Form2->LabelNom->caption()), nombre.width());
  // Leaving the window puts the name back in its designed place and size.
  Form2->BitAcabarLogse->click();
  EXPECT_EQ(Form2->LabelNom->geometry(), QRect(223, 402, 500, 36));
  EXPECT_EQ(Form2->LabelNom->font().pointSize(), 20);
}

TEST_F(Itinerarios, ClicRecorreLaEscalaEIntroNoCambiaLasEstrellas) {
  Form2->BotCuestio1Click(Form2->BotCuestio1);
  ASSERT_EQ(PreguntasItinerario[2].Opciones, 3);
  const char* estrellas[] = {"*", "**", "***", ""};
  for (int k = 0; k < 4; ++k) {
    clicPregunta(2);
    EXPECT_EQ(PreguntasItinerario[2].Respuesta, (k + 1) % 4 + 1);
    EXPECT_EQ(Form2->Gcuestio->cell(1, 2), QStringLiteral("t%1").arg(136 + (k + 1) % 4)) << k;
    EXPECT_EQ(Form2->Gcuestio->cell(2, 2), QString::fromLatin1(estrellas[k])) << k;
  }
  clicPregunta(2);  // answer 2, one star
  intro();      // answer 3: the label moves on, the stars stay
  EXPECT_EQ(PreguntasItinerario[2].Respuesta, 3);
  EXPECT_EQ(Form2->Gcuestio->cell(1, 2), QStringLiteral("t138"));
  EXPECT_EQ(Form2->Gcuestio->cell(2, 2), QStringLiteral("*"));
  // The arrow keys move the row Enter answers.
  QTest::keyClick(Form2->Gcuestio, Qt::Key_Down);
  intro();
  EXPECT_EQ(PreguntasItinerario[3].Respuesta, 2);
}

TEST_F(Itinerarios, AyudaUnaLineaCada200ms) {
  PasoAyuda = 0;
  Form2->BotCuestio1Click(Form2->BotCuestio1);  // topic 31
  EXPECT_TRUE(Form2->payuda->isVisibleTo(Form2));
  EXPECT_TRUE(Form2->LabelAyu1->caption().isEmpty());
  avanzar(200);
  EXPECT_EQ(Form2->LabelAyu1->caption(), QStringLiteral("t207"));
  EXPECT_TRUE(Form2->LabelAyu2->caption().isEmpty());
  EXPECT_FALSE(Form2->chica->picture().isNull());
  avanzar(5 * 200);
  EXPECT_EQ(Form2->LabelAyu6->caption(), QStringLiteral("t212"));
  avanzar(2 * 200);
  EXPECT_TRUE(Form2->TimerAyuda->Enabled());
  avanzar(200);  // the ninth tick ends it; the bubble stays
  EXPECT_FALSE(Form2->TimerAyuda->Enabled());
  EXPECT_EQ(PasoAyuda, 0);
  EXPECT_EQ(LineaAyudaActual, 0);
  EXPECT_TRUE(Form2->payuda->isVisibleTo(Form2));
  // Topic 30 shows the lines the last topic left, whoever set them.
  LineasAyuda[1] = QStringLiteral("otra ventana");
  Form2->MuestraAyuda(30);
  avanzar(200);
  EXPECT_EQ(Form2->LabelAyu1->caption(), QStringLiteral("otra ventana"));
}

TEST_F(Itinerarios, ResultadosYVueltaConLasRespuestasGuardadas) {
  Form2->BotCuestio1Click(Form2->BotCuestio1);
  contestarTodas(2);
  const QString etiqueta = Form2->Gcuestio->cell(1, 7);
  Form2->BotResCues->click();
  EXPECT_TRUE(Form2->ListresCues->isVisibleTo(Form2));
  EXPECT_FALSE(Form2->Gcuestio->isVisibleTo(Form2));
  EXPECT_FALSE(Form2->PanelMenu->isVisibleTo(Form2));
  EXPECT_TRUE(Form2->grabar->isVisibleTo(Form2));
  EXPECT_TRUE(Form2->ImpResul->isVisibleTo(Form2));
  EXPECT_EQ(Form2->BotResCues->text(), QStringLiteral("t328"));
  EXPECT_EQ(Form2->ListresCues->count(), LineaActualImpresion);
  Form2->BotResCues->click();
  EXPECT_TRUE(Form2->Gcuestio->isVisibleTo(Form2));
  EXPECT_FALSE(Form2->grabar->isVisibleTo(Form2));
  EXPECT_EQ(Form2->Gcuestio->cell(1, 7), etiqueta);
  EXPECT_EQ(PreguntasItinerario[7].Respuesta, 3);
}

TEST_F(Itinerarios, CortoSuperadoSigueConLaSegundaParte) {
  Form2->BotCuestio3Click(Form2->BotCuestio3);
  EXPECT_EQ(Form2->Gcuestio->rowCount(), 36);
  for (int i = 1; i <= 35; ++i) PreguntasItinerario[i].Respuesta = PreguntasItinerario[i].Opciones == 2 ? 2 : 4;
  Form2->BotResCues->click();
  ASSERT_EQ(PrimeraParteSuperada, 1);
  EXPECT_TRUE(Form2->BotContinuar->isVisibleTo(Form2));
  EXPECT_EQ(Form2->BotContinuar->pos(), QPoint(290, 530));
  EXPECT_FALSE(Form2->grabar->isVisibleTo(Form2));
  Form2->BotContinuar->click();
  EXPECT_FALSE(Form2->BotContinuar->isVisibleTo(Form2));
  EXPECT_EQ(Form2->Gcuestio->rowCount(), 41);
  EXPECT_EQ(Form2->Gcuestio->selection().Top, 36);
  EXPECT_EQ(PreguntasItinerario[1].Respuesta, 4);  // the first part keeps its answers
  EXPECT_FALSE(Form2->Gcuestio->cell(0, 40).isEmpty());
  EXPECT_EQ(CuestionarioCorto, 0);
}

TEST_F(Itinerarios, CortoNoSuperadoAbreElCuestionarioDeGradoMedio) {
  Form2->BotCuestio3Click(Form2->BotCuestio3);
  Form2->BotResCues->click();  // nothing answered: mark 0
  ASSERT_EQ(PrimeraParteSuperada, 0);
  Form2->BotContinuar->click();
  EXPECT_EQ(ModoCuestionarioGM, 1);
  EXPECT_FALSE(Form2->PanelCuestio->isVisibleTo(Form2));
  EXPECT_TRUE(Form2->PanelMenu->isVisibleTo(Form2));
  EXPECT_EQ(CuestionarioCerrado, 1);
}

TEST_F(Itinerarios, EmpezarOtraVezPregunta) {
  Form2->BotCuestio3Click(Form2->BotCuestio3);
  contestarTodas(1);
  NombreAlumno = QStringLiteral("Ana");
  Form2->AcabarCues->click();
  EXPECT_TRUE(Form2->botCuestio->isEnabled());
  EXPECT_EQ(Form2->cancelButton(), Form2->AcabarCues);

  // No: the kept answers go on as a complete test, every question in the grid.
  Form2->BotCuestio3Click(Form2->BotCuestio3);
  ASSERT_EQ(preguntas, QStringList{QStringLiteral("t329")});
  EXPECT_EQ(CuestionarioCorto, 0);
  EXPECT_EQ(Form2->Gcuestio->rowCount(), 41);
  EXPECT_EQ(PreguntasItinerario[1].Respuesta, 2);
  EXPECT_FALSE(Form2->Gcuestio->cell(0, 40).isEmpty());
  EXPECT_EQ(NombreAlumno, QStringLiteral("Ana"));

  // Yes: a fresh start with an empty name.
  Form2->AcabarCues->click();
  respuestas << platform::mrYes;
  Form2->BotCuestio1Click(Form2->BotCuestio1);
  EXPECT_EQ(preguntas.size(), 2);
  EXPECT_TRUE(NombreAlumno.isEmpty());
  EXPECT_EQ(PreguntasItinerario[1].Respuesta, 1);
  EXPECT_TRUE(Form2->Gcuestio->cell(1, 1).isEmpty());
}

TEST_F(Itinerarios, TerminarEnModoAsistenteVuelveAlAsistente) {
  ModoAsistente = 1;
  DesdeAsistenteBachillerato = 1;
  platform::App::instancia().mostrar(Form2);
  Form2->BotCuestio1Click(Form2->BotCuestio1);
  Form2->AcabarCues->click();
  EXPECT_EQ(entorno.vueltas, QStringList{"inicio asistente"});
  EXPECT_EQ(DesdeAsistenteBachillerato, 0);
  EXPECT_FALSE(Form2->isVisible());
}

class ResultadosCompletos : public Itinerarios {
 protected:
  void SetUp() override {
    Itinerarios::SetUp();
    // Titles and degrees of group 11 (the best group below) and of group 6.
    NumTitulosFP = 2;
    (*TitulosFP)[1] = QStringLiteral("Titulo A");
    (*TitulosFP)[2] = QStringLiteral("Titulo B");
    DatosFPS[1][1] = 6;
    DatosFPS[1][3] = 6;
    DatosFPS[2][2] = 11;
    NumCarreras = 1;
    (*NombresCarreras)[1] = QStringLiteral("Grado C");
    DatosGrados[1][TRegistroGrado::Itinerario2] = 6;
    Form2->BotCuestio1Click(Form2->BotCuestio1);
    for (int i = 1; i <= 40; ++i) PreguntasItinerario[i].Respuesta = 2;
    Form2->BotResCues->click();
    ASSERT_EQ(LineaActualImpresion, Form2->ListresCues->count());
    ASSERT_GT(LineaActualImpresion, 30);
  }
  QString ficheroEsperado() const {
    QByteArray b = NombreAlumno.toUtf8() + "\n\n";
    for (int k = 1; k <= LineaActualImpresion; ++k) b += QuitarBlancosFinales((*LineasResultado)[k].str()).toUtf8() + '\n';
    return QString::fromUtf8(b);
  }
};

TEST_F(ResultadosCompletos, GruposDelClicYAvisoEncimaDeLosGrupos) {
  auto clic = [](int fila) { ClicFila(Form2->ListresCues, fila - 1); };
  for (int fila : {16, 23, 1}) {
    clic(fila);
    EXPECT_FALSE(Form2->PanelCar->isVisibleTo(Form2)) << fila;
  }
  const int fila = 17 + [] {
    for (int k = 1; k <= 6; ++k)
      if (OrdenGrupos[k] == 6) return k - 1;
    return 0;
  }();
  clic(fila);
  ASSERT_TRUE(Form2->PanelCar->isVisibleTo(Form2));
  const QStringList lineas = filas(Form2->ListCar);
  EXPECT_EQ(lineas.count(QStringLiteral("Titulo A")), 2);  // listed once per matching column
  EXPECT_TRUE(lineas.contains(QStringLiteral("Grado C")));
  EXPECT_EQ(NumLineasTitulos, lineas.size());

  // The group's printout: its name as the title, then its lines.
  Form2->BotImpTitMouseUp(Form2->BotImpTit);
  EXPECT_EQ(destino.documentos(), 1);
  EXPECT_TRUE(destino.textos().contains(QStringLiteral("Titulo A")));
  EXPECT_TRUE(destino.textos().join('|').contains(QStringLiteral("t190")));

  // Escape closes the details.
  QTest::keyClick(Form2->ListresCues, Qt::Key_Escape);
  EXPECT_FALSE(Form2->PanelCar->isVisibleTo(Form2));

  // The hint over rows 17 to 22.
  Form2->ListresCuesMouseMove({}, QPoint(50, 16 * 20 + 5));
  EXPECT_TRUE(Form2->LabelAviso->isVisibleTo(Form2));
  Form2->ListresCuesMouseMove({}, QPoint(50, 23 * 20 + 5));
  EXPECT_FALSE(Form2->LabelAviso->isVisibleTo(Form2));

  // The hint goes with the results: back to the questions, or a questionnaire prepared.
  for (auto volver : {+[] { Form2->BotResCues->click(); }, +[] { Form2->PrepararCuestionario(); }}) {
    if (!ResultadosVisibles) Form2->BotResCues->click();
    Form2->ListresCuesMouseMove({}, QPoint(50, 16 * 20 + 5));
    ASSERT_TRUE(Form2->LabelAviso->isVisibleTo(Form2));
    volver();
    EXPECT_FALSE(Form2->LabelAviso->isVisibleTo(Form2));
  }
}

// The hint over the ranked groups invites a click on one: with a group's details open it
// goes, and the pointer over the groups does not bring it back until they close.
TEST_F(ResultadosCompletos, ElAvisoSeVaConLosDetallesDeUnGrupo) {
  platform::App::instancia().mostrar(Form2);
  platform::ListBox* l = Form2->ListresCues;
  auto mover = [&](int fila) {
    QMouseEvent e(QEvent::MouseMove, QPointF(50, (fila - 1) * 20 + 5), l->viewport()->mapToGlobal(QPointF(50, 0)),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &e);
  };
  mover(18);
  ASSERT_TRUE(Form2->LabelAviso->isVisible());
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(17)).center());
  ASSERT_TRUE(Form2->PanelCar->isVisible());
  EXPECT_FALSE(Form2->LabelAviso->isVisible());
  mover(19);
  EXPECT_FALSE(Form2->LabelAviso->isVisible());
  QTest::mouseClick(Form2->BotCerrar, Qt::LeftButton);
  ASSERT_FALSE(Form2->PanelCar->isVisible());
  mover(19);
  EXPECT_TRUE(Form2->LabelAviso->isVisible());
}

TEST_F(ResultadosCompletos, UnaRutaLargaMueveLosGruposConSusIconosYClics) {
  // Group 1 takes the best group's questions and comes first: its route joins two long
  // labels and takes two lines.
  std::swap((*CuestionarioESO)[1], (*CuestionarioESO)[OrdenGrupos[1]]);
  RotulosItinerario[7] = QStringLiteral("Giza eta Gizarte Zientzien Batx.");
  RotulosItinerario[6] = QStringLiteral("Zientzietako Batx. (Osasuna)");
  Form2->BotResCues->click();
  Form2->BotResCues->click();
  ASSERT_EQ(GrupoRuta1, 1);
  ASSERT_EQ(Destacadas.grupos, 16);
  EXPECT_EQ(Form2->ListresCues->count(), LineaActualImpresion);
  for (int k = 10; k <= 11; ++k)
    EXPECT_LE(platform::BytesUtf8(Form2->ListresCues->itemText(k)), kBytesLinea) << k;
  // The hint and the clicks follow the groups one row down.
  Form2->ListresCuesMouseMove({}, QPoint(50, 16 * 20 + 5));
  EXPECT_FALSE(Form2->LabelAviso->isVisibleTo(Form2));
  Form2->ListresCuesMouseMove({}, QPoint(50, 17 * 20 + 5));
  EXPECT_TRUE(Form2->LabelAviso->isVisibleTo(Form2));
  ClicFila(Form2->ListresCues, 16);
  EXPECT_FALSE(Form2->PanelCar->isVisibleTo(Form2));
  ClicFila(Form2->ListresCues, 17);
  EXPECT_TRUE(Form2->PanelCar->isVisibleTo(Form2));
  EXPECT_EQ(Form2->ListCar->itemText(0), QStringLiteral("   ") + (*NombresItinerarios)[OrdenGrupos[1]].str());
}

TEST_F(ResultadosCompletos, DibujoDelVeredictoYDeLosIconos) {
  Form2->resize(1024, 768);
  Form2->PanelCuestio->show();
  const QImage img = Form2->ListresCues->rendered();
  // The maroon frame around the verdict, at the left edge of its rounded rectangle.
  bool granate = false;
  for (int y = 60; y < 100; ++y)
    for (int x = 0; x < 4; ++x) granate = granate || img.pixelColor(x, y) == platform::tcolor(ColorGranate);
  EXPECT_TRUE(granate);
  // Its bottom runs half a row under the verdict's last row (row 6), clear of its text.
  const int medio = img.width() / 2;
  EXPECT_EQ(img.pixelColor(medio, kBaseMarcoVeredicto), platform::tcolor(ColorGranate));
  for (int y = 6 * 20; y < kBaseMarcoVeredicto - 2; ++y)
    EXPECT_NE(img.pixelColor(medio, y), platform::tcolor(ColorGranate)) << y;
  // An icon left of each of the six best groups: not the list's cream there.
  for (int i = 16; i <= 21; ++i) {
    if (i * 20 + 10 >= img.height()) break;
    int distintos = 0;
    for (int x = 2; x < 18; ++x)
      if (img.pixelColor(x, i * 20 + 10) != platform::tcolor(ColorCrema)) ++distintos;
    EXPECT_GT(distintos, 3) << i;
  }
}

TEST_F(ResultadosCompletos, ImpresionConElNombreComoTituloYPdf) {
  nombre = QStringLiteral("Ana Pérez");
  Form2->ImpResul->click();
  EXPECT_EQ(nombresPedidos, 1);
  ASSERT_EQ(destino.documentos(), 1);
  const QStringList textos = destino.textos();
  EXPECT_TRUE(textos.contains(QStringLiteral("Ana Pérez")));
  EXPECT_TRUE(textos.contains((*LineasResultado)[6].str()));
  EXPECT_EQ(NumLineasNegrita, 0);

  // A cancelled name prints nothing.
  NombreAlumno.clear();
  nombre.clear();
  Form2->ImpResul->click();
  EXPECT_EQ(destino.documentos(), 1);

  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("resultados.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    NombreAlumno = QStringLiteral("Ana Pérez");
    Form2->ImpResul->click();
    FijarDestinoImpresion(&destino);
  }
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.contains(QStringLiteral("Ana Pérez")));
  for (int k : {3, 6, 9, 16, 24}) {
    const QString palabra = QuitarBlancosFinales((*LineasResultado)[k].str()).trimmed().section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(texto.contains(palabra)) << palabra.toStdString();
  }
}

TEST_F(ResultadosCompletos, GuardarEscribeElFicheroExacto) {
  QTemporaryDir dir;
  nombre = QStringLiteral("Ana/Luis: 4ºB?");
  const QString ruta = dir.filePath(QStringLiteral("ana.TXT"));
  falsos.rutaGuardar = ruta;
  Form2->grabar->click();
  ASSERT_EQ(falsos.nombresGuardar.size(), 1);
  EXPECT_EQ(falsos.nombresGuardar[0], QStringLiteral("Ana_Luis_ 4ºB_"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), ficheroEsperado());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ana.TXT")});
  EXPECT_EQ(LineasAyuda[1].str(), QStringLiteral("t22"));  // the "saved" help
  EXPECT_TRUE(falsos.mensajes.isEmpty());
  EXPECT_EQ(Form2->ListCar->count(), LineaActualImpresion + 2);

  // A cancelled dialog writes nothing.
  f.close();
  QFile::remove(ruta);
  falsos.rutaGuardar.reset();
  Form2->grabar->click();
  EXPECT_FALSE(QFile::exists(ruta));
}

// Saving over an earlier file on a full disk keeps the earlier file whole, says so in the
// interface's caption with the file, and the help does not say it was saved.
TEST_F(ResultadosCompletos, GuardarEnUnDiscoLlenoGuardaElFicheroAnterior) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Ana.TXT"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("resultados de la semana pasada\n");
  }
  falsos.rutaGuardar = ruta;
  {
    const DiscoLleno lleno(64);
    Form2->grabar->click();
  }
  EXPECT_EQ(falsos.mensajes, QStringList{QStringLiteral("t738 ") + ruta});
  EXPECT_NE(LineasAyuda[1].str(), QStringLiteral("t22"));  // no "saved" help
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("resultados de la semana pasada\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ana.TXT")});
}

// The dialog opens in the documents folder, and in the home folder while a fresh account
// has none: never in the program's own folder, where a missing folder would leave it.
TEST_F(ResultadosCompletos, GuardarOfreceLosDocumentosOLaCarpetaPersonal) {
  const CasaNueva casa;
  Form2->grabar->click();
  ASSERT_TRUE(QDir().mkpath(casa.documentos()));
  Form2->grabar->click();
  EXPECT_EQ(falsos.carpetasGuardar, QStringList({casa.ruta(), casa.documentos()}));
}

// A file-size limit in a process of its own that ignores the limit's signal as the
// program's main does: the save fails as on a full disk, and the process goes on.
TEST_F(ResultadosCompletos, GuardarPasadoElLimiteDeTamanoLoDiceYSigue) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Ana.TXT"));
  const QByteArray anterior = "resultados de la semana pasada\n";
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(anterior);
  }
  falsos.rutaGuardar = ruta;
  const FinDelHijo fin = EnProcesoHijo([&] {
    platform::IgnorarLimiteDeTamano();
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &r);
    Form2->grabar->click();
    return (falsos.mensajes == QStringList{QStringLiteral("t738 ") + ruta} ? 0 : 1) |
           (LineasAyuda[1].str() != QStringLiteral("t22") ? 0 : 2);
  });
  EXPECT_TRUE(fin.salio) << "signal " << fin.senal;
  EXPECT_EQ(fin.codigo, 0) << "1: not the full-disk message, 2: the saved help";
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), anterior);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ana.TXT")});
}

// Saving into a folder that cannot be written says so with the file, the help does not say
// it was saved, and nothing is written there. Root writes anything, so the save runs in a
// process of its own where the folder is mounted read-only.
TEST_F(ResultadosCompletos, GuardarEnUnaCarpetaDeSoloLecturaLoDice) {
  QTemporaryDir dir;
  const QString carpeta = dir.filePath(QStringLiteral("solo"));
  ASSERT_TRUE(QDir().mkpath(carpeta));
  QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  falsos.rutaGuardar = carpeta + QStringLiteral("/Ana.TXT");
  const QByteArray carpeta8 = QFile::encodeName(carpeta);
  const FinDelHijo fin = EnProcesoHijo([&] {
    if (!SinEscrituraEnEsteProceso(carpeta8.constData(), carpeta8.constData())) return 77;
    Form2->grabar->click();
    // No permission, and the file.
    const bool dicho = falsos.mensajes == QStringList{QStringLiteral("t739 ") + *falsos.rutaGuardar};
    if (!dicho) std::fprintf(stderr, "said: [%s]\n", qPrintable(falsos.mensajes.join(QStringLiteral("] ["))));
    return (dicho ? 0 : 1) | (LineasAyuda[1].str() != QStringLiteral("t22") ? 0 : 2);
  });
  QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_TRUE(fin.salio) << "signal " << fin.senal;
  if (fin.codigo == 77) GTEST_SKIP() << "root writes anything here, and no mount namespace makes a folder read-only";
  EXPECT_EQ(fin.codigo, 0) << "1: not the no-permission message with the file, 2: the saved help";
  EXPECT_TRUE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Itinerarios, SalirCierraElSubmenuYLaAyuda) {
  platform::App::instancia().setVueltaAInicio([](platform::FormBase* f) { f->hide(); });
  Form2->botCuestioClick(Form2->botCuestio);
  Form2->MuestraAyuda(31);
  avanzar(3 * 200);
  ASSERT_TRUE(Form2->PanelMenu2->isVisibleTo(Form2));
  ASSERT_TRUE(Form2->payuda->isVisibleTo(Form2));
  Form2->BitAcabarLogse->click();
  // The next opening, by any door, starts on the plain menu.
  EXPECT_FALSE(Form2->PanelMenu2->isVisibleTo(Form2));
  EXPECT_FALSE(Form2->payuda->isVisibleTo(Form2));
  EXPECT_FALSE(Form2->TimerAyuda->Enabled());
  EXPECT_EQ(PasoAyuda, 0);
}

TEST_F(Itinerarios, SinTestEmpezadoNoSeImprimeNiSeGuarda) {
  LineaActualImpresion = 5;
  (*BufferImpresion)[3] = QStringLiteral("de otra ventana");
  falsos.rutaGuardar = QDir::temp().filePath(QStringLiteral("no-debe-existir.TXT"));
  Form2->ImpResulClick(Form2->ImpResul);
  Form2->grabarClick(Form2->grabar);
  EXPECT_EQ(destino.documentos(), 0);
  EXPECT_FALSE(QFile::exists(*falsos.rutaGuardar));
}

TEST_F(Itinerarios, CerrarPreguntaSalir) {
  platform::App::instancia().mostrar(Form2);
  Form2->close();
  EXPECT_EQ(salidas, 1);
  EXPECT_TRUE(Form2->isVisible());
}

TEST(ItinerariosDanados, FaltaUnFicheroSeDiceSinRomper) {
  for (const char* fichero : {"cas/cuestion", "cas/itinerar"}) {
    SCOPED_TRACE(fichero);
    ReiniciarEstadoCompartido();
    LimpiarVentanas();
    platform::ServiciosFalsos falsos;
    platform::ConServicios con{falsos};
    DatosPrueba datos;
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    datos.borrar(QString::fromLatin1(fichero));
    platform::App::instancia().createForm(Form2);
    ASSERT_FALSE(falsos.mensajes.isEmpty());
    EXPECT_TRUE(falsos.mensajes.last().contains(QString::fromLatin1(fichero)));
    EXPECT_EQ(ErrorArranque, 1);
    Form2->BotCuestio1Click(Form2->BotCuestio1);
    Form2->BotResCuesClick(Form2->BotResCues);
    LimpiarVentanas();
  }
  ReiniciarPuntuacion();
  ReiniciarEstadoCompartido();
}

}  // namespace
