// The intermediate-level window's by-title path over a small fixture of its own: family
// groups and families (a group of two families with the last family added after them),
// titles in three blocks, the back step from every view, the three title pages, the
// dossier with its 150-line rule and region choice, and the questionnaire.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "data/enlace_impresion.h"
#include "platform/app.h"
#include "platform/checklistbox.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/printtarget.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/texto.h"
#include "questionnaires/itinerarios.h"
#include "shell/aviso.h"
#include "vocational/lugares_fp.h"
#include "vocational/medio_titulos_prueba.h"
#include "support/herramientas.h"

namespace {

bool visible(QWidget* w) { return w->isVisible(); }

QStringList recortadas(QStringList l) {
  for (QString& s : l) s = QuitarBlancosFinales(s);
  return l;
}

}  // namespace

TEST_F(TitulosMedio, GruposFamiliasYTitulos) {
  crearTitulos();
  abrir();
  Form3->botTit2Click(Form3);
  EXPECT_EQ(Form3->ListPreFam->count(), 9);
  EXPECT_EQ(Form3->PanelSelTit->caption(), txt[595]);

  // Group 1: its two families, then the last family, which opens its own titles (each
  // family is mapped at the row that shows it).
  ClicFila(Form3->ListPreFam, 0);
  EXPECT_EQ(ElementosDe(Form3->ListPreFam),
            QStringList({txt[82], "Agraria", QString::fromUtf8("Hostelería"), "Deportivas"}));
  EXPECT_EQ(Form3->ListPreFam->height(), 301);
  EXPECT_EQ(Form3->PanelSelTit->caption(), txt[578]);
  ClicFila(Form3->ListPreFam, 3);
  EXPECT_EQ(ElementosDe(Form3->ListTit), QStringList({QString::fromUtf8("!Fútbol")}));
  EXPECT_EQ(Form3->Labeltitulo->caption(), "Deportivas - " + txt[307] + "...");
  EXPECT_EQ(Form3->ListPreFam->height(), 169);

  // The back row always returns to the groups.
  ClicFila(Form3->ListPreFam, 0);
  EXPECT_EQ(Form3->ListPreFam->count(), 9);
  EXPECT_FALSE(visible(Form3->ListTit));

  // Group 6: its own empty family, then the second block's family.
  ClicFila(Form3->ListPreFam, 5);
  EXPECT_EQ(ElementosDe(Form3->ListPreFam), QStringList({txt[82], QString::fromUtf8("Vacía"), QString::fromUtf8("Cerámica")}));
  ClicFila(Form3->ListPreFam, 1);
  EXPECT_EQ(Form3->ListTit->count(), 0);
  EXPECT_EQ(Form3->Labeltitulo->caption(), QString::fromUtf8("Vacía - ") + txt[292]);
  ClicFila(Form3->ListPreFam, 2);
  EXPECT_EQ(ElementosDe(Form3->ListTit), QStringList({QString::fromUtf8("|Alfarería")}));
}

TEST_F(TitulosMedio, TituloElegidoConSusRegionesYSuParpadeo) {
  crearTitulos();
  abrir();
  abrirTitulo(0, 1, 0);  // Agraria: Jardinería
  EXPECT_EQ(Form3->TituloGMActual, 2);
  EXPECT_EQ(Form3->PanelCarSel->caption(), QString::fromUtf8("Jardinería"));
  for (QWidget* w : std::initializer_list<QWidget*>{Form3->BotPuesto, Form3->botRequisitos, Form3->botAsig,
                                                    Form3->BotImprimir, Form3->BotRetrocederFP, Form3->PanelEstrellas})
    EXPECT_TRUE(visible(w)) << w->objectName().toStdString();
  EXPECT_FALSE(visible(Form3->ListPreFam));
  // Aragón (Huesca, Jaca) and Cataluña teach it; Madrid does not.
  EXPECT_TRUE(RegionesMarcadas[2].marcada);
  EXPECT_FALSE(RegionesMarcadas[13].marcada);

  // The caption blinks nine ticks and ends shown; the circles keep pulsing.
  TimerClock::instancia().avanzar(200);
  EXPECT_EQ(Form3->PanelCarSel->caption(), QString::fromUtf8("Jardinería"));
  TimerClock::instancia().avanzar(200);
  EXPECT_EQ(Form3->PanelCarSel->caption(), QString());
  TimerClock::instancia().avanzar(7 * 200);
  EXPECT_FALSE(Form3->TimerParpadeo->Enabled());
  EXPECT_EQ(Form3->PanelCarSel->caption(), QString::fromUtf8("Jardinería"));
  EXPECT_TRUE(Form3->TimerEstrellas->Enabled());
  const QImage marcado = Form3->mapa->rendered();
  const int x = PuntosRegionX[2], y = PuntosRegionY[2];
  EXPECT_NE(marcado.pixelColor(x, y), QColor(0x66, 0xaa, 0x66));

  // A title taught nowhere leaves the map unmarked.
  Form3->BotRetrocederFPClick(Form3);
  Form3->BotRetrocederFPClick(Form3);
  abrirTitulo(2, 1, 0);  // Salud: Farmacia
  EXPECT_EQ(Form3->TituloGMActual, 7);
  EXPECT_EQ(NumRegionesMarcadas(), 0);
}

// One back step from every view of both paths.
TEST_F(TitulosMedio, UnPasoAtrasDesdeCadaVista) {
  crearTitulos();
  abrir();
  // Where each step back lands: what shows, what must be gone (nothing stale and no
  // leftover control to click), and the captions left on show.
  struct Paso {
    const char* vista;
    std::function<void()> llegar;
    std::vector<QWidget*> visibles, ocultos;
    QString carSel = QStringLiteral("-"), selTit = QStringLiteral("-");  // "-": not checked
  };
  TForm3* f = Form3;
  auto grupos = [f] { f->botTit2Click(f); };
  auto familias = [] {
    Form3->botTit2Click(Form3);
    ClicFila(Form3->ListPreFam, 0);
    ClicFila(Form3->ListPreFam, 1);
  };
  auto titulo = [this] { abrirTitulo(0, 1, 1); };
  auto mapa = [f] { f->botLug2Click(f); };
  auto provincias = [this] { porLugarEnRegion(2); };
  auto lugares = [provincias, f] {
    provincias();
    ClicFila(f->ListSelLugFP, 0);
  };
  auto reja = [lugares, f] {
    lugares();
    ClicFila(f->ListSelLugFP, 0);
  };
  auto subcomarca = [this, f] {
    porLugarEnRegion(9);
    f->mapacMouseMove({}, 36, 5);
    f->mapacClick(f->mapac);
    ClicFila(f->listBarcelona, 0);
  };
  auto tituloDeLaReja = [reja, f] {
    reja();
    DobleClicFila(f->reja, 2);
  };
  const Paso pasos[] = {
      // A title opened from the grid before any family list: the groups come back.
      {"titulo_de_la_reja", tituloDeLaReja, {f->ListPreFam},
       {f->PanelCarSel, f->ListTit, f->reja, f->ListSelLugFP}, QString(), txt[595]},
      {"grupos", grupos, {f->botTit2, f->botLug2, f->botSalir}, {f->PanelSelec, f->BotRetrocederFP}},
      {"familias", familias, {f->botTit2, f->botLug2}, {f->ListPreFam, f->ListTit, f->Labeltitulo}},
      {"titulo", titulo, {f->ListPreFam, f->ListTit, f->PanelSelec}, {f->PanelEstrellas, f->botAsig, f->listSelFP}},
      {"mapa", mapa, {f->botTit2, f->botLug2, f->botSalir}, {f->PanelEstrellas, f->PanelSelec}},
      {"provincias", provincias, {f->PanelEstrellas}, {f->ListSelLugFP, f->PanelSelec}},
      {"lugares", lugares, {f->ListSelLugFP}, {f->PanelEstrellas}},
      // Back from a places grid: the provinces again, with no grid, name or print left.
      {"reja", reja, {f->ListSelLugFP}, {f->BotImprimir, f->BotTodoFP, f->PanelEstrellas}, QString()},
      // Back from a sub-district's places: the region map, without the sub-district list.
      {"subcomarca", subcomarca, {f->PanelEstrellas},
       {f->listBarcelona, f->BotCerrar, f->mapac, f->PanelMapa, f->PanelSelec, f->BotImprimir}},
      // Back from a title: the family lists, without the title's caption or page heading.
      {"titulo_sin_restos", titulo, {f->ListTit, f->Labeltitulo, f->PanelSelTit},
       {f->PanelCarSel, f->listSelFP, f->botRequisitos, f->BotImprimir}, QString(), txt[578]},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.vista);
    p.llegar();
    f->BotRetrocederFPClick(f);
    for (QWidget* w : p.visibles) EXPECT_TRUE(visible(w)) << w->objectName().toStdString();
    for (QWidget* w : p.ocultos) EXPECT_FALSE(visible(w)) << w->objectName().toStdString();
    if (p.carSel != QStringLiteral("-")) {
      EXPECT_EQ(f->PanelCarSel->caption(), p.carSel);
    }
    if (p.selTit != QStringLiteral("-")) {
      EXPECT_EQ(f->PanelSelTit->caption(), p.selTit);
    }
    // Unwind to the mode choice.
    for (int i = 0; i < 4 && f->BotRetrocederFP->isVisible(); ++i) f->BotRetrocederFPClick(f);
    EXPECT_TRUE(visible(f->botTit2));
  }
  // The title keeps its family lists after the step back: Forestal is still there.
  abrirTitulo(0, 1, 1);
  f->BotRetrocederFPClick(f);
  EXPECT_EQ(ElementosDe(f->ListTit), QStringList({QString::fromUtf8("Jardinería"), "Forestal"}));
}

TEST_F(TitulosMedio, LasTresPaginasDeUnTitulo) {
  crearTitulos();
  abrir();
  abrirTitulo(0, 1, 0);  // Jardinería, first block
  Form3->BotRequisitosClick(Form3);
  EXPECT_EQ(ElementosDe(Form3->listSelFP), QStringList({"  Acceso al Grado Medio", "-Graduado en ESO"}));
  EXPECT_EQ(Form3->PanelSelTit->caption(), QString());
  Form3->BotPuestoClick(Form3);
  EXPECT_EQ(ElementosDe(Form3->listSelFP), QStringList({"Jardinero", "Viverista", "Florista", "", ""}));
  EXPECT_EQ(Form3->PanelSelTit->caption(), txt[199]);
  Form3->botAsigClick(Form3);
  QStringList asig = ElementosDe(Form3->listSelFP);
  ASSERT_EQ(asig.size(), 21);  // an empty line before the first module
  EXPECT_EQ(asig.mid(0, 5),
            QStringList({QString::fromUtf8("-Módulos profesionales"), "", "Botanica", "Riego", "Flores"}));
  EXPECT_EQ(Form3->PanelSelTit->caption(), txt[312]);
  Form3->listSelFP->rendered();  // draws the heading and the bullets
  EXPECT_EQ(Form3->MarcaListaFP, 0);

  // The second and third blocks have requirements of their own; a blank first module
  // gets no empty line before it.
  EXPECT_EQ(recortadas(LineasPaginaGM(10, PaginaGM::Requisitos, false)), QStringList({"-Prueba de artes"}));
  EXPECT_EQ(recortadas(LineasPaginaGM(12, PaginaGM::Requisitos, false)), QStringList({"-Prueba deportiva"}));
  EXPECT_EQ(recortadas(LineasPaginaGM(7, PaginaGM::Asignaturas, false).mid(0, 3)),
            QStringList({QString::fromUtf8("-Módulos profesionales"), "", "Dispensacion"}));
  // In print the trailing blank lines go, at most eleven of them.
  EXPECT_EQ(LineasPaginaGM(2, PaginaGM::Asignaturas, true).size(), 20 - 11);
  // A title without a subjects block has empty pages.
  EXPECT_EQ(LineasPaginaGM(kMaxTitulosNivel + 1, PaginaGM::Puestos, false), QStringList(5, QString()));
}

TEST_F(TitulosMedio, DobleClicEnLaRejaAbreElTitulo) {
  crearTitulos();
  abrir();
  porLugarEnRegion(2);
  ClicFila(Form3->ListSelLugFP, 0);
  ClicFila(Form3->ListSelLugFP, 0);
  ASSERT_EQ(FilasDe(Form3->reja).value(2), "Cocina");
  // A heading row does nothing.
  DobleClicFila(Form3->reja, 0);
  EXPECT_EQ(ModoPorLugar, 1);
  DobleClicFila(Form3->reja, 2);
  EXPECT_EQ(ModoPorTitulo, 1);
  EXPECT_EQ(Form3->TituloGMActual, 5);
  EXPECT_EQ(TituloPendiente, 0);
  EXPECT_TRUE(visible(Form3->botAsig));
  EXPECT_EQ(Form3->PanelCarSel->caption(), "Cocina");
}

// ---------------------------------------------------------------------------
// Dossier
// ---------------------------------------------------------------------------

class DossierMedio : public TitulosMedioImpresos {};

TEST_F(DossierMedio, ListaDeLugaresEnColumnasUnidas) {
  crearTitulos();
  abrir();
  porLugarEnRegion(2);
  // The province list alone prints nothing.
  Form3->BotImprimirClick(Form3->BotImprimir);
  EXPECT_EQ(destino.documentos(), 0);
  ClicFila(Form3->ListSelLugFP, 0);
  Form3->BotImprimirClick(Form3->BotImprimir);
  EXPECT_EQ(destino.documentos(), 1);
  EXPECT_EQ((*BufferImpresion)[0].str(), txt[289] + ": Huesca - " + txt[113]);
  const QString cabecera = (*BufferImpresion)[1].str();
  EXPECT_EQ(cabecera.left(44), QString::fromUtf8("-Huesca           IES Pirámide").leftJustified(44, ' '));
  EXPECT_EQ(QuitarBlancosFinales(cabecera.mid(44)), QString::fromUtf8("Público"));
  // A line without a second column (a title) keeps its whole text past the 44 characters.
  const QString titulo = QString::fromUtf8("Técnico en Instalaciones de Telecomunicaciones (LOE)");
  EXPECT_EQ(UnirColumnasLugar(titulo, QStringLiteral("         ")), titulo);
  EXPECT_EQ(UnirColumnasLugar(titulo, QStringLiteral("Público")), titulo.left(44) + QStringLiteral("Público"));
  EXPECT_EQ(NumLineasNegrita, 0);
  EXPECT_EQ(ModoImpresion, 0);
}

// The dossier comes under its own heading in the page list, not under the heading of the
// page it replaces.
TEST_F(DossierMedio, ElDossierBajoSuCabecera) {
  crearTitulos();
  abrir();
  abrirTitulo(0, 1, 0);
  QTest::mouseClick(Form3->BotPuesto, Qt::LeftButton);
  ASSERT_EQ(Form3->PanelSelTit->caption(), txt[199]);
  QTest::mouseClick(Form3->BotImprimir, Qt::LeftButton);
  ASSERT_EQ(destino.documentos(), 1);
  EXPECT_EQ(Form3->PanelSelTit->caption(), txt[321]);
}

TEST_F(DossierMedio, DePrincipioAFinEnPdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  crearTitulos();
  abrir();
  abrirTitulo(0, 1, 0);
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("dossier.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    Form3->BotImprimirClick(Form3->BotImprimir);
    FijarDestinoImpresion(&destino);
  }
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  for (const QString& s : {QString::fromUtf8("Jardinería"), txt[29], QStringLiteral("Viverista"),
                           QStringLiteral("Huesca"), QString::fromUtf8("IES Pirámide")})
    EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
}

// ---------------------------------------------------------------------------
// Questionnaire
// ---------------------------------------------------------------------------

class CuestionarioMedio : public TitulosMedio {
 protected:
  void empezar() {
    crearTitulos();
    ModoCuestionarioGM = 1;
    abrir();
  }
  void marcarAreas(const QList<int>& filas) {
    for (int f : filas) ClicFila(Form3->ListGM, f);
  }
  QStringList resultados(const QList<int>& areas, const QList<int>& clics) {
    Form3->BotSalirCuesClick(Form3);
    ModoCuestionarioGM = 1;
    abrir();
    marcarAreas(areas);
    Form3->BitFleGMdeClick(Form3->BitFleGMde);
    for (int t : clics) ClicFila(Form3->ListGM2, t);  // a click on a statement's text ticks it
    Form3->BitFleGMdeClick(Form3->BitFleGMde);
    return ElementosDe(Form3->ListGM);
  }
};

TEST_F(CuestionarioMedio, ResultadosSegunLoMarcado) {
  empezar();
  // Nothing chosen: the arrow does nothing but bring the help line in again.
  Form3->BitFleGMdeClick(Form3->BitFleGMde);
  EXPECT_EQ(Form3->AreasHechasGM, 0);
  EXPECT_FALSE(visible(Form3->BitFleGMiz));

  // Area 1: its two statements, the second again through area 3 only when 3 is chosen.
  marcarAreas({0});
  Form3->BitFleGMdeClick(Form3->BitFleGMde);
  EXPECT_EQ(ElementosDe(Form3->ListGM2), QStringList({"Me gusta el campo", "Me gusta cocinar lo que cultivo"}));
  EXPECT_TRUE(visible(Form3->ListGM2));

  const struct {
    const char* caso;
    QList<int> areas, clics;  // the statements clicked, in turn
    QStringList titulos;
  } casos[] = {
      {"ninguna frase", {0}, {0, 0}, {txt[292]}},  // ticked and unticked
      {"una area", {0}, {0}, {QString::fromUtf8("Jardinería"), "Forestal"}},
      {"sin repetir", {0}, {0, 1}, {QString::fromUtf8("Jardinería"), "Forestal", "Cocina", "Farmacia"}},
      {"area diez", {9}, {0}, {QString::fromUtf8("!Fútbol")}},
      {"frase sin titulo", {1}, {0}, {txt[292]}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(resultados(c.areas, c.clics), c.titulos);
  }

  // Every area: statement 2 comes twice (areas 1 and 3), area 10 by its first digit only.
  Form3->BotSalirCuesClick(Form3);
  ModoCuestionarioGM = 1;
  abrir();
  marcarAreas({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  Form3->BitFleGMdeClick(Form3->BitFleGMde);
  EXPECT_EQ(ElementosDe(Form3->ListGM2),
            QStringList({"Me gusta el campo", "Me gusta cocinar lo que cultivo", "Me gusta la cocina",
                         "Me gusta el deporte", "Nada que ver", "Me gusta cocinar lo que cultivo"}));
  // A click on a row's text ticks it; a second click unticks it.
  ClicFila(Form3->ListGM2, 5);
  EXPECT_TRUE(Form3->ListGM2->checked(5));
  ClicFila(Form3->ListGM2, 5);
  EXPECT_FALSE(Form3->ListGM2->checked(5));
  ClicFila(Form3->ListGM2, 5);
  Form3->BitFleGMdeClick(Form3->BitFleGMde);
  EXPECT_EQ(ElementosDe(Form3->ListGM), QStringList({QString::fromUtf8("Jardinería"), "Cocina", "Farmacia"}));

  // Back to page 2 with its ticks, back to page 1 with the areas chosen again.
  Form3->BitFleGMizClick(Form3);
  EXPECT_TRUE(visible(Form3->ListGM2));
  EXPECT_TRUE(Form3->ListGM2->checked(5));
  Form3->BitFleGMizClick(Form3);
  EXPECT_TRUE(visible(Form3->ListGM));
  EXPECT_EQ(Form3->ListGM->selectedItems().size(), 10);
}

// The questions over the results (the name before printing, the no-printer question
// answered No) leave them on the screen: closing a question does not enter the window.
TEST_F(CuestionarioMedio, LasPreguntasSobreLosResultadosLosDejan) {
  empezar();
  const QStringList titulos = resultados({0}, {0, 1});
  ASSERT_EQ(titulos.size(), 4);
  falsos.alDialogo = [] { DesactivarYActivar(Form3); };
  falsos.impresoraInstalada = false;
  falsos.respuestasModales << platform::mrYes << platform::mrNo;  // the name; no PDF copy
  falsos.textosModales << QStringLiteral("Ana");
  Form3->BotImprimirCuesGMClick(Form3);
  EXPECT_EQ(falsos.modalesMostrados, 2);
  EXPECT_EQ(ElementosDe(Form3->ListGM), titulos);
  EXPECT_TRUE(visible(Form3->ListGM));
  EXPECT_EQ(Form3->ResultadosVisiblesGM, 1);
}

TEST_F(CuestionarioMedio, UnResultadoSeAbreComoUnTitulo) {
  empezar();
  resultados({0}, {0, 1});
  ClicFila(Form3->ListGM, 2);
  EXPECT_EQ(Form3->TituloGMActual, 5);
  EXPECT_EQ(Form3->PanelCarSel->caption(), "Cocina");
  EXPECT_TRUE(visible(Form3->PanelEstrellas));
  EXPECT_FALSE(visible(Form3->botAsig));  // results open without the page buttons
  TimerClock::instancia().avanzar(3000);
  EXPECT_FALSE(Form3->TimerReduce->Enabled());
  EXPECT_TRUE(visible(Form3->ListPeque));
  EXPECT_FALSE(visible(Form3->ListGM));
  EXPECT_EQ(Form3->ListPeque->count(), 4);

  // Another result from the small list; the map lists the places of a region.
  ClicFila(Form3->ListPeque, 0);
  EXPECT_EQ(Form3->TituloGMActual, 2);
  Form3->mapaMouseMove({}, 1, 1);
  Form3->mapaClick(Form3->mapa);
  EXPECT_TRUE(visible(Form3->BotImprimirCuesGM));
  EXPECT_EQ(FilasDe(Form3->reja).value(0), "- Huesca");

  // Back to the results.
  Form3->BitFleGMizClick(Form3);
  EXPECT_TRUE(visible(Form3->ListGM));
  EXPECT_FALSE(visible(Form3->ListPeque));
  EXPECT_EQ(Form3->ListGM->geometry(), Form3->ListGM2->geometry());
}

TEST_F(CuestionarioMedio, ImpresionConElNombreDelAlumno) {
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  empezar();
  resultados({0}, {0});
  // Cancelling the name prints nothing.
  Form3->BotImprimirCuesGMClick(Form3);
  EXPECT_EQ(destino.documentos(), 0);
  // A long name with an accent at the cut keeps whole characters.
  const QString nombre = QString(44, 'a') + QString::fromUtf8("á") + QString(155, 'b');
  falsos.respuestasModales = {platform::mrYes};
  falsos.textosModales = {nombre};
  Form3->BotImprimirCuesGMClick(Form3);
  EXPECT_EQ(NombreAlumno, QString(44, 'a'));
  EXPECT_EQ((*BufferImpresion3)[0].str(), QString(44, 'a'));
  EXPECT_EQ(destino.documentos(), 1);
  const QStringList t = destino.textos();
  EXPECT_TRUE(t.contains(txt[594]));
  EXPECT_TRUE(t.contains(QStringLiteral("Me gusta el campo")));
  EXPECT_TRUE(t.contains(QStringLiteral("Forestal")));
  FijarDestinoImpresion(nullptr);

  // The way out goes back to the itineraries window.
  Form3->BotSalirCuesClick(Form3);
  EXPECT_EQ(ModoCuestionarioGM, 0);
  EXPECT_TRUE(NombreAlumno.isEmpty());
  EXPECT_TRUE(Form2->isVisible());
}

TEST_F(CuestionarioMedio, LaUltimaFilaLlevaAlMapa) {
  empezar();
  marcarAreas({0, 10});
  Form3->BitFleGMdeClick(Form3->BitFleGMde);
  EXPECT_EQ(ModoCuestionarioGM, 0);
  EXPECT_EQ(ModoPorLugar, 1);
  EXPECT_TRUE(visible(Form3->PanelEstrellas));
  EXPECT_FALSE(visible(Form3->ListGM));
}
