// The basic-level window over a small folder: its components and creation, the road by
// title (groups, families, titles with their preview, the blinking caption, the three
// pages), the places of a title in a clicked region, the place mode from a region to the
// places of a province, the back steps of both roads and the close request, the printout
// on the recording target and once as PDF, and damaged places files.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "data/enlace_impresion.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/datos_prueba.h"
#include "support/herramientas.h"
#include "support/listas_fp.h"
#include "support/nombre_caso.h"
#include "support/raton.h"
#include "support/ventanas.h"
#include "vocational/inipro.h"

using platform::TimerClock;

namespace {

// The pointer moves over a control (a mouse move event, whatever the cursor did before).
void mover(QWidget* w, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

QByteArray lineas(const QStringList& l) { return l.join(QStringLiteral("\r\n")).toLatin1() + "\r\n"; }

// The basic titles: family 1 with two titles, family 2 without, family 3 (the last) with
// two.
const QStringList kFpba = {QStringLiteral("-Familia Uno"),  QStringLiteral("Título Uno A"),
                           QStringLiteral("Título Uno B"),  QStringLiteral("-Familia Dos"),
                           QStringLiteral("-Familia Tres"), QStringLiteral("Título Tres A"),
                           QStringLiteral("Título Tres B")};

QByteArray asignaba() {
  QStringList b;
  for (int i = 1; i <= kFpba.size(); ++i) {
    const QString t = kFpba.at(i - 1);
    b << QStringLiteral("#%1").arg(i);
    for (int k = 1; k <= 25; ++k) {
      if (t.startsWith(QLatin1Char('-'))) b << QString();
      else if (k == 1) b << t;
      else if (k <= 5) b << QStringLiteral("Puesto %1 %2").arg(i).arg(k);
      else if (k == 6) b << QStringLiteral(" Módulos (2000 h)");
      else if (k <= 8) b << QStringLiteral("-Módulo %1 %2").arg(i).arg(k);
      else b << QString();
    }
  }
  return lineas(b);
}

class VentanaBasica : public PruebaDeVentanas {
 protected:
  void TearDown() override {
    FijarDestinoImpresion(nullptr);
    PruebaDeVentanas::TearDown();
  }

  // The windows created as start-up does it, over places in Aragón (Huesca, Teruel,
  // Zaragoza), Catalonia (Barcelona and a province whose places lu4 lists as Barcelona's),
  // Madrid and Andalucía, and nine groups: families 3 and 1, family 2 alone, the place
  // mode, a group with a damaged number.
  void crear(const QByteArray& lugaresBasica = "1;2\r\n2;2;3\r\n0\r\n1;6\r\n1;3\r\n1;6\r\n0\r\n"
                                               "1;2\r\n0\r\n"
                                               "1;2\r\n"
                                               "1;2\r\n1;6\r\n") {
    QFile f(datos.ruta("comunida"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray regiones;
    for (int i = 0; i < 19; ++i) regiones += f.readLine();
    f.close();
    datos.escribir("comunida", regiones + L1("02Huesca\r\n02Teruel\r\n02Zaragoza\r\n09Barcelona\r\n09Girona\r\n"));
    datos.escribir("lu1", LugarFP('6', "Huesca", "IES Pirámide") + LugarFP('6', "Huesca", "IES Sierra de Guara") +
                              LugarFP('6', "Jaca", "IES Domingo Miral") + LugarFP('6', "Monzón", "IES Mor de Fuentes") +
                              LugarFP('6', "Huesca", "IES Ramón y Cajal") + LugarFP('I', "Teruel", "IES Vega del Turia") +
                              LugarFP('J', "Zaragoza", "IES Goya"));
    datos.escribir("lu2", LugarFP('8', "Getafe", "IES Laguna", 'b') + LugarFP('D', "Badajoz", "IES Zurbarán", 'z'));
    datos.escribir("lu3", LugarFP('7', "Sevilla", "IES Murillo"));
    datos.escribir("lu4", LugarFP('5', "Barcelona", "Institut Barna") + LugarFP('A', "Terrassa", "Institut T"));
    // lu1 (7 rows), lu2 (2), lu3 (1), lu4 (2).
    datos.escribir("datlugbasphp", lugaresBasica);
    datos.escribir("cas/fpba", lineas(kFpba));
    datos.escribir("cas/asignaba", asignaba());
    QFile fam(datos.ruta("cas/familias"));
    ASSERT_TRUE(fam.open(QIODevice::ReadOnly));
    QByteArray familias;
    for (int i = 0; i < 39; ++i) familias += fam.readLine();
    fam.close();
    datos.escribir("cas/familias", familias + L1("030100Grupo A\r\n020000Grupo B\r\n000000Buscar por lugar\r\n"
                                                 "0X0100Grupo raro\r\n010000G5\r\n010000G6\r\n010000G7\r\n"
                                                 "010000G8\r\n010000G9\r\n"));
    QStringList informa;
    for (int i = 1; i < kFijasInforma; ++i) informa << QStringLiteral("xx relleno");
    informa << QStringLiteral("00 Formación Profesional Básica") << QStringLiteral(" 8  Acceso a la FP Básica")
            << QStringLiteral(" 8-Tener 15 años") << QStringLiteral(" 9  Cómo es") << QStringLiteral(" 9-Dos cursos")
            << QStringLiteral("10  Título Profesional Básico") << QStringLiteral("10-Da acceso al Grado Medio");
    datos.escribir("cas/informa_l", lineas(informa));
    IniciarEnlace(datos.programa());
    NombreCentro = QStringLiteral("IES Prueba (Teruel)");
    ASSERT_TRUE(CrearVentanas());
    ASSERT_TRUE(FIniPro);
    f_ = FIniPro;
  }

  // Opened as door 6 does it.
  void abrir() {
    ModoPorTitulo = 1;
    ModoPorLugar = 0;
    f_->ListSelFp->show();
    f_->BotLug->show();
    f_->BotRetrocederFP->show();
    platform::App::instancia().mostrar(f_);
  }
  // Group 1, its family row `familia` (0 or 1), then title row `titulo`.
  void hastaTitulo(int familia, int titulo) {
    ClicFila(f_->ListSelFp, 0);
    ClicFila(f_->ListPreFam, familia);
    ClicFila(f_->ListTitFP, titulo);
  }
  // The region map of the small folder gives region (x + y) % 20 at (x, y).
  void region(int r) {
    mover(f_->mapa, QPoint(r, 20));
    QTest::mouseClick(f_->mapa, Qt::LeftButton, {}, QPoint(r, 20));
  }

  TFIniPro* f_ = nullptr;
};

// The region line of a printout: 30 characters of the region's name, in capitals.
const QString kLineaAragon = QStringLiteral("***  ") + QString::fromUtf8("ARAGÓN").leftJustified(30) + QStringLiteral("  ***");

}  // namespace

TEST_F(VentanaBasica, ComponentesYCreacion) {
  crear();
  const struct {
    const char* nombre;
    QRect r;
  } sitios[] = {
      {"degradeMapa2", {0, 0, 1024, 768}},      {"TilArr", {0, 0, 1024, 50}},
      {"TilIzq", {0, 0, 23, 768}},              {"TilDer", {1001, 0, 23, 768}},
      {"LabelFPIp1", {32, 64, 518, 35}},        {"PanelSelTit0", {111, 108, 319, 28}},
      {"ListSelFp", {111, 136, 321, 281}},      {"BotLug", {111, 432, 209, 35}},
      {"BotRetrocederFP", {335, 432, 90, 35}},  {"mapa", {130, 158, 303, 223}},
      {"ListSelLugFP", {152, 162, 245, 217}},   {"PanelCarSel", {480, 92, 441, 44}},
      {"PanelSelTit", {480, 136, 442, 29}},     {"PanelSel", {480, 162, 439, 345}},
      {"ListPreFam", {1, 1, 440, 95}},          {"ListTitFP", {1, 136, 439, 90}},
      {"ListFPExpli", {16, 228, 405, 100}},     {"Listsel", {1, 1, 440, 327}},
      {"reja", {1, 0, 440, 327}},               {"BotRequisitos", {436, 524, 145, 35}},
      {"BotAsig", {593, 524, 105, 35}},         {"BotTra", {713, 524, 129, 35}},
      {"BotImprimir", {865, 524, 89, 35}},
  };
  for (const auto& s : sitios) {
    auto* w = f_->findChild<QWidget*>(QString::fromLatin1(s.nombre));
    ASSERT_TRUE(w) << s.nombre;
    EXPECT_EQ(w->geometry(), s.r) << s.nombre;
  }
  for (const char* t : {"TimerParpadeo", "TimerEstrellas", "TimerSlide"})
    EXPECT_TRUE(f_->findChild<platform::Timer*>(QString::fromLatin1(t))) << t;
  EXPECT_EQ(f_->TimerSlide->Interval(), 30);
  EXPECT_EQ(f_->reja->colWidth(0), 320);
  EXPECT_EQ(f_->ListSelFp->itemHeight(), 27);

  EXPECT_EQ(f_->windowTitle(), txt[338] + "  IES Prueba (Teruel)");
  EXPECT_EQ(f_->LabelAno->caption(), txt[175] + "  2021/22");
  EXPECT_EQ(f_->LabelFPIp1->caption(), QString::fromUtf8("Formación Profesional Básica"));
  EXPECT_EQ(f_->BotLug->caption(), txt[584]);
  EXPECT_EQ(f_->BotTra->caption(), txt[278]);
  EXPECT_EQ(f_->PanelSelTit0->caption(), txt[577]);
  const QStringList grupos = ElementosDe(f_->ListSelFp);
  ASSERT_EQ(grupos.size(), 9);
  EXPECT_EQ(grupos.at(0), "Grupo A");
  EXPECT_EQ(grupos.at(2), "Buscar por lugar");
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(f_->ListSelFp->itemText(i).isEmpty());
  // The lu2 copy of this window loses the zone marks of column 45.
  EXPECT_EQ((*LineasLu2Basica)[1].str().at(44), QLatin1Char(' '));
  EXPECT_EQ((*LineasLu2Basica)[2].str().at(44), QLatin1Char('z'));

  abrir();
  for (QWidget* w : std::initializer_list<QWidget*>{f_->ListSelFp, f_->BotLug, f_->BotRetrocederFP, f_->PanelSelTit0})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  // The page panel waits for something to hold.
  for (QWidget* w : std::initializer_list<QWidget*>{f_->mapa, f_->reja, f_->Listsel, f_->BotImprimir, f_->PanelCarSel,
                                                    f_->PanelSel})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("\n").toStdString();
  // A caption too wide for its button goes onto two lines at the button's own size.
  for (platform::GradientButton* b : {f_->BotRequisitos, f_->BotAsig, f_->BotTra, f_->BotImprimir, f_->BotLug}) {
    SCOPED_TRACE(b->objectName().toStdString());
    const QFontMetrics m(b->normal.fuente.value_or(b->font()));
    EXPECT_GE(b->normal.fuente.value_or(b->font()).pointSize(), 8);
    const QRect caja = m.boundingRect(QRect(0, 0, b->width() - 8, 1000),
                                      b->partirTexto ? Qt::TextWordWrap : Qt::TextSingleLine, b->caption());
    EXPECT_LE(caja.width(), b->width() - 8);
    EXPECT_LE(caja.height(), b->height());
  }
}

// Groups, families and titles, the preview under the pointer, the blinking caption and the
// three pages.
TEST_F(VentanaBasica, PorTituloHastaLasPaginas) {
  crear();
  abrir();
  // The pointer highlights the group under it until a group is clicked.
  mover(f_->ListSelFp->viewport(), QPoint(40, 27 + 5));
  EXPECT_EQ(f_->ListSelFp->itemIndex(), 1);
  ClicFila(f_->ListSelFp, 0);
  EXPECT_EQ(f_->PanelSelTit->caption(), txt[578]);
  EXPECT_EQ(ElementosDe(f_->ListPreFam), (QStringList{"Familia Tres", "Familia Uno"}));
  mover(f_->ListSelFp->viewport(), QPoint(40, 2 * 27 + 5));
  EXPECT_EQ(f_->ListSelFp->itemIndex(), 0);

  // The last family of the file lists every title after its header.
  ClicFila(f_->ListPreFam, 0);
  EXPECT_EQ(ElementosDe(f_->ListTitFP), (QStringList{"Título Tres A", "Título Tres B"}));
  EXPECT_EQ(f_->Labeltitulo->caption(), QString(26, ' ') + txt[307] + "...");
  // The hint sits above the title list, clear of its border.
  EXPECT_EQ(f_->Labeltitulo->x(), 1);
  EXPECT_LT(f_->Labeltitulo->geometry().bottom(), f_->ListTitFP->y());
  ClicFila(f_->ListPreFam, 1);
  EXPECT_EQ(ElementosDe(f_->ListTitFP), (QStringList{"Título Uno A", "Título Uno B"}));

  // The preview of the title under the pointer.
  mover(f_->ListTitFP->viewport(), QPoint(30, 22 + 3));
  const QStringList vista = ElementosDe(f_->ListFPExpli);
  EXPECT_EQ(vista, (QStringList{"    " + txt[271], "Título Uno B", "Puesto 3 2", "Puesto 3 3", "Puesto 3 4",
                                "Puesto 3 5"}));
  EXPECT_EQ(f_->ListFPExpli->pos(), QPoint(16, 236));

  ClicFila(f_->ListTitFP, 0);
  EXPECT_EQ(f_->TituloBasicaActual, 2);
  for (QWidget* w : std::initializer_list<QWidget*>{f_->mapa, f_->PanelCarSel, f_->Listsel, f_->BotRequisitos,
                                                    f_->BotAsig, f_->BotTra, f_->BotImprimir, f_->BotRetrocederFP})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  for (QWidget* w : std::initializer_list<QWidget*>{f_->ListSelFp, f_->PanelSelTit0, f_->BotLug, f_->ListPreFam,
                                                    f_->ListTitFP})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  // The title opens on its first page.
  EXPECT_EQ(f_->PanelSelTit->caption(), txt[29]);
  EXPECT_EQ(ElementosDe(f_->Listsel), (QStringList{"  Acceso a la FP Básica", "-Tener 15 años"}));
  // Nine ticks: shown on the odd ones, and shown at the end.
  EXPECT_EQ(f_->PanelCarSel->caption(), QString::fromUtf8("Título Uno A"));
  TimerClock::instancia().avanzar(200);
  EXPECT_EQ(f_->PanelCarSel->caption(), QString::fromUtf8("Título Uno A"));
  TimerClock::instancia().avanzar(200);
  EXPECT_TRUE(f_->PanelCarSel->caption().isEmpty());
  TimerClock::instancia().avanzar(7 * 200);
  EXPECT_FALSE(f_->TimerParpadeo->Enabled());
  EXPECT_EQ(f_->PanelCarSel->caption(), QString::fromUtf8("Título Uno A"));

  f_->BotRequisitos->click();
  EXPECT_EQ(f_->PanelSelTit->caption(), txt[29]);
  EXPECT_EQ(ElementosDe(f_->Listsel), (QStringList{"  Acceso a la FP Básica", "-Tener 15 años"}));
  f_->botAsigClick(f_);
  EXPECT_EQ(f_->PanelSelTit->caption(), txt[312]);
  QStringList asig = ElementosDe(f_->Listsel);
  EXPECT_EQ(asig.mid(0, 5), (QStringList{"  Cómo es", "-Dos cursos", "", " Módulos (2000 h)", "-Módulo 2 7"}));
  f_->BotTraClick(f_);
  EXPECT_EQ(f_->PanelSelTit->caption(), txt[278]);
  EXPECT_EQ(ElementosDe(f_->Listsel).mid(0, 4), (QStringList{"", "  " + txt[199], "Título Uno A", "Puesto 2 2"}));
  EXPECT_EQ(ElementosDe(f_->Listsel).mid(7), (QStringList{"", "  Título Profesional Básico", "-Da acceso al Grado Medio"}));
  // The page lines are drawn: bullets for "-" lines.
  EXPECT_FALSE(f_->Listsel->rendered().isNull());
}

// A family without titles, a group without families, a group with a damaged number.
TEST_F(VentanaBasica, GruposYFamiliasSinContenido) {
  crear();
  abrir();
  ClicFila(f_->ListSelFp, 1);
  ASSERT_EQ(ElementosDe(f_->ListPreFam), QStringList{"Familia Dos"});
  ClicFila(f_->ListPreFam, 0);
  EXPECT_EQ(f_->ListTitFP->count(), 0);
  EXPECT_EQ(f_->Labeltitulo->caption(), "Familia Dos - " + txt[292]);
  // A release under the rows opens nothing.
  ClicBajoLasFilas(f_->ListTitFP);
  EXPECT_EQ(f_->TituloBasicaActual, 0);

  // "Buscar por lugar" and "0X": the place mode.
  for (int g : {2, 3}) {
    SCOPED_TRACE(g);
    f_->BotRetrocederFP->click();
    abrir();
    GrupoElegido = 0;
    ClicFila(f_->ListSelFp, g);
    EXPECT_EQ(ModoPorLugar, 1);
    EXPECT_TRUE(f_->mapa->isVisible());
    EXPECT_EQ(f_->PanelSelTit->caption(), txt[190]);
  }
}

// The places of the title in a clicked region, the star marks, a region without places.
TEST_F(VentanaBasica, LugaresDelTituloEnLaRegion) {
  crear();
  abrir();
  hastaTitulo(1, 1);  // Título Uno B (3): Huesca twice, no other province of Aragón
  ASSERT_EQ(f_->TituloBasicaActual, 3);
  EXPECT_TRUE(f_->TimerEstrellas->Enabled());
  // Aragón is marked; Catalonia and Madrid are not.
  EXPECT_TRUE(RegionesMarcadas[2].marcada);
  EXPECT_FALSE(RegionesMarcadas[9].marcada);
  EXPECT_FALSE(RegionesMarcadas[13].marcada);
  const QImage antes = f_->mapa->picture();
  TimerClock::instancia().avanzar(2 * 200);
  EXPECT_NE(f_->mapa->picture(), antes);

  region(2);
  EXPECT_EQ(f_->PanelSelTit->caption(), txt[323]);
  EXPECT_TRUE(f_->reja->isVisible());
  EXPECT_EQ(FilasDe(f_->reja), (QStringList{"- Huesca", "Huesca           IES Sierra de Guara",
                                          "Huesca           IES Ramón y Cajal", ""}));
  EXPECT_EQ(f_->reja->cell(1, 1).trimmed(), QString::fromUtf8("Público"));

  // Título Uno A (2): none in Asturias; in Andalucía (one province) no heading.
  f_->BotRetrocederFP->click();
  ClicFila(f_->ListTitFP, 0);
  region(3);
  EXPECT_EQ(FilasDe(f_->reja), QStringList{txt[292]});
  region(1);
  EXPECT_EQ(FilasDe(f_->reja), (QStringList{"Sevilla          IES Murillo", ""}));
  // A title taught in two provinces of the region: a heading for each.
  f_->BotRetrocederFP->click();
  ClicFila(f_->ListPreFam, 0);
  ClicFila(f_->ListTitFP, 0);  // Título Tres A (6): Monzón (Huesca) and Teruel
  region(2);
  EXPECT_EQ(FilasDe(f_->reja), (QStringList{"- Huesca", "Monzón           IES Mor de Fuentes", "", "- Teruel",
                                          "Teruel           IES Vega del Turia", ""}));
  // A click outside every region keeps the grid.
  mover(f_->mapa, QPoint(20, 20));
  QTest::mouseClick(f_->mapa, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(f_->reja->rowCount(), 6);
}

// The place mode: region, provinces, localities, the places grid, and back step by step.
TEST_F(VentanaBasica, PorLugarDeLaRegionALosCentros) {
  crear();
  abrir();
  f_->BotLug->click();
  EXPECT_EQ(ModoPorLugar, 1);
  // The region's name follows the pointer, just under it, whole; none before.
  EXPECT_FALSE(f_->PanelMapa->isVisible());
  mover(f_->mapa, QPoint(2, 20));
  EXPECT_TRUE(f_->PanelMapa->isVisible());
  EXPECT_EQ(f_->PanelMapa->pos(), f_->mapa->pos() + QPoint(2, 20 + 22));
  EXPECT_GT(f_->PanelMapa->width(), QFontMetrics(f_->PanelMapa->font()).horizontalAdvance(f_->PanelMapa->caption()));
  region(2);
  EXPECT_FALSE(f_->mapa->isVisible());
  ASSERT_EQ(ElementosDe(f_->ListSelLugFP), (QStringList{"Huesca", "Teruel", "Zaragoza"}));
  ClicFila(f_->ListSelLugFP, 0);
  EXPECT_EQ(f_->PanelCarSel->caption(), "Huesca");
  // Equal names apart in the list stay apart; Jaca teaches no basic title.
  ASSERT_EQ(ElementosDe(f_->ListSelLugFP), (QStringList{"Huesca", "Monzón", "Huesca"}));
  ClicFila(f_->ListSelLugFP, 1);
  EXPECT_TRUE(f_->BotImprimir->isVisible());
  const QStringList grid = FilasDe(f_->reja);
  EXPECT_EQ(grid.at(0), "-Huesca           IES Pirámide");
  EXPECT_EQ(grid.at(1), QString::fromUtf8("Título Uno A"));
  EXPECT_TRUE(grid.contains("-Huesca           IES Ramón y Cajal"));
  EXPECT_FALSE(grid.contains("-Jaca             IES Domingo Miral"));
  // Every place of the province with titles stays in the grid.
  EXPECT_EQ(grid.size(), 13);

  // A province whose places teach nothing: one empty locality and an empty grid.
  f_->BotRetrocederFP->click();
  EXPECT_EQ(ElementosDe(f_->ListSelLugFP), (QStringList{"Huesca", "Teruel", "Zaragoza"}));
  ClicFila(f_->ListSelLugFP, 2);
  EXPECT_EQ(ElementosDe(f_->ListSelLugFP), QStringList{""});
  ClicFila(f_->ListSelLugFP, 0);
  EXPECT_EQ(FilasDe(f_->reja), QStringList{""});

  // Back to the map, then out.
  f_->BotRetrocederFP->click();
  f_->BotRetrocederFP->click();
  EXPECT_TRUE(f_->mapa->isVisible());
  EXPECT_FALSE(f_->reja->isVisible());
  f_->BotRetrocederFP->click();
  EXPECT_FALSE(f_->isVisible());
  EXPECT_TRUE(form0->isVisible());
}

// Each of Catalonia's provinces lists the places of its own letter, the city's apart from
// the rest of its province; a region of one province skips the province list.
TEST_F(VentanaBasica, ProvinciasEspeciales) {
  crear();
  abrir();
  f_->BotLug->click();
  region(9);
  ASSERT_EQ(ElementosDe(f_->ListSelLugFP), (QStringList{"Barcelona", "Girona"}));
  ClicFila(f_->ListSelLugFP, 1);
  // Barcelona's places are named by 35 characters.
  EXPECT_EQ(f_->PanelCarSel->caption(), "Girona");
  EXPECT_EQ(ElementosDe(f_->ListSelLugFP), QStringList{"Terrassa         Institut T"});
  f_->BotRetrocederFP->click();
  ClicFila(f_->ListSelLugFP, 0);
  EXPECT_EQ(ElementosDe(f_->ListSelLugFP), QStringList{"Barcelona        Institut Barna"});
  ClicFila(f_->ListSelLugFP, 0);
  EXPECT_EQ(FilasDe(f_->reja).value(0), "-Barcelona        Institut Barna");

  f_->BotRetrocederFP->click();
  f_->BotRetrocederFP->click();
  ASSERT_TRUE(f_->mapa->isVisible());
  region(3);  // Asturias: no province lines, the region is its own province
  EXPECT_EQ(NumProvincias, 1);
  EXPECT_EQ(f_->PanelCarSel->caption(), "Asturias");
  EXPECT_EQ(f_->LugaresListados, 1);
  f_->BotRetrocederFP->click();
  EXPECT_TRUE(f_->mapa->isVisible());
}

// Each back step from each state, by title and by place, and where it lands.
struct PasoAtrasBasica {
  const char* nombre;
  void (*hasta)(TFIniPro*);
  int pasos;
  bool ventanaVisible;
  QWidget* (*visible)(TFIniPro*);
  // What the step must leave hidden: nothing stale on show, no leftover control to click.
  std::vector<QWidget*> (*ocultos)(TFIniPro*) = nullptr;
};

void PrintTo(const PasoAtrasBasica& p, std::ostream* os) { *os << p.nombre; }

class AtrasBasica : public VentanaBasica, public ::testing::WithParamInterface<PasoAtrasBasica> {};

namespace {
void clicRegion(TFIniPro* f, int r) {
  mover(f->mapa, QPoint(r, 20));
  QTest::mouseClick(f->mapa, Qt::LeftButton, {}, QPoint(r, 20));
}
void aTitulo(TFIniPro* f) {
  ClicFila(f->ListSelFp, 0);
  ClicFila(f->ListPreFam, 1);
  ClicFila(f->ListTitFP, 0);
}
// Back from a title page: its map, caption and buttons go (the map would lie over the
// group list and take its clicks).
std::vector<QWidget*> sinTitulo(TFIniPro* f) {
  return {f->mapa, f->PanelMapa, f->PanelCarSel, f->Listsel, f->reja, f->BotRequisitos, f->BotAsig, f->BotTra,
          f->BotImprimir};
}
// Back on the map: no empty page panel, no region label, nothing to print.
std::vector<QWidget*> sinLugares(TFIniPro* f) {
  return {f->PanelSel, f->PanelMapa, f->ListSelLugFP, f->PanelCarSel, f->BotImprimir};
}
void aLocalidades(TFIniPro* f) {
  f->BotLug->click();
  clicRegion(f, 2);
  ClicFila(f->ListSelLugFP, 0);
}
}  // namespace

TEST_P(AtrasBasica, UnPasoCadaVez) {
  const PasoAtrasBasica& p = GetParam();
  crear();
  abrir();
  p.hasta(f_);
  for (int i = 0; i < p.pasos; ++i) f_->BotRetrocederFP->click();
  EXPECT_EQ(f_->isVisible(), p.ventanaVisible);
  EXPECT_EQ(form0->isVisible(), !p.ventanaVisible);
  if (p.visible) {
    EXPECT_TRUE(p.visible(f_)->isVisible());
  }
  if (p.ocultos) {
    for (QWidget* w : p.ocultos(f_)) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
  EXPECT_FALSE(f_->TimerEstrellas->Enabled() && p.pasos > 0);
  // Whatever window is left on show, the next opening shows the group list with its
  // heading and nothing else of the place mode or of a title.
  if (!p.ventanaVisible) {
    form0->hide();
    abrir();
    EXPECT_TRUE(f_->PanelSelTit0->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f_->mapa, f_->PanelMapa, f_->ListSelLugFP, f_->PanelSel,
                                                      f_->PanelCarSel, f_->BotImprimir, f_->BotRequisitos})
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    VentanaBasica, AtrasBasica,
    ::testing::Values(
        PasoAtrasBasica{"grupos_fuera", [](TFIniPro*) {}, 1, false, nullptr},
        PasoAtrasBasica{"familias_fuera", [](TFIniPro* f) { ClicFila(f->ListSelFp, 0); }, 1, false, nullptr},
        PasoAtrasBasica{"titulo_a_titulos", aTitulo, 1, true, [](TFIniPro* f) -> QWidget* { return f->ListTitFP; },
                  sinTitulo},
        PasoAtrasBasica{"titulo_con_region_a_titulos", [](TFIniPro* f) { aTitulo(f); clicRegion(f, 2); }, 1, true,
                  [](TFIniPro* f) -> QWidget* { return f->ListPreFam; }, sinTitulo},
        PasoAtrasBasica{"titulo_fuera", aTitulo, 2, false, nullptr},
        PasoAtrasBasica{"mapa_fuera", [](TFIniPro* f) { f->BotLug->click(); }, 1, false, nullptr},
        PasoAtrasBasica{"provincias_a_mapa", [](TFIniPro* f) { f->BotLug->click(); clicRegion(f, 2); }, 1, true,
                  [](TFIniPro* f) -> QWidget* { return f->mapa; }, sinLugares},
        PasoAtrasBasica{"localidades_a_provincias", aLocalidades, 1, true,
                  [](TFIniPro* f) -> QWidget* { return f->ListSelLugFP; }},
        PasoAtrasBasica{"centros_a_provincias",
                  [](TFIniPro* f) {
                    aLocalidades(f);
                    ClicFila(f->ListSelLugFP, 0);
                  },
                  1, true, [](TFIniPro* f) -> QWidget* { return f->ListSelLugFP; },
                  [](TFIniPro* f) { return std::vector<QWidget*>{f->BotImprimir, f->reja, f->PanelSel, f->mapa}; }},
        PasoAtrasBasica{"centros_a_mapa",
                  [](TFIniPro* f) {
                    aLocalidades(f);
                    ClicFila(f->ListSelLugFP, 0);
                  },
                  2, true, [](TFIniPro* f) -> QWidget* { return f->mapa; }, sinLugares},
        PasoAtrasBasica{"centros_fuera",
                  [](TFIniPro* f) {
                    aLocalidades(f);
                    ClicFila(f->ListSelLugFP, 0);
                  },
                  3, false, nullptr}),
    NombrePorValor());

// The close request on a title page: one back step, then the main menu, even in wizard
// mode; the next opening shows the title list beside the group list, without the title.
TEST_F(VentanaBasica, CerrarDesdeUnaPaginaDeTitulo) {
  crear();
  ModoAsistente = 1;
  abrir();
  hastaTitulo(1, 0);
  f_->close();
  EXPECT_FALSE(f_->isVisible());
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(f_->TimerParpadeo->Enabled());
  form0->hide();
  abrir();
  EXPECT_TRUE(f_->ListTitFP->isVisible());
  EXPECT_TRUE(f_->ListSelFp->isVisible());
  EXPECT_TRUE(f_->PanelSelTit0->isVisible());
  // Nothing of the title comes back over the group list.
  for (QWidget* w : sinTitulo(f_)) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(ModoPorTitulo, 1);
}

// The slide-in always ends at the designed height, even when a new slide starts halfway.
TEST_F(VentanaBasica, DeslizamientoHastaSuAltura) {
  crear();
  abrir();
  f_->DeslizarPanel(f_->PanelSel, 1);
  TimerClock::instancia().avanzar(30 * 10);
  f_->DeslizarPanel(f_->PanelSel, 1);
  TimerClock::instancia().avanzar(30 * 40);
  EXPECT_FALSE(f_->TimerSlide->Enabled());
  EXPECT_EQ(f_->PanelSel->height(), 350);
}

// The printout: refused without a region, the title dossier, the places of a province.
TEST_F(VentanaBasica, Impresion) {
  crear();
  abrir();
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  falsos.confirmarImpresion = true;
  hastaTitulo(1, 1);
  f_->BotImprimir->click();
  EXPECT_EQ(falsos.mensajes, QStringList{txt[585]});
  EXPECT_EQ(destino.documentos(), 0);
  EXPECT_EQ(f_->ModoImpresionBasica, 0);

  region(2);
  // Printed while the caption blinks: the title's own name heads it.
  TimerClock::instancia().avanzar(200);
  f_->BotImprimir->click();
  ASSERT_EQ(destino.documentos(), 1);
  EXPECT_EQ((*BufferImpresion)[0].str(), QString::fromUtf8("Título Uno B (") + txt[263] + ")");
  EXPECT_EQ((*BufferImpresion)[1].str(), "** " + txt[29] + " **");
  const QStringList impresas = [] {
    QStringList l;
    for (int i = 1; i <= LineasImpresion; ++i) l << QuitarBlancosFinales((*BufferImpresion)[i]);
    return l;
  }();
  const int region = static_cast<int>(impresas.indexOf(kLineaAragon));
  ASSERT_GT(region, 0) << impresas.join("|").toStdString();
  EXPECT_EQ(impresas.at(region - 1), txt[323]);
  EXPECT_EQ(impresas.at(region + 2), QString::fromUtf8("Huesca           IES Sierra de Guara").leftJustified(44) + QString::fromUtf8("  Público"));
  EXPECT_TRUE(impresas.contains("** " + txt[199] + " **"));
  EXPECT_TRUE(impresas.contains(QString::fromUtf8("-Módulo 3 7")));
  // The block's unused subject entries leave no run of blank lines.
  const int ultimoModulo = static_cast<int>(impresas.indexOf(QString::fromUtf8("-Módulo 3 8")));
  ASSERT_GT(ultimoModulo, 0);
  EXPECT_EQ(impresas.mid(ultimoModulo + 1, 2), (QStringList{QString(), "** " + txt[199] + " **"}));
  // The preview replaces the grid.
  EXPECT_TRUE(f_->Listsel->isVisible());
  EXPECT_FALSE(f_->reja->isVisible());
  EXPECT_EQ(f_->Listsel->count(), LineasImpresion);
  // Headings and the region line in bold.
  QStringList negritas;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut))
    if (o.fuente.bold()) negritas << o.texto.trimmed();
  for (const QString& t : {"** " + txt[29] + " **", "** " + txt[312] + " **", txt[323], kLineaAragon})
    EXPECT_TRUE(negritas.contains(t)) << t.toStdString();
  EXPECT_FALSE(negritas.contains(QString::fromUtf8("-Módulo 3 7")));
  EXPECT_EQ(f_->ModoImpresionBasica, 0);

  // The places of the province: the whole province, place column cut to 44 characters.
  f_->BotRetrocederFP->click();
  f_->BotRetrocederFP->click();
  abrir();
  aLocalidades(f_);
  ClicFila(f_->ListSelLugFP, 2);
  destino.limpiar();
  f_->BotImprimir->click();
  ASSERT_EQ(destino.documentos(), 1);
  EXPECT_EQ((*BufferImpresion)[0].str(), txt[289] + ": Huesca - " + txt[263]);
  EXPECT_EQ((*BufferImpresion)[1].str(),
            QString::fromUtf8("-Huesca           IES Pirámide").leftJustified(44) + QString::fromUtf8("Público  "));
  EXPECT_EQ(LineasImpresion, 13);
  EXPECT_EQ(NumLineasNegrita, 0);
  EXPECT_EQ(f_->reja->rowCount(), 13);
}

// The preview of a title's printout comes under its own heading, not the places'
// heading it replaces; a title longer than the print buffer's line heads the paper whole.
TEST_F(VentanaBasica, ImpresionBajoSuCabeceraConElTituloEntero) {
  crear();
  abrir();
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  hastaTitulo(1, 1);
  region(2);
  ASSERT_EQ(f_->PanelSelTit->caption(), txt[323]);
  const QString nombre = QString::fromUtf8("Arranxo e Reparación de Artigos Téxtiles e de Pel e Coiro");
  ASSERT_TRUE(platform::CabeEnBytes(nombre, 60));
  (*LineasFpba)[f_->TituloBasicaActual] = nombre;
  txt[263] = QString::fromUtf8("FP Básica");
  const QString titulo = nombre + QString::fromUtf8(" (FP Básica)");

  QTest::mouseClick(f_->BotImprimir, Qt::LeftButton);
  ASSERT_EQ(destino.documentos(), 1);
  EXPECT_TRUE(f_->Listsel->isVisible());
  EXPECT_EQ(f_->PanelSelTit->caption(), txt[321]);
  EXPECT_NE((*BufferImpresion)[0].str(), titulo);  // line 0 keeps 65 bytes of it
  // The header's texts above its foot (0.8 inches at 600 dpi), the title's lines after
  // the caption, the course and the centre's name.
  QStringList cabecera;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut, 1))
    if (o.y1 < 480 && o.texto != txt[175] && o.texto != QString::fromLatin1(kCurso) && o.texto != NombreCentro)
      cabecera << o.texto;
  EXPECT_EQ(cabecera.join(' '), titulo);
}

TEST_F(VentanaBasica, ImpresionEnPdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  crear();
  abrir();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("basica.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    falsos.confirmarImpresion = true;
    hastaTitulo(0, 0);
    region(2);
    f_->BotImprimir->click();
    FijarDestinoImpresion(nullptr);
  }
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  for (const QString& t : {QString::fromUtf8("Título Tres A"), QString::fromUtf8("IES Mor de Fuentes"),
                           QString::fromUtf8("ARAGÓN"), txt[323], QStringLiteral("2021/22")})
    EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

// Damaged places rows (not numbers, a count beyond the row, titles outside fpba or naming
// a family header) are skipped: the title has no place, nothing breaks.
TEST_F(VentanaBasica, LugaresDanados) {
  crear("x;2\r\n30;1;2\r\n1;999\r\n1;4\r\n-1\r\n1;6\r\n\r\n");
  abrir();
  hastaTitulo(0, 0);
  region(2);
  EXPECT_EQ(FilasDe(f_->reja), (QStringList{"- Teruel", "Teruel           IES Vega del Turia", ""}) );
  f_->BotRetrocederFP->click();
  f_->BotRetrocederFP->click();
  abrir();
  f_->BotLug->click();
  region(2);
  ClicFila(f_->ListSelLugFP, 0);
  EXPECT_EQ(ElementosDe(f_->ListSelLugFP), QStringList{""});  // Huesca: no valid title left
  f_->BotRetrocederFP->click();
  ClicFila(f_->ListSelLugFP, 1);
  EXPECT_EQ(ElementosDe(f_->ListSelLugFP), QStringList{"Teruel"});
}

// A missing places file: the missing-file message at creation, and no place anywhere.
TEST_F(VentanaBasica, SinFicheroDeLugares) {
  datos.borrar("datlugbasphp");
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CrearVentanas());
  EXPECT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes.value(0).startsWith("Faltan ficheros (")) << falsos.mensajes.join("|").toStdString();
  EXPECT_TRUE(falsos.mensajes.value(0).contains("datlugbasphp"));
  EXPECT_EQ(ErrorArranque, 1);
  f_ = FIniPro;
  abrir();
  ClicFila(f_->ListSelFp, 0);
  ClicFila(f_->ListPreFam, 1);
  ClicFila(f_->ListTitFP, 0);
  region(2);
  EXPECT_EQ(FilasDe(f_->reja), QStringList{txt[292]});
}
