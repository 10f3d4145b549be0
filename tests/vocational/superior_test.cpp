// The higher-level window: family groups, families and titles from a small fixture, the
// pages of a title (requirements with and without the access heading, jobs and modules,
// the fixed page), the dossier copy, the statistics buttons, every back step, the slide
// of the page panel, the exit and the close box.

#include <gtest/gtest.h>

#include <functional>

#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "data/enlace.h"
#include "support/entorno_falso.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "support/datos_prueba.h"
#include "support/herramientas.h"
#include "support/pdf_impreso.h"
#include "support/raton.h"
#include "support/ventanas.h"
#include "vocational/estadistica.h"
#include "vocational/superior.h"
#include "vocational/superior_prueba.h"

using platform::TimerClock;
using platform::TrimRightPas;

namespace {

class Superior : public PruebaDeVentanas {
 protected:
  void TearDown() override {
    PruebaDeVentanas::TearDown();
  }
  // The degrees window (which loads the higher-level tables) and this one, as start-up
  // creates them, over the fixture folder.
  void crear() {
    EscribirFixtureSuperior(datos);
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    platform::App::instancia().createForm(Form1);
    platform::App::instancia().createForm(Form8);
    ASSERT_EQ(ErrorArranque, 0) << falsos.mensajes.join("|").toStdString();
    platform::App::instancia().mostrar(Form8);
  }
  QStringList filas(platform::ListBox* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << TrimRightPas(l->itemText(i));
    return r;
  }
  // From the start menu to title t of family row f of group g.
  void elegirTitulo(int g, int f, int t) {
    Form8->MenuFP1Click(Form8->MenuFP1);
    ClicFila(Form8->ListPreFam, g);
    ClicFila(Form8->ListPreFam, f);
    ClicFila(Form8->ListTitFP, t);
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Groups, families and titles
// ---------------------------------------------------------------------------

TEST_F(Superior, CadaGrupoMuestraSusFamiliasYLasSeccionesAnadidas) {
  crear();
  ASSERT_EQ(NumSeccionesFP, 6);
  ASSERT_EQ(SeccionesAntesLOMCE, 3);
  struct Caso {
    int grupo;
    QStringList filas;
    std::vector<int> indice;
    int alto;
  };
  const Caso casos[] = {
      // Two families of its own, then the last section: it is recorded at the row that
      // shows it (row 3), so that it opens.
      {1, {"Agraria", "Comercio", "Deportes"}, {1, 2, 6}, 301},
      // One family; the empty places of the row map hold 0.
      {2, {"Sanidad"}, {3, 0, 0}, 202},
      // The arts sections follow the group's own family.
      {6, {"Agraria", "Diseño", "Cerámica"}, {1, 4, 5}, 301},
      {3, {}, {0, 0, 0}, 202},
      {0, {}, {}, 202},
      {10, {}, {}, 202},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupo);
    const FilasDeGrupoGS r = FamiliasDelGrupoGS(c.grupo);
    QStringList vistas;
    for (const QString& s : r.filas) vistas << TrimRightPas(s);
    EXPECT_EQ(vistas, c.filas);
    for (size_t k = 0; k < c.indice.size(); ++k) EXPECT_EQ(IndiceFilas[static_cast<int>(k) + 1], c.indice[k]) << k;
    EXPECT_EQ(r.alto, c.alto);
  }
}

TEST_F(Superior, LosTitulosDeUnaFamiliaVanHastaLaSeccionSiguienteOElFinal) {
  crear();
  struct Caso {
    int familia;
    QStringList titulos;
  };
  const Caso casos[] = {
      {1, {"Paisajismo", QString::fromUtf8("Ganadería")}},
      {2, {}},                 // the next section starts on the next line
      {6, {QString::fromUtf8("Fútbol")}},  // the last section runs to the end of fp
      {0, {}},
      {7, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.familia);
    const int k = TitulosDeFamiliaGS(c.familia);
    QStringList t;
    for (int i = 1; i <= k; ++i) t << TrimRightPas((*LineasTrabajo)[i]);
    EXPECT_EQ(t, c.titulos);
  }
}

TEST_F(Superior, DeLosGruposAUnTituloYSuMenu) {
  crear();
  Form8->PanelFP->show();
  Form8->MenuFP1Click(Form8->MenuFP1);
  EXPECT_TRUE(Form8->PanelFP->isHidden());
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[595]);
  EXPECT_EQ(filas(Form8->ListPreFam).size(), 9);
  EXPECT_EQ(EnUsoFPS, 1);

  ClicFila(Form8->ListPreFam, 0);
  EXPECT_EQ(filas(Form8->ListPreFam), (QStringList{txt[82], "Agraria", "Comercio", "Deportes"}));
  EXPECT_EQ(Form8->ListPreFam->height(), 301);
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[578]);

  // A family without titles says so.
  ClicFila(Form8->ListPreFam, 2);
  EXPECT_EQ(Form8->ListTitFP->count(), 0);
  EXPECT_EQ(Form8->Labeltitulo->caption(), QStringLiteral("Comercio - ") + txt[292]);
  // The extra section of the group opens its titles.
  ClicFila(Form8->ListPreFam, 3);
  EXPECT_EQ(filas(Form8->ListTitFP), QStringList{QString::fromUtf8("Fútbol")});
  EXPECT_EQ(Form8->Labeltitulo->caption(), QStringLiteral("Deportes - ") + txt[307] + QStringLiteral("..."));
  EXPECT_EQ(Form8->Labeltitulo->pos(), Form8->ListTitFP->pos() - QPoint(0, 25));

  ClicFila(Form8->ListPreFam, 1);
  ClicFila(Form8->ListTitFP, 1);
  EXPECT_EQ(TituloGSActual, 3);
  EXPECT_FALSE(Form8->PanelFpTit->isHidden());
  EXPECT_TRUE(Form8->ListPreFam->isHidden());
  EXPECT_FALSE(Form8->BotRetrocederFP->isHidden());
  EXPECT_EQ(Form8->MenuFpTit4->caption(), txt[298] + QStringLiteral(" ") + txt[46]);

  // The title blinks nine times 200 ms apart and ends shown.
  QStringList vistos;
  for (int k = 0; k < 10; ++k) {
    TimerClock::instancia().avanzar(200);
    vistos << Form8->PanelCarSel->caption();
  }
  EXPECT_EQ(vistos, (QStringList{QString::fromUtf8("Ganadería"), "", QString::fromUtf8("Ganadería"), "",
                                 QString::fromUtf8("Ganadería"), "", QString::fromUtf8("Ganadería"), "",
                                 QString::fromUtf8("Ganadería"), QString::fromUtf8("Ganadería")}));
  EXPECT_FALSE(Form8->TimerParpadeo->Enabled());

  // The back row of the families goes back to the groups.
  Form8->MenuFpTit6Click(Form8->MenuFpTit6);
  EXPECT_FALSE(Form8->ListTitFP->isHidden());
  EXPECT_TRUE(Form8->listSelFP->isHidden());
  ClicFila(Form8->ListPreFam, 0);
  EXPECT_EQ(ListaDeGrupos, 1);
  EXPECT_EQ(filas(Form8->ListPreFam).size(), 9);
  EXPECT_TRUE(Form8->ListTitFP->isHidden());
  EXPECT_FALSE(Form8->PanelFP->isHidden());
}

TEST_F(Superior, UnTituloPendienteSeAbreSinFila) {
  crear();
  // No title row current, which no click on the list leaves: set in code.
  Form8->ListTitFP->setItemIndex(-1);
  Form8->ElegirTituloGS();
  EXPECT_EQ(TituloGSActual, 0);  // no row, nothing pending: nothing happens
  TituloPendiente = 1;
  CarreraPendiente = 10;
  Form8->ElegirTituloGS();
  EXPECT_EQ(TituloGSActual, 10);
  EXPECT_EQ(TituloPendiente, 0);
  EXPECT_EQ(Form8->PanelCarSel->caption(), QStringLiteral("Modelismo"));
}

// ---------------------------------------------------------------------------
// Title pages
// ---------------------------------------------------------------------------

TEST_F(Superior, RequisitosConYSinElRotuloDeAcceso) {
  crear();
  ASSERT_EQ(PrimerTituloLOMCE, 7);
  auto pagina = [](int t) {
    QStringList r;
    const int n = LineasPaginaTituloGS(t, *RequisitosFP, PaginaRequisitosGS);
    for (int i = 1; i <= n; ++i) r << TrimRightPas((*LineasTrabajo)[i]);
    return r;
  };
  const QString rotulo = QStringLiteral("      **  ") + txt[438] + QStringLiteral(" LOMCE **");
  EXPECT_EQ(pagina(2), (QStringList{QString::fromUtf8("Título de Bachiller"), " -Prueba de acceso", "", rotulo,
                                    QString::fromUtf8("  Acceso a grado superior:"), " -Con el título de Bachiller."}));
  EXPECT_EQ(FilaSegundoBloque, 1001);
  EXPECT_EQ(pagina(8), QStringList{});  // an arts title without requirement lines
  // A requirement column naming a line beyond the table names nothing.
  DatosFPS[8][5] = 5000;
  DatosFPS[8][6] = 3;
  EXPECT_EQ(pagina(8), QStringList{"Curso de acceso"});
}

TEST_F(Superior, EmpleosYModulosConSuSeparacionYSinLineasVaciasAlFinal) {
  crear();
  auto pagina = [](int t) {
    QStringList r;
    const int n = LineasPaginaTituloGS(t, *RequisitosFP, PaginaAsignaturasGS);
    for (int i = 1; i <= n; ++i) r << TrimRightPas((*LineasTrabajo)[i]);
    return r;
  };
  const QString cabecera = QStringLiteral("     ") + txt[271];
  // Five jobs, an empty line, the modules heading and three modules; the blank tail is
  // cut down to line 15.
  QStringList dos = pagina(2);
  ASSERT_EQ(dos.size(), 14);
  EXPECT_EQ(dos.mid(0, 11), (QStringList{cabecera, "Empleo 1", "Empleo 2", "Empleo 3", "Empleo 4", "Empleo 5", "",
                                         QString::fromUtf8("-Módulos profesionales"), QString::fromUtf8("Módulo 1"),
                                         QString::fromUtf8("Módulo 2"), QString::fromUtf8("Módulo 3")}));
  EXPECT_EQ(FilaSegundoBloque, 100);
  // 25 subjects, the last ten blank: heading, 5, the empty line, 10.
  const QStringList tres = pagina(3);
  EXPECT_EQ(tres.size(), 17);
  EXPECT_EQ(tres.at(6), QString());
  EXPECT_EQ(tres.at(16), QStringLiteral("Asignatura 15"));
  // All blank: 14 lines; a title beyond the records likewise, with no garbage.
  EXPECT_EQ(pagina(6).size(), 14);
  EXPECT_EQ(pagina(250), pagina(6));

  EXPECT_EQ(LineasPaginaTituloGS(2, *RequisitosFP, PaginaFijaGS), 5);
  EXPECT_EQ((*LineasTrabajo)[5].str(), txt[715]);
}

TEST_F(Superior, LasPaginasEnPantallaYElMenuPulsado) {
  crear();
  elegirTitulo(0, 1, 0);
  ASSERT_EQ(TituloGSActual, 2);
  Form8->MenuFpTit2Click(Form8->MenuFpTit2);
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[277]);
  EXPECT_EQ(Form8->listSelFP->count(), 6);
  EXPECT_TRUE(Form8->MenuFpTit2->font().italic());
  EXPECT_EQ(Form8->MenuFpTit2->normal.colorFuente, QColor(0x80, 0x00, 0x80));
  // Pressing it again rebuilds the same page and keeps the look.
  Form8->MenuFpTit2Click(Form8->MenuFpTit2);
  EXPECT_EQ(Form8->listSelFP->count(), 6);
  EXPECT_TRUE(Form8->MenuFpTit2->font().italic());

  QTest::mouseClick(Form8->MenuFpTit3, Qt::LeftButton);
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[312]);
  EXPECT_EQ(Form8->listSelFP->count(), 14);
  EXPECT_EQ(Form8->listSelFP->itemText(7).trimmed(), QString::fromUtf8("-Módulos profesionales"));
  Form8->listSelFP->rendered();  // drawing finds the second block
  EXPECT_EQ(FilaSegundoBloque, 7);
  QTest::mouseClick(Form8->MenuFpTit4, Qt::LeftButton);
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[717]);
  EXPECT_EQ(Form8->listSelFP->count(), 5);
}

TEST_F(Superior, ElDossierAnadeLasLineasAlBufferHastaSuFinal) {
  crear();
  TituloGSActual = 2;
  LineasImpresion = 3;
  Form8->PaginaTituloGS(*RequisitosFP, true, PaginaRequisitosGS);
  EXPECT_EQ(LineasImpresion, 9);
  EXPECT_EQ(TrimRightPas((*BufferImpresion)[4]), QString::fromUtf8("Título de Bachiller"));
  EXPECT_TRUE(Form8->listSelFP->isHidden());  // nothing shown
  LineasImpresion = kMaxLineasImpresion - 2;
  CopiarLineasImpresion(6);
  EXPECT_EQ(LineasImpresion, kMaxLineasImpresion);
}

// ---------------------------------------------------------------------------
// Statistics buttons
// ---------------------------------------------------------------------------

TEST_F(Superior, LosBotonesDeEstadisticaAbrenLaVentanaConLaFamiliaDelTitulo) {
  crear();
  platform::App::instancia().createForm(Estadisticas);
  elegirTitulo(0, 1, 0);  // title 2: no family of its own
  Form8->MenuFPTitEstClick(Form8->MenuFPTitEst);
  EXPECT_FALSE(Form8->PanelEstadistica->isHidden());
  QTest::mouseClick(Form8->ButtonEstad2, Qt::LeftButton);
  EXPECT_EQ(FamiliaEstadistica, 5);
  EXPECT_TRUE(Estadisticas->isVisible());
  EXPECT_TRUE(Form8->isVisible());
  Estadisticas->hide();
  TituloGSActual = 3;
  Form8->ButtonEstad3Click(Form8->ButtonEstad3);
  EXPECT_EQ(FamiliaEstadistica, 3);
  EXPECT_EQ(TituloGSActual, 3);
  // Another page of the title menu closes the panel.
  Form8->MenuFpTit4Click(Form8->MenuFpTit4);
  EXPECT_TRUE(Form8->PanelEstadistica->isHidden());
}

// ---------------------------------------------------------------------------
// Navigation
// ---------------------------------------------------------------------------

TEST_F(Superior, ElBotonAtrasRetrocedeUnPasoCadaVez) {
  crear();
  // From the places of a title: first the title menu, then the start menu.
  elegirTitulo(0, 1, 0);
  Form8->PanelFpTit->hide();
  Form8->PanelEstrellas->show();
  Form8->TimerEstrellas->setEnabled(true);
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_TRUE(Form8->PanelEstrellas->isHidden());
  EXPECT_FALSE(Form8->TimerEstrellas->Enabled());
  EXPECT_FALSE(Form8->PanelFpTit->isHidden());
  EXPECT_FALSE(Form8->listSelFP->isHidden());
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_FALSE(Form8->PanelFP->isHidden());
  EXPECT_TRUE(Form8->PanelFpTit->isHidden());
  EXPECT_TRUE(Form8->BotRetrocederFP->isHidden());
  EXPECT_EQ(Form8->PanelCarSel->caption(), QString());

  // By place: from a province list to the region map, then to the start menu.
  QTest::mouseClick(Form8->MenuFP2, Qt::LeftButton);
  EXPECT_EQ(ModoPorLugarGS, 1);
  EXPECT_FALSE(Form8->PanelEstrellas->isHidden());
  Form8->PanelEstrellas->hide();
  Form8->ListSelLugFP->show();
  TodaFPGS = 1;
  Form8->BotRetrocederFPClick(Form8->BotRetrocederFP);
  EXPECT_FALSE(Form8->PanelEstrellas->isHidden());
  EXPECT_TRUE(Form8->ListSelLugFP->isHidden());
  EXPECT_EQ(TodaFPGS, 0);
  Form8->BotRetrocederFPClick(Form8->BotRetrocederFP);
  EXPECT_EQ(ModoPorLugarGS, 0);
  EXPECT_TRUE(Form8->PanelEstrellas->isHidden());
  EXPECT_TRUE(Form8->PanelSel->isHidden());
  EXPECT_FALSE(Form8->PanelFP->isHidden());
}

TEST_F(Superior, ElPanelDePaginaSeDeslizaSiempreHastaSuAltura) {
  crear();
  TituloGSActual = 2;
  Form8->MenuFpTit2Click(Form8->MenuFpTit2);
  TimerClock::instancia().avanzar(5 * 30);
  EXPECT_EQ(Form8->PanelSel->height(), 40);
  // A second page while the first slides: still up to the designed height.
  Form8->MenuFpTit3Click(Form8->MenuFpTit3);
  TimerClock::instancia().avanzar(60 * 30);
  EXPECT_EQ(Form8->PanelSel->height(), 510);
  EXPECT_FALSE(Form8->TimerSlide->Enabled());
  Form8->MenuFpTit4Click(Form8->MenuFpTit4);
  TimerClock::instancia().avanzar(60 * 30);
  EXPECT_EQ(Form8->PanelSel->height(), 510);
}

TEST_F(Superior, SalidaYCasillaDeCierre) {
  crear();
  Form8->LabelFP1->show();
  Form8->PanelFP->show();
  EnUsoFPS = 1;
  Form8->menuFP3Click(Form8->MenuFP3);
  EXPECT_FALSE(Form8->isVisible());
  EXPECT_TRUE(Form8->LabelFP1->isHidden());
  EXPECT_EQ(EnUsoFPS, 0);

  // The quit question answered no: the window stays, the blinking stays stopped.
  EntornoFalso entorno;
  platform::App::instancia().mostrar(Form8);
  Form8->TimerParpadeo->setEnabled(true);
  Form8->close();
  EXPECT_EQ(entorno.salidas, 1);
  EXPECT_TRUE(Form8->isVisible());
  EXPECT_FALSE(Form8->TimerParpadeo->Enabled());
}

TEST_F(Superior, SinElFicheroDeComarcasAvisaYMarcaElError) {
  EscribirFixtureSuperior(datos);
  datos.borrar(QStringLiteral("comarcas"));
  IniciarEnlace(datos.programa());
  platform::App::instancia().createForm(Form1);
  ASSERT_EQ(ErrorArranque, 0);
  platform::App::instancia().createForm(Form8);
  EXPECT_EQ(ErrorArranque, 1);
  ASSERT_FALSE(falsos.mensajes.isEmpty());
  EXPECT_TRUE(falsos.mensajes.first().startsWith(QStringLiteral("Faltan ficheros (")));
  EXPECT_TRUE(falsos.mensajes.first().contains(QStringLiteral("comarcas")));
}

// ---------------------------------------------------------------------------
// By place and by title: maps, places lists, grid and printouts
// ---------------------------------------------------------------------------

namespace {

QStringList columna(platform::StringGrid* g, int c = 0) {
  QStringList r;
  for (int i = 0; i < g->rowCount(); ++i) r << TrimRightPas(g->cell(c, i));
  return r;
}

class SuperiorLugares : public Superior {
 protected:
  void crearConLugares() {
    EscribirLugaresSuperior(datos);
    crear();
  }
  // Moves over area `area` of a map and clicks it.
  void clicMapa(platform::PictureBox* mapa, TipoMapa tipo, int area) {
    const QPoint p = PuntoDe(tipo, area);
    ASSERT_FALSE(p.isNull()) << area;
    emit mapa->mouseMoved({}, p);
    QTest::mouseClick(mapa, Qt::LeftButton, {}, p);
  }
  QString cab(int seccion, int fila) {
    return TrimRightPas(QStringLiteral("-") + LugaresFixture()[seccion - 1][fila - 1].linea.mid(1, 44));
  }
};

}  // namespace

TEST_F(SuperiorLugares, ProvinciaLocalidadesRejaYTituloPorDobleClic) {
  crearConLugares();
  QTest::mouseClick(Form8->MenuFP2, Qt::LeftButton);
  clicMapa(Form8->mapa, TipoMapa::Regiones, 2);
  EXPECT_EQ(ComunidadSeleccionada, 2);
  EXPECT_TRUE(Form8->PanelEstrellas->isHidden());
  EXPECT_FALSE(Form8->BotInternetC->isHidden());
  ASSERT_EQ(filas(Form8->ListSelLugFP), QStringList({"Huesca", "Teruel", "Zaragoza"}));

  // A province: its localities with higher-level titles, equal names merged.
  ClicFila(Form8->ListSelLugFP, 0);
  EXPECT_EQ(filas(Form8->ListSelLugFP), QStringList({"Huesca", "Jaca"}));
  EXPECT_EQ(Form8->PanelCarSel->caption(), "Huesca");
  EXPECT_EQ(LugaresListados, 1);
  EXPECT_FALSE(Form8->BotImprimir->isHidden());

  // A locality: the grid of every locality with its titles, the clicked one on top.
  ClicFila(Form8->ListSelLugFP, 1);
  const QStringList esperadas = {cab(1, 1), "Paisajismo", "", cab(1, 2), QString::fromUtf8("Ganadería"), "",
                                 cab(1, 3), "Paisajismo", QString::fromUtf8("Dietética"), ""};
  EXPECT_EQ(columna(Form8->reja), esperadas);
  EXPECT_EQ(columna(Form8->reja, 1).value(0), QString::fromUtf8("Público"));
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[190] + " - " + txt[392]);
  EXPECT_EQ(TituloDeFila[9], 6);

  // A heading opens nothing; a title row opens the title in family mode.
  DobleClicFila(Form8->reja, 6);
  EXPECT_EQ(ModoPorLugarGS, 1);
  DobleClicFila(Form8->reja, 8);
  EXPECT_EQ(ModoPorLugarGS, 0);
  EXPECT_EQ(TituloGSActual, 6);
  EXPECT_EQ(TituloPendiente, 0);
  EXPECT_FALSE(HayCarreraPendiente);  // the degrees window's pending degree is not touched
  EXPECT_FALSE(Form8->PanelFpTit->isHidden());
  EXPECT_TRUE(Form8->reja->isHidden());
  EXPECT_TRUE(Form8->ListSelLugFP->isHidden());
  EXPECT_EQ(Form8->PanelCarSel->caption(), QString::fromUtf8("Dietética"));
}

TEST_F(SuperiorLugares, TodosLosNivelesYVueltaALasProvincias) {
  crearConLugares();
  QTest::mouseClick(Form8->MenuFP2, Qt::LeftButton);
  clicMapa(Form8->mapa, TipoMapa::Regiones, 2);
  // Teruel teaches no higher-level title: an empty list, unless every level counts.
  ClicFila(Form8->ListSelLugFP, 1);
  EXPECT_EQ(Form8->ListSelLugFP->count(), 0);
  QTest::mouseClick(Form8->botTodaFP, Qt::LeftButton);
  EXPECT_EQ(TodaFPGS, 1);
  EXPECT_EQ(filas(Form8->ListSelLugFP), QStringList({"Teruel"}));
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[391]);
  EXPECT_EQ(Form8->botTodaFP->text(), txt[392]);
  // Zaragoza's only title does not exist: no locality.
  QTest::mouseClick(Form8->botTodaFP, Qt::LeftButton);
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_EQ(LugaresListados, 0);
  EXPECT_EQ(filas(Form8->ListSelLugFP), QStringList({"Huesca", "Teruel", "Zaragoza"}));
  ClicFila(Form8->ListSelLugFP, 2);
  EXPECT_EQ(Form8->ListSelLugFP->count(), 0);
  // A click beside the rows does nothing.
  ClicBajoLasFilas(Form8->ListSelLugFP);
  EXPECT_EQ(Form8->ListSelLugFP->count(), 0);
}

TEST_F(SuperiorLugares, ComarcasSubcomarcasYZonas) {
  crearConLugares();
  QTest::mouseClick(Form8->MenuFP2, Qt::LeftButton);
  clicMapa(Form8->mapa, TipoMapa::Regiones, 9);
  EXPECT_EQ(ModoComarcas, 1);
  EXPECT_FALSE(Form8->mapac->isHidden());
  EXPECT_TRUE(Form8->ListSelLugFP->isHidden());

  // The hover label names the district; a district lists its localities.
  const QPoint p = PuntoDe(TipoMapa::Comarcas, 1);
  emit Form8->mapac->mouseMoved({}, p);
  EXPECT_EQ(Form8->PanelMapa->caption(), "Comarca 01");
  EXPECT_EQ(Form8->PanelMapa->pos(), QPoint(p.x(), p.y() + 220));
  QTest::mouseClick(Form8->mapac, Qt::LeftButton, {}, p);
  EXPECT_EQ(filas(Form8->ListSelLugFP), QStringList({"Terrassa", "Sabadell"}));
  EXPECT_EQ(Form8->PanelCarSel->caption(), "Comarca 01");
  ClicFila(Form8->ListSelLugFP, 1);
  EXPECT_EQ(columna(Form8->reja).value(0), TrimRightPas(cab(4, 2).left(44)));  // the district letter blanked
  EXPECT_EQ(Form8->reja->topRow(), 0);  // districts list from the top
  // Back: the localities, then the district map again.
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_EQ(filas(Form8->ListSelLugFP), QStringList({"Terrassa", "Sabadell"}));
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_TRUE(Form8->ListSelLugFP->isHidden());
  EXPECT_FALSE(Form8->mapac->isHidden());

  // District 37 opens its sub-districts; the fifth entry does nothing.
  clicMapa(Form8->mapac, TipoMapa::Comarcas, 37);
  EXPECT_FALSE(Form8->listBarcelona->isHidden());
  EXPECT_TRUE(Form8->ListSelLugFP->isHidden());
  ClicFila(Form8->listBarcelona, 4);
  EXPECT_EQ(ComarcaSeleccionada, 37);
  // Every entry after the separator names a district of the city too.
  ClicFila(Form8->listBarcelona, 5);
  EXPECT_EQ(ComarcaSeleccionada, 47);
  EXPECT_EQ(Form8->PanelCarSel->caption(), QString::fromUtf8("Sant Adrià"));
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  ClicFila(Form8->listBarcelona, 0);
  EXPECT_EQ(ComarcaSeleccionada, 42);
  EXPECT_EQ(filas(Form8->ListSelLugFP), QStringList({"Barcelona"}));
  QTest::mouseClick(Form8->BotCerrar, Qt::LeftButton);
  EXPECT_TRUE(Form8->listBarcelona->isHidden());

  // Madrid: the zone map, its label joining the zone's entries, a zone's localities.
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  ASSERT_FALSE(Form8->PanelEstrellas->isHidden());
  clicMapa(Form8->mapa, TipoMapa::Regiones, 13);
  EXPECT_EQ(ModoZonas, 1);
  EXPECT_FALSE(Form8->mapam->isHidden());
  emit Form8->mapam->mouseMoved({}, PuntoDe(TipoMapa::Zonas, 1));
  EXPECT_EQ(Form8->PanelMapa->caption(), "Zona 01 norte - Zona 01 sur");
  EXPECT_EQ(Form8->PanelMapa->width(), 250);
  clicMapa(Form8->mapam, TipoMapa::Zonas, 1);
  EXPECT_EQ(filas(Form8->ListSelLugFP), QStringList({"Madrid"}));
  EXPECT_EQ(Form8->PanelCarSel->caption(), "Madrid");
  // Outside every area: nothing happens.
  emit Form8->mapam->mouseMoved({}, QPoint(0, 0));
  Form8->mapamClick(Form8->mapam);
}

// Each step back, by title and by place: where it lands, with nothing of the view it
// left still on show (a leftover list or button would still act) and no stale caption.
TEST_F(SuperiorLugares, CadaPasoAtrasSinRestos) {
  crearConLugares();
  TForm8* f = Form8;
  struct Paso {
    const char* vista;
    std::function<void()> llegar;
    int pasos;
    std::vector<QWidget*> visibles, ocultos;
    QString carSel = QStringLiteral("-"), selTit = QStringLiteral("-");  // "-": not checked
  };
  auto subcomarca = [this, f] {
    QTest::mouseClick(f->MenuFP2, Qt::LeftButton);
    clicMapa(f->mapa, TipoMapa::Regiones, 9);
    clicMapa(f->mapac, TipoMapa::Comarcas, 37);
    ClicFila(f->listBarcelona, 0);
  };
  auto reja = [this, f] {
    QTest::mouseClick(f->MenuFP2, Qt::LeftButton);
    clicMapa(f->mapa, TipoMapa::Regiones, 2);
    ClicFila(f->ListSelLugFP, 0);
    ClicFila(f->ListSelLugFP, 1);
  };
  const Paso pasos[] = {
      // The group list has its way back to the start menu.
      {"grupos", [f] { QTest::mouseClick(f->MenuFP1, Qt::LeftButton); }, 1, {f->PanelFP},
       {f->ListPreFam, f->PanelSel, f->PanelSelTit, f->BotRetrocederFP}},
      {"titulo", [this] { elegirTitulo(0, 1, 0); }, 1, {f->PanelFP},
       {f->PanelSel, f->PanelCarSel, f->PanelSelTit, f->ListPreFam, f->PanelFpTit, f->BotRetrocederFP}},
      {"otros_titulos", [this, f] { elegirTitulo(0, 1, 0); QTest::mouseClick(f->MenuFpTit6, Qt::LeftButton); }, 0,
       {f->ListPreFam, f->ListTitFP, f->BotRetrocederFP}, {f->PanelCarSel, f->PanelFpTit, f->listSelFP}, QString(),
       txt[578]},
      {"reja_a_provincias", reja, 1, {f->ListSelLugFP}, {f->BotImprimir, f->PanelEstrellas}, QString()},
      {"subcomarca_al_mapa", subcomarca, 2, {f->PanelEstrellas},
       {f->listBarcelona, f->BotCerrar, f->mapac, f->ListSelLugFP, f->PanelMapa, f->BotImprimir}, QString(),
       QString()},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.vista);
    p.llegar();
    for (int i = 0; i < p.pasos; ++i) QTest::mouseClick(f->BotRetrocederFP, Qt::LeftButton);
    for (QWidget* w : p.visibles) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : p.ocultos) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    if (p.carSel != QStringLiteral("-")) {
      EXPECT_EQ(f->PanelCarSel->caption(), p.carSel);
    }
    if (p.selTit != QStringLiteral("-")) {
      EXPECT_EQ(f->PanelSelTit->caption(), p.selTit);
    }
    // Unwind to the start menu.
    for (int i = 0; i < 5 && f->BotRetrocederFP->isVisible(); ++i) QTest::mouseClick(f->BotRetrocederFP, Qt::LeftButton);
    EXPECT_TRUE(f->PanelFP->isVisible());
  }
}

// The maps' name label, shown empty over no area, goes with every back step: left over
// the start menu or the title menu it would cover the button under it and take its clicks.
TEST_F(SuperiorLugares, LaEtiquetaDelMapaSeVaConCadaPasoAtras) {
  crearConLugares();
  TForm8* f = Form8;
  struct Caso {
    const char* vista;
    std::function<platform::PictureBox*()> llegar;
    TipoMapa tipo;
    QWidget* debajo;  // what the label covers after the step (nullptr: not checked)
  };
  const Caso casos[] = {
      {"region map to the start menu",
       [f] {
         QTest::mouseClick(f->MenuFP2, Qt::LeftButton);
         return f->mapa;
       },
       TipoMapa::Regiones, f->MenuFP3},
      {"district map to the region map",
       [this, f] {
         QTest::mouseClick(f->MenuFP2, Qt::LeftButton);
         clicMapa(f->mapa, TipoMapa::Regiones, 9);
         return f->mapac;
       },
       TipoMapa::Comarcas, nullptr},
      {"zone map to the region map",
       [this, f] {
         QTest::mouseClick(f->MenuFP2, Qt::LeftButton);
         clicMapa(f->mapa, TipoMapa::Regiones, 13);
         return f->mapam;
       },
       TipoMapa::Zonas, nullptr},
      {"a title's places to the title menu",
       [this, f] {
         elegirTitulo(0, 1, 0);
         QTest::mouseClick(f->MenuFpTit1, Qt::LeftButton);
         return f->mapa;
       },
       TipoMapa::Regiones, f->MenuFpTit4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vista);
    platform::PictureBox* mapa = c.llegar();
    // A point of the map (over no area where the mask has one: the label shows empty)
    // whose label lands on the button the step shows there.
    QPoint p;
    for (int area : {0, -2})
      for (int x = 1; x <= 281 && p.isNull(); ++x)
        for (int y = 1; y <= 220 && p.isNull(); ++y) {
          if (area == 0 ? AreaBajoPuntero(c.tipo, x, y) != 0 : AreaBajoPuntero(c.tipo, x, y) < 0) continue;
          const QPoint centro = QRect(x, y + 220, AnchoEtiquetaMapa(c.tipo), f->PanelMapa->height()).center();
          if (!c.debajo || QRect(c.debajo->mapTo(f->cliente(), QPoint()), c.debajo->size()).contains(centro)) p = {x, y};
        }
    ASSERT_FALSE(p.isNull());
    QMouseEvent mueve(QEvent::MouseMove, p, mapa->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mapa, &mueve);
    ASSERT_TRUE(f->PanelMapa->isVisible());
    const QPoint sitio = f->PanelMapa->geometry().center();

    QTest::mouseClick(f->BotRetrocederFP, Qt::LeftButton);
    EXPECT_FALSE(f->PanelMapa->isVisible());
    QWidget* bajo = f->cliente()->childAt(sitio);
    EXPECT_NE(bajo, f->PanelMapa);
    if (c.debajo) {
      EXPECT_TRUE(bajo == c.debajo || c.debajo->isAncestorOf(bajo)) << (bajo ? bajo->objectName().toStdString() : "");
    }
    for (int i = 0; i < 5 && f->BotRetrocederFP->isVisible(); ++i) QTest::mouseClick(f->BotRetrocederFP, Qt::LeftButton);
  }
}

// A back step from a district's or a zone's grid lists its localities again without a
// print button: the grid it would print is gone. Choosing a locality brings both back.
TEST_F(SuperiorLugares, TrasElPasoAtrasNoSeImprimeLoQueYaNoSeVe) {
  crearConLugares();
  TForm8* f = Form8;
  struct Caso {
    const char* que;
    int region;
    platform::PictureBox* mapa;
    TipoMapa tipo;
  };
  for (const Caso& c : {Caso{"district", 9, f->mapac, TipoMapa::Comarcas}, Caso{"zone", 13, f->mapam, TipoMapa::Zonas}}) {
    SCOPED_TRACE(c.que);
    QTest::mouseClick(f->MenuFP2, Qt::LeftButton);
    clicMapa(f->mapa, TipoMapa::Regiones, c.region);
    clicMapa(c.mapa, c.tipo, 1);
    ClicFila(f->ListSelLugFP, 0);
    ASSERT_GT(f->reja->rowCount(), 1);
    ASSERT_TRUE(f->BotImprimir->isVisible());

    QTest::mouseClick(f->BotRetrocederFP, Qt::LeftButton);
    EXPECT_TRUE(f->ListSelLugFP->isVisible());
    EXPECT_GT(f->ListSelLugFP->count(), 0);
    EXPECT_EQ(columna(f->reja), QStringList({QString()}));
    EXPECT_FALSE(f->BotImprimir->isVisible());

    ClicFila(f->ListSelLugFP, 0);
    EXPECT_GT(f->reja->rowCount(), 1);
    EXPECT_TRUE(f->BotImprimir->isVisible());
    for (int i = 0; i < 5 && f->BotRetrocederFP->isVisible(); ++i) QTest::mouseClick(f->BotRetrocederFP, Qt::LeftButton);
  }
}

// The dossier comes under its own heading in the page list, not the heading of the page
// shown before; on paper (a PDF file) its Galician title, longer than the print buffer's
// line, heads it whole inside the frame and clear of the course.
TEST_F(SuperiorLugares, DossierBajoSuCabeceraConElTituloEnteroEnPdf) {
  crearConLugares();
  elegirTitulo(0, 1, 0);
  ASSERT_EQ(TituloGSActual, 2);
  QTest::mouseClick(Form8->MenuFpTit4, Qt::LeftButton);
  ASSERT_EQ(Form8->PanelSelTit->caption(), txt[717]);
  const QString nombre = QString::fromUtf8("Deseño e Edición de Publicacións Impresas e Multimedia");
  (*TitulosFP)[2] = nombre;
  txt[47] = QStringLiteral("FP de Grao Superior");
  const QString titulo = nombre + QStringLiteral(" (FP de Grao Superior)");

  platform::RecordingTarget papel;
  FijarDestinoImpresion(&papel);
  QTest::mouseClick(Form8->MenuFpTit5, Qt::LeftButton);
  FijarDestinoImpresion(nullptr);
  ASSERT_EQ(papel.documentos(), 1);
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[321]);
  EXPECT_TRUE(Form8->listSelFP->isVisible());
  EXPECT_NE((*BufferImpresion)[0].str(), titulo);  // line 0 keeps 65 bytes of it

  const auto texto = TextoImpresoEnPdf([] { QTest::mouseClick(Form8->MenuFpTit5, Qt::LeftButton); }, nullptr,
                                       {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("1")});
  if (!texto) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  // The words of the page's top, in reading order; the header band's are those above its
  // foot, 0.3 inches below the course's top (the PDF's page adds its margin to both).
  struct Palabra {
    QString texto;
    QRectF caja;
  };
  QList<Palabra> banda;
  const QRegularExpression re(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (auto m = re.globalMatch(*texto); m.hasNext();) {
    const auto w = m.next();
    const QRectF caja(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                      QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
    if (caja.top() < 72) banda.append({w.captured(5), caja});
  }
  std::stable_sort(banda.begin(), banda.end(), [](const Palabra& a, const Palabra& b) {
    return qRound(a.caja.top()) != qRound(b.caja.top()) ? a.caja.top() < b.caja.top() : a.caja.left() < b.caja.left();
  });
  const auto curso = std::find_if(banda.begin(), banda.end(), [](const Palabra& w) { return w.texto == "2021/22"; });
  ASSERT_NE(curso, banda.end());
  const double pie = curso->caja.top() + 0.3 * 72, derecha = curso->caja.right() + 0.05 * 72;
  QStringList resto;
  for (const Palabra& w : banda) {
    if (&w == &*curso || w.caja.bottom() > pie + 2) continue;
    resto << w.texto;  // as pdftotext writes it, HTML-escaped
    EXPECT_FALSE(w.caja.intersects(curso->caja)) << w.texto.toStdString() << " over the course";
    EXPECT_LE(w.caja.right(), derecha + 1) << w.texto.toStdString() << " past the frame";
  }
  EXPECT_TRUE(resto.join(' ').contains(titulo.toHtmlEscaped())) << resto.join(' ').toStdString();
}

TEST_F(SuperiorLugares, MarcasDeLasRegionesYLugaresDelTitulo) {
  crearConLugares();
  elegirTitulo(0, 1, 0);  // title 2
  ASSERT_EQ(TituloGSActual, 2);
  QTest::mouseClick(Form8->MenuFpTit1, Qt::LeftButton);
  EXPECT_FALSE(Form8->PanelEstrellas->isHidden());
  EXPECT_TRUE(Form8->PanelFpTit->isHidden());
  QVector<int> marcadas;
  for (int r = 1; r <= kRegiones; ++r)
    if (RegionesMarcadas[r].marcada) marcadas << r;
  EXPECT_EQ(marcadas, QVector<int>({1, 2, 7, 9, 13}));
  // The marks grow round each region's point, and the clean map comes back.
  const QImage limpio = Form8->mapa->picture();
  TimerClock::instancia().avanzar(3 * 200);
  EXPECT_NE(Form8->mapa->picture().pixel(PuntosRegionX[2], PuntosRegionY[2]), limpio.pixel(PuntosRegionX[2], PuntosRegionY[2]));
  EXPECT_EQ(Form8->mapa->picture().pixel(PuntosRegionX[3], PuntosRegionY[3]), limpio.pixel(PuntosRegionX[3], PuntosRegionY[3]));

  // A region: its provinces' places of the title; a region without any: txt292.
  clicMapa(Form8->mapa, TipoMapa::Regiones, 2);
  EXPECT_EQ(columna(Form8->reja), QStringList({"- Huesca", cab(1, 1).mid(1), cab(1, 3).mid(1), ""}));
  EXPECT_EQ(Form8->PanelSelTit->caption(), txt[323]);
  clicMapa(Form8->mapa, TipoMapa::Regiones, 3);
  EXPECT_EQ(columna(Form8->reja), QStringList({txt[292]}));
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  EXPECT_FALSE(Form8->TimerEstrellas->Enabled());
  EXPECT_EQ(Form8->mapa->picture(), *ImagenMapa);
}

TEST_F(SuperiorLugares, ListaDeLugaresImpresaYEnPdf) {
  crearConLugares();
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  QTest::mouseClick(Form8->MenuFP2, Qt::LeftButton);
  clicMapa(Form8->mapa, TipoMapa::Regiones, 2);
  ClicFila(Form8->ListSelLugFP, 0);
  falsos.confirmarImpresion = false;
  QTest::mouseClick(Form8->BotImprimir, Qt::LeftButton);
  EXPECT_EQ(destino.documentos(), 0);
  EXPECT_EQ((*BufferImpresion)[0].str(), txt[289] + ": Huesca");
  EXPECT_EQ(LineasImpresion, 10);
  const QString& pir = LugaresFixture()[0][0].linea;
  EXPECT_EQ(TrimRightPas((*BufferImpresion)[1]), "-" + pir.mid(1, 43) + TrimRightPas(pir.mid(45, 9)));
  EXPECT_EQ(NumLineasNegrita, 3);
  EXPECT_EQ(LineasNegrita[3], 7);
  falsos.confirmarImpresion = true;
  QTest::mouseClick(Form8->BotImprimir, Qt::LeftButton);
  EXPECT_EQ(destino.documentos(), 1);
  FijarDestinoImpresion(nullptr);

  // A district's list is titled with the district's name; printed into a PDF.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  clicMapa(Form8->mapa, TipoMapa::Regiones, 9);
  clicMapa(Form8->mapac, TipoMapa::Comarcas, 1);
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("lugares.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    QTest::mouseClick(Form8->BotImprimir, Qt::LeftButton);
    FijarDestinoImpresion(nullptr);
  }
  EXPECT_EQ((*BufferImpresion)[0].str(), txt[289] + ": Comarca 01");
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  for (const QString& t : {QStringLiteral("Comarca 01"), QStringLiteral("Institut Terrassa"),
                           QStringLiteral("Institut Sabadell"), QString::fromUtf8("Ganadería"), QStringLiteral("2021/22")})
    EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

// A title taught in every row of two sections: the dossier of the chosen regions stops
// at the buffer's last line, whatever its length.
TEST_F(SuperiorLugares, DossierQueNoCabeSeCortaEnElFinalDelBuffer) {
  crearConLugares();
  auto llenar = [](tipoarray& lineas, int& n, TlugaresDatos& gs, char letra) {
    for (int r = n + 1; r <= kMaxFilasLugares; ++r) {
      lineas[r] = LugarGS(letra, "Huesca", qPrintable(QStringLiteral("Centro %1").arg(r)));
      gs[r][0] = 1;
      gs[r][1] = 2;
    }
    n = kMaxFilasLugares;
  };
  llenar(*LineasLu1, NumLugares1, LugaresGS1, '6');
  llenar(*LineasLu4, NumLugares4, LugaresGS4, '5');
  CargarCodigosFP();
  const int cabeceras = ConstruirDossierGS(2, {2, 9});
  EXPECT_EQ(LineasImpresion, kMaxLineasImpresion);
  EXPECT_EQ(cabeceras, 2);
  EXPECT_EQ(NumLineasNegrita, 6);
  EXPECT_EQ(ModoImpresion, 0);
}
