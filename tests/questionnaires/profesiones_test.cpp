// The professions window on the small data folder: its components, the long sentences
// with yes and no and their review, the rounds with their two-pick rule and the back
// arrow, the final review, the results with their hover lists, the printout on the
// recording target and as PDF, the exit, and a damaged data folder.

#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "data/enlace.h"
#include "data/enlace_profesiones.h"
#include "platform/app.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "platform/timer.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/modulos.h"
#include "shell/principal.h"
#include "support/herramientas.h"
#include "support/raton.h"
#include "support/ventanas.h"

namespace {

class Profe : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    crearVentanas();
    ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join('|').toStdString();
    FijarDestinoImpresion(&destino);
    platform::App::instancia().mostrar(form0);
    form0->hide();
    EntrarEnProfesiones(Origen::Menu);
  }
  void TearDown() override {
    FijarDestinoImpresion(nullptr);
    PruebaDeVentanas::TearDown();
  }

  static QStringList filas(const platform::ListBox* l) {
    QStringList f;
    for (int i = 0; i < l->count(); ++i) f << l->itemText(i);
    return f;
  }
  static QList<int> elegidas(const platform::ListBox* l) {
    QList<int> f;
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->isSelected()) f << i;
    return f;
  }
  // Yes to the long sentences of `si` (0-based), no to the others, past the introduction.
  static void contestar(const QList<int>& si) {
    profe->BotSi->click();  // the introduction
    for (int k = 0; k < profe->ListCues->count(); ++k) (si.contains(k) ? profe->BotSi : profe->BotNo)->click();
  }

  platform::RecordingTarget destino{QSize(4800, 6600), 600};
};

}  // namespace

TEST_F(Profe, ComponentesEnSuSitioYConTexto) {
  const struct {
    const char* nombre;
    QRect r;
  } sitios[] = {{"ListCues", {112, 72, 810, 512}},   {"PanelFrase", {304, 224, 481, 217}}, {"BotSi", {150, 150, 65, 33}},
                {"BotNo", {262, 150, 65, 33}},       {"BotFraRet", {373, 592, 42, 40}},    {"BotFraSig", {432, 592, 42, 40}},
                {"BotAcabar", {504, 592, 73, 33}},   {"BotImp", {592, 592, 73, 33}},       {"PanelSelTit0", {271, 187, 449, 24}},
                {"ListSel", {272, 208, 449, 306}},   {"PanelResul", {160, 104, 729, 473}}, {"ListResulProf", {6, 85, 329, 146}},
                {"ListTit", {350, 86, 361, 145}},    {"ListResulAct", {6, 285, 377, 115}}, {"ListResProf", {392, 285, 324, 146}},
                {"LabelTitExpli", {8, 408, 376, 48}}};
  for (const auto& s : sitios) {
    auto* w = profe->findChild<QWidget*>(QString::fromLatin1(s.nombre));
    ASSERT_NE(w, nullptr) << s.nombre;
    if (QLatin1String(s.nombre) != QLatin1String("PanelFrase")) {
      EXPECT_EQ(w->geometry(), s.r) << s.nombre;
    }
  }
  for (QPushButton* b : {profe->BotSi, profe->BotNo, profe->BotAcabar, profe->BotImp}) EXPECT_FALSE(b->text().isEmpty());
  EXPECT_EQ(profe->LabelTitulo->caption(), txt[648]);
  EXPECT_TRUE(profe->windowTitle().startsWith(txt[338]));
}

TEST_F(Profe, IntroduccionFrasesYMensajeFinal) {
  ASSERT_EQ(profe->ListCues->count(), NumFrasesLargas);
  EXPECT_FALSE(profe->ListCues->isEnabled());
  EXPECT_FALSE(profe->BotFraSig->isEnabled());
  EXPECT_EQ(profe->LabelFrase0->caption(), txt[631]);
  EXPECT_TRUE(profe->BotNo->isHidden());
  // The panel unfolds from 10 high at 332 to 220 high at 222 in 22 steps, one each screen
  // frame: about a third of a second, long enough to be seen.
  EXPECT_EQ(profe->PanelFrase->geometry(), QRect(304, 332, 481, 10));
  EXPECT_EQ(profe->TimerFrase->Interval(), 16);
  avanzar(10 * 16);
  EXPECT_TRUE(profe->TimerFrase->Enabled());
  EXPECT_EQ(profe->PanelFrase->geometry(), QRect(304, 282, 481, 110));
  avanzar(12 * 16);
  EXPECT_EQ(profe->PanelFrase->geometry(), QRect(304, 222, 481, 220));
  EXPECT_FALSE(profe->TimerFrase->Enabled());

  profe->BotSi->click();
  EXPECT_EQ(profe->LabelFrase0->caption(), txt[626]);
  EXPECT_EQ(profe->LabelFrase->caption(), profe->ListCues->itemText(0));
  EXPECT_FALSE(profe->BotNo->isHidden());
  profe->BotNo->click();
  profe->BotSi->click();
  profe->BotNo->click();
  EXPECT_EQ(elegidas(profe->ListCues), QList<int>({1}));
  EXPECT_EQ(profe->LabelFrase0->caption(), txt[639]);
  EXPECT_EQ(profe->LabelFrase->caption(), txt[637] + ' ' + txt[636]);
  EXPECT_TRUE(profe->ListCues->isEnabled());
  profe->BotSi->click();
  EXPECT_TRUE(profe->PanelFrase->isHidden());
}

TEST_F(Profe, SinFrasesOConMasDeTresNoSeAvanza) {
  contestar({});
  profe->BotFraSig->click();
  EXPECT_EQ(profe->LabelFrase->caption(), txt[637] + ' ' + txt[636]);
  EXPECT_FALSE(profe->PanelFrase->isHidden());
  EXPECT_EQ(profe->RondaActual, 0);
  EXPECT_TRUE(profe->ListSel->isHidden());

  // Four chosen: the message for more than three, until one is dropped.
  NumFrasesLargas = 4;
  FrasesLargas[4] = QStringLiteral("Cuarta");
  CodigosFraseLarga[4] = QStringLiteral("SALU");
  profe->BotCuestioClick(nullptr);
  contestar({0, 1, 2, 3});
  profe->BotFraSig->click();
  EXPECT_EQ(profe->LabelFrase->caption(), txt[634] + ' ' + txt[635] + ' ' + txt[636]);
  EXPECT_EQ(profe->RondaActual, 0);
  ClicFila(profe->ListCues, 3);
  profe->BotFraSig->click();
  EXPECT_EQ(profe->RondaActual, 1);
  EXPECT_FALSE(profe->ListSel->isHidden());
}

TEST_F(Profe, DeLaFraseLargaAlResultadoYSuImpresion) {
  // Sentence 1 names SALU and JURI: the short sentences 1 and 2, in one round.
  contestar({0});
  profe->BotFraSig->click();
  EXPECT_EQ(profe->NumRondas, 1);
  EXPECT_EQ(profe->LabelTit0->caption(), txt[629]);
  EXPECT_EQ(filas(profe->ListSel), QStringList({QuitarBlancosFinales(FrasesCortas[1]), QuitarBlancosFinales(FrasesCortas[2])}));
  ClicFila(profe->ListSel, 0);
  ClicFila(profe->ListSel, 1);
  profe->BotFraSig->click();  // the final review
  EXPECT_TRUE(profe->ModoRepaso);
  EXPECT_EQ(profe->LabelTit0->caption(), txt[630]);
  EXPECT_EQ(profe->ListSel->count(), 2);
  ClicFila(profe->ListSel, 0);
  ClicFila(profe->ListSel, 1);  // one pick only: the last
  EXPECT_EQ(elegidas(profe->ListSel), QList<int>({1}));
  profe->BotFraSig->click();  // scores

  // Sentence 2 (JURI, SALU) picked, sentence 1 (SALU) reviewed: SALU 1 + 1.25, JURI 2.5.
  EXPECT_FALSE(profe->PanelResul->isHidden());
  EXPECT_FALSE(profe->BotImp->isHidden());
  EXPECT_EQ(filas(profe->ListResulAct),
            QStringList({QString(9, ' ') + txt[625], "1. " + QuitarBlancosFinales(NombresActividades[3]),
                         "2. " + QuitarBlancosFinales(NombresActividades[2])}));
  // Sentence 2 belongs to the doctor (its second) and the lawyer (its first).
  EXPECT_EQ(filas(profe->ListResulProf), QStringList({"", "- " + QuitarBlancosFinales(NombresProfesiones[1]),
                                                      "- " + QuitarBlancosFinales(NombresProfesiones[2])}));
  EXPECT_TRUE(profe->ListTit->toPlainText().isEmpty());

  // Hovering the lawyer's row shows the law degree; the second activity's professions.
  QTest::mouseMove(profe->ListResulProf->viewport(), QPoint(20, 2 * profe->AltoFilaProf + 3));
  EXPECT_EQ(profe->LabelTit3->caption(), profe->ListResulProf->itemText(2));
  EXPECT_TRUE(profe->ListTit->toPlainText().contains(QuitarBlancosFinales((*NombresCarreras)[4])));
  QTest::mouseMove(profe->ListResulAct->viewport(), QPoint(20, 2 * profe->AltoFilaAct + 3));
  ASSERT_GT(profe->ListResProf->count(), 1);
  EXPECT_TRUE(profe->ListResProf->itemText(0).endsWith(" 2."));
  // The header row changes nothing.
  const QString antes = profe->ListTit->toPlainText();
  QTest::mouseMove(profe->ListResulProf->viewport(), QPoint(20, 3));
  EXPECT_EQ(profe->ListTit->toPlainText(), antes);

  // Printing asks the name (a cancelled prompt prints nothing), and titles the document
  // with it.
  ASSERT_TRUE(NombreAlumno.isEmpty());
  falsos.respuestasModales << platform::mrCancel;
  profe->BotImp->click();
  EXPECT_EQ(destino.documentos(), 0);
  NombreAlumno = QStringLiteral("Ana Pérez");
  profe->BotImp->click();
  ASSERT_EQ(destino.documentos(), 1);
  const QStringList textos = destino.textos();
  EXPECT_TRUE(textos.contains(QStringLiteral("Ana Pérez")));
  EXPECT_TRUE(textos.contains("- " + QuitarBlancosFinales(NombresProfesiones[2])));

  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("profesiones.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    profe->BotImp->click();
    FijarDestinoImpresion(&destino);
  }
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.contains(QStringLiteral("Ana Pérez")));
  EXPECT_TRUE(texto.contains(QuitarBlancosFinales(NombresProfesiones[2])));
  EXPECT_TRUE(texto.contains(txt[124].trimmed()));
}

TEST_F(Profe, RondasDosElegidasComoMuchoYFlechaAtras) {
  // Ten sentences of one activity: three rounds (1 4 7 10 | 2 5 8 | 3 6 9).
  for (int s = 1; s <= 10; ++s) {
    CodigosFraseCorta1[s] = QStringLiteral("SALU");
    CodigosFraseCorta2[s] = QStringLiteral("    ");
    FrasesCortas[s] = QStringLiteral("Corta %1").arg(s);
  }
  NumFrasesCortas = 10;
  for (int p = 1; p <= 10; ++p) {
    CodigosProfesion[p] = QStringLiteral("SALU");
    CodigosProfesion2[p] = QStringLiteral("    ");
    FraseProfesion1[p] = p;
    FraseProfesion2[p] = 0;
  }
  NumProfesiones = 10;
  contestar({0});
  profe->BotFraSig->click();
  ASSERT_EQ(profe->NumRondas, 3);
  EXPECT_EQ(filas(profe->ListSel), QStringList({"Corta 1", "Corta 4", "Corta 7", "Corta 10"}));

  // A third pick keeps only the row clicked, wherever it stands.
  for (int f : {1, 2, 3}) ClicFila(profe->ListSel, f);
  EXPECT_EQ(elegidas(profe->ListSel), QList<int>({3}));
  for (int f : {2, 0}) ClicFila(profe->ListSel, f);
  EXPECT_EQ(elegidas(profe->ListSel), QList<int>({0}));
  for (int f : {0, 3, 2}) ClicFila(profe->ListSel, f);  // a click on a picked row drops it
  EXPECT_EQ(elegidas(profe->ListSel), QList<int>({2, 3}));

  profe->BotFraSig->click();  // round 2
  EXPECT_EQ(profe->RondaActual, 2);
  ClicFila(profe->ListSel, 0);
  profe->BotFraSig->click();  // round 3
  ClicFila(profe->ListSel, 1);
  profe->BotFraRetClick(nullptr);  // back to round 2: the pick of round 3 is lost
  EXPECT_EQ(profe->RondaActual, 2);
  EXPECT_EQ(elegidas(profe->ListSel), QList<int>({0}));
  profe->BotFraSig->click();
  EXPECT_TRUE(elegidas(profe->ListSel).isEmpty());
  profe->BotFraSig->click();  // the final review: rounds in order, picks in list order
  EXPECT_TRUE(profe->ModoRepaso);
  EXPECT_EQ(filas(profe->ListSel), QStringList({"Corta 7", "Corta 10", "Corta 2"}));

  // Back from the results to the review, and from the rounds to the long sentences.
  ClicFila(profe->ListSel, 2);
  profe->BotFraSig->click();
  EXPECT_FALSE(profe->PanelResul->isHidden());
  profe->BotFraRet->click();
  EXPECT_TRUE(profe->PanelResul->isHidden());
  EXPECT_TRUE(profe->BotImp->isHidden());
  for (int i = 0; i < 4; ++i) profe->BotFraRet->click();
  EXPECT_EQ(profe->RondaActual, 0);
  EXPECT_TRUE(profe->ListSel->isHidden());
  EXPECT_FALSE(profe->ListCues->isHidden());
}

TEST_F(Profe, SinFraseElegidaNoQuedaElResultadoAnterior) {
  contestar({0});
  profe->BotFraSig->click();
  ClicFila(profe->ListSel, 0);
  profe->BotFraSig->click();
  ClicFila(profe->ListSel, 0);
  profe->BotFraSig->click();
  ASSERT_GT(profe->ListResulProf->count(), 0);
  // Back to the review, the pick undone: the professions list empties.
  profe->BotFraRet->click();
  // No sentence picked, which the review's clicks never leave (the row clicked stays
  // picked): set in code.
  ClicFila(profe->ListSel, 0);
  profe->ListSel->clearSelection();
  profe->BotFraSig->click();
  EXPECT_EQ(profe->ListResulProf->count(), 0);
  EXPECT_EQ(profe->ListResProf->count(), 0);
}

TEST_F(Profe, SalirPreguntaYVuelveAlMenu) {
  falsos.respuestasModales << platform::mrCancel;
  profe->BotAcabar->click();
  EXPECT_TRUE(profe->isVisible());
  falsos.respuestasModales << platform::mrYes;
  profe->BotAcabar->click();
  EXPECT_FALSE(profe->isVisible());
  EXPECT_TRUE(form0->isVisible());
  EXPECT_TRUE(profe->ListCues->isHidden());

  // From the wizard the exit asks nothing.
  ModoAsistente = 1;
  platform::App::instancia().mostrar(profe);
  const int antes = falsos.modalesMostrados;
  profe->BotAcabar->click();
  EXPECT_EQ(falsos.modalesMostrados, antes);
  EXPECT_FALSE(profe->isVisible());
}

TEST_F(Profe, UnFicheroQueFaltaDaSuMensaje) {
  datos.borrar("cas/fralargas");
  NumFrasesLargas = 0;
  ErrorArranque = 0;
  profe->FormCreate();
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes[0].contains("fralargas"));
  EXPECT_EQ(ErrorArranque, 1);
  profe->BotCuestioClick(nullptr);
  EXPECT_EQ(profe->ListCues->count(), 0);
  contestar({});
  profe->BotFraSig->click();
  EXPECT_EQ(profe->RondaActual, 0);
}
