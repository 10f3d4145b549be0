// The intermediate-level window: its components, its three ways in with the helicopter
// intro on the manual clock, the ways out, and the road through the maps to the places.

#include <gtest/gtest.h>

#include <QFile>

#include "data/enlace.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/datos_prueba.h"
#include "support/ventanas.h"
#include "questionnaires/itinerarios.h"
#include "vocational/medio.h"
#include "vocational/medio_prueba.h"

using platform::TimerClock;

TEST_F(VentanaMedio, ComponentesEnSuSitioYCreacion) {
  crear();
  const struct {
    const char* nombre;
    QRect r;
  } sitios[] = {
      {"botTit2", {250, 136, 158, 45}},      {"botLug2", {250, 240, 158, 45}},
      {"botSalir", {250, 344, 158, 45}},     {"PanelEstrellas", {72, 150, 281, 196}},
      {"mapa", {0, 0, 281, 196}},            {"mapac", {79, 143, 281, 220}},
      {"mapam", {79, 143, 281, 220}},        {"PanelMapa", {73, 249, 114, 16}},
      {"ListSelLugFP", {100, 144, 245, 217}}, {"listBarcelona", {224, 143, 180, 257}},
      {"BotCerrar", {312, 400, 59, 25}},     {"PanelSelec", {408, 96, 489, 433}},
      {"PanelCarSel", {7, 8, 474, 32}},      {"PanelSelTit", {7, 42, 474, 30}},
      {"reja", {5, 74, 476, 345}},           {"PanelImp", {377, 101, 193, 460}},
      {"ListImp", {6, 78, 177, 289}},        {"BotAceptar", {46, 418, 89, 33}},
      {"botRequisitos", {152, 424, 153, 35}}, {"BotPuesto", {152, 466, 153, 35}},
      {"botAsig", {152, 508, 153, 35}},      {"BotRetrocederFP", {152, 548, 153, 35}},
      {"BotTodoFP", {468, 548, 120, 35}},    {"BotImprimir", {724, 548, 120, 35}},
      {"BotImprimirCuesGM", {440, 568, 280, 35}}, {"LabelFPGM", {104, 614, 777, 35}},
      {"degradeMapa2", {0, 0, 1024, 768}},
  };
  for (const auto& s : sitios) {
    auto* w = Form3->findChild<QWidget*>(QString::fromLatin1(s.nombre));
    ASSERT_TRUE(w) << s.nombre;
    EXPECT_EQ(w->geometry(), s.r) << s.nombre;
  }
  for (const char* t : {"heli", "piloto", "TimerAyu", "TimerParpadeo", "TimerReduce", "TimerVuela", "TimerEstrellas",
                        "TimerSlide"})
    EXPECT_TRUE(Form3->findChild<platform::Timer*>(QString::fromLatin1(t))) << t;
  EXPECT_EQ(Form3->heli->Interval(), 16);
  EXPECT_EQ(Form3->reja->colWidth(0), 360);
  EXPECT_EQ(Form3->reja->colWidth(1), 85);

  EXPECT_EQ(Form3->botTit2->caption(), txt[190]);
  EXPECT_EQ(Form3->LabelSelCom1->caption(), txt[558] + " " + txt[559]);
  // The caption keeps the centre's name as it is; the labels trim it.
  EXPECT_EQ(Form3->windowTitle(), txt[338] + "  " + "  IES Prueba (Teruel) ");
  EXPECT_EQ(Form3->LabelFPGM->caption(), "IES Prueba (Teruel)  2021/22");
  EXPECT_EQ(ElementosDe(Form3->listBarcelona).size(), NumComarcas - 41);
  EXPECT_EQ(NumGruposFamilias, 9);
}

TEST_F(VentanaMedio, TresManerasDeEntrarYElHelicoptero) {
  crear();
  // From the main menu: the three buttons at once, no intro.
  DesdeAsistenteGM = 0;
  Form3->heli->setEnabled(false);
  abrir();
  for (auto* b : {Form3->botTit2, Form3->botLug2, Form3->botSalir}) EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(pos(Form3->botTit2), QPoint(250, 136));
  EXPECT_EQ(pos(Form3->botSalir), QPoint(250, 344));
  TimerClock::instancia().avanzar(200);
  EXPECT_EQ(pos(Form3->botTit2), QPoint(250, 136));
  Form3->botSalirClick(Form3);
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_TRUE(form0->isVisible());

  // From the wizard: the buttons fly in one after the other.
  ModoAsistente = 1;
  DesdeAsistenteGM = 1;
  Form3->heli->setEnabled(true);
  abrir();
  EXPECT_EQ(DesdeAsistenteGM, 0);
  for (auto* b : {Form3->botTit2, Form3->botLug2, Form3->botSalir}) EXPECT_FALSE(b->isVisible());
  // A step every 16 ms: the two buttons' 72 steps take about 1.2 s.
  constexpr int tic = 16;
  TimerClock::instancia().avanzar(18 * tic);
  EXPECT_EQ(pos(Form3->botTit2), QPoint(18 * 15 - 300, 150));
  TimerClock::instancia().avanzar(18 * tic);
  EXPECT_EQ(pos(Form3->botTit2), QPoint(240, 130));
  EXPECT_FALSE(Form3->botLug2->isVisible());
  TimerClock::instancia().avanzar(35 * tic);
  EXPECT_FALSE(Form3->botSalir->isVisible());
  TimerClock::instancia().avanzar(tic);
  EXPECT_EQ(pos(Form3->botLug2), QPoint(240, 250));
  EXPECT_TRUE(Form3->botSalir->isVisible());
  EXPECT_EQ(pos(Form3->botSalir), QPoint(240, 370));
  EXPECT_TRUE(Form3->heli->Enabled());
  TimerClock::instancia().avanzar(tic);
  EXPECT_FALSE(Form3->heli->Enabled());
  TimerClock::instancia().avanzar(100);
  EXPECT_EQ(pos(Form3->botTit2), QPoint(240, 130));
  // Leaving goes back to the wizard.
  Form3->botSalirClick(Form3);
  EXPECT_TRUE(Form5->isVisible());
  EXPECT_FALSE(Form3->isVisible());

  // As the questionnaire: its first page only, whatever the wizard flag says.
  ModoAsistente = 0;
  ModoCuestionarioGM = 1;
  DesdeAsistenteGM = 1;
  abrir();
  EXPECT_EQ(DesdeAsistenteGM, 1);
  EXPECT_TRUE(Form3->ListGM->isVisible());
  EXPECT_EQ(Form3->ListGM->count(), 11);
  EXPECT_EQ(Form3->ListGM->itemText(10), "Prefiero buscar centros en el mapa");
  EXPECT_TRUE(Form3->BotSalirCues->isVisible());
  EXPECT_TRUE(Form3->TimerAyu->Enabled());
  EXPECT_FALSE(Form3->botTit2->isVisible());
  Form3->BotSalirCuesClick(Form3);
  EXPECT_EQ(ModoCuestionarioGM, 0);
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_TRUE(Form2->isVisible());
}

TEST_F(VentanaMedio, DelMapaALasLocalidadesYALaReja) {
  crear();
  abrir();
  Form3->botLug2Click(Form3);
  ASSERT_TRUE(Form3->PanelEstrellas->isVisible());
  EXPECT_FALSE(Form3->botTit2->isVisible());

  // Region 2 under the pointer (the fixture mask: region (x + y) mod 20).
  Form3->mapaMouseMove({}, 1, 1);
  EXPECT_TRUE(Form3->PanelMapa->isVisible());
  EXPECT_EQ(Form3->PanelMapa->caption(), QString::fromUtf8("Aragón"));
  Form3->mapaClick(Form3->mapa);
  EXPECT_FALSE(Form3->PanelEstrellas->isVisible());
  EXPECT_EQ(ElementosDe(Form3->ListSelLugFP), QStringList({"Huesca", "Teruel", "Zaragoza"}));

  // A click on no entry does nothing; a province lists its localities, and Teruel, with
  // no intermediate-level title, none.
  ClicBajoLasFilas(Form3->ListSelLugFP);
  EXPECT_EQ(Form3->ListSelLugFP->count(), 3);
  ClicFila(Form3->ListSelLugFP, 0);
  EXPECT_EQ(ElementosDe(Form3->ListSelLugFP), QStringList({"Huesca", "Jaca"}));
  EXPECT_EQ(Form3->PanelCarSel->caption(), "Huesca");

  // A locality: the whole province in the grid, scrolled to the locality's block.
  ClicFila(Form3->ListSelLugFP, 1);
  const QString jardin = QString::fromUtf8("Técnico en Jardinería y Floristería");
  const QString cocina = QString::fromUtf8("|Técnico en Cocina y Gastronomía");
  EXPECT_EQ(FilasDe(Form3->reja),
            QStringList({QString::fromUtf8("-Huesca           IES Pirámide"), jardin, cocina, "",
                         "-Huesca           IES Sierra de Guara", cocina, "", "-Jaca             IES Domingo Miral",
                         jardin, ""}));
  EXPECT_EQ(Form3->PanelSelTit->caption(), txt[190] + " - " + txt[390]);
  EXPECT_EQ(FilaACarrera[2], 2);
  TimerClock::instancia().avanzar(2000);
  EXPECT_GE(Form3->PanelSelec->height(), 433);
  EXPECT_FALSE(Form3->TimerSlide->Enabled());

  // All levels: the locality list is built again and keeps every place.
  Form3->BotTodoFPClick(Form3->BotTodoFP);
  EXPECT_EQ(ElementosDe(Form3->ListSelLugFP), QStringList({"Huesca", "Jaca"}));
  EXPECT_EQ(Form3->BotTodoFP->caption(), txt[390]);

  // Back: provinces, map, mode choice.
  Form3->BotRetrocederFPClick(Form3);
  EXPECT_EQ(Form3->ListSelLugFP->count(), 3);
  Form3->BotRetrocederFPClick(Form3);
  EXPECT_TRUE(Form3->PanelEstrellas->isVisible());
  Form3->BotRetrocederFPClick(Form3);
  EXPECT_TRUE(Form3->botLug2->isVisible());
  EXPECT_FALSE(Form3->PanelEstrellas->isVisible());
}

TEST_F(VentanaMedio, ComarcasSubcomarcasYZonas) {
  crear();
  abrir();
  Form3->botLug2Click(Form3);
  // Region 9: the district map instead of the province list.
  Form3->mapaMouseMove({}, 1, 8);
  Form3->mapaClick(Form3->mapa);
  EXPECT_TRUE(Form3->mapac->isVisible());
  EXPECT_FALSE(Form3->ListSelLugFP->isVisible());

  // District 11 (the fixture mask: district 1 + x mod 60).
  Form3->mapacMouseMove({}, 10, 5);
  EXPECT_EQ(Form3->PanelMapa->caption(), QString::fromUtf8("Vallès Occidental"));
  Form3->mapacClick(Form3->mapac);
  EXPECT_EQ(FilasDe(Form3->reja), QStringList({"-Terrassa         Institut T", "|Técnico en Cocina y Gastronomía", ""}));
  EXPECT_EQ(Form3->PanelCarSel->caption(), QString::fromUtf8("Vallès Occidental"));

  // District 37 opens its sub-districts; the fifth is a separator.
  Form3->mapacMouseMove({}, 36, 5);
  Form3->mapacClick(Form3->mapac);
  EXPECT_TRUE(Form3->listBarcelona->isVisible());
  ClicFila(Form3->listBarcelona, 0);
  EXPECT_EQ(FilasDe(Form3->reja).value(0), "-Barcelona        Institut Eixample");
  ClicFila(Form3->listBarcelona, 4);
  EXPECT_EQ(ComarcaSeleccionada, 42);
  Form3->BotCerrarClick(Form3);
  EXPECT_FALSE(Form3->listBarcelona->isVisible());

  // Region 13: the zone map; zone 1 lists Madrid's first zone under "Madrid".
  Form3->BotRetrocederFPClick(Form3);
  Form3->mapaMouseMove({}, 1, 12);
  Form3->mapaClick(Form3->mapa);
  EXPECT_TRUE(Form3->mapam->isVisible());
  Form3->mapamMouseMove({}, 50, 4);
  EXPECT_EQ(Form3->PanelMapa->caption(), "Zona 01 norte - Zona 01 sur");
  EXPECT_EQ(Form3->PanelMapa->width(), 250);
  Form3->mapamClick(Form3->mapam);
  EXPECT_EQ(FilasDe(Form3->reja).value(0), "-Madrid           IES San Isidro");
  EXPECT_EQ(Form3->PanelCarSel->caption(), "Madrid");
}

TEST_F(VentanaMedio, SeleccionDeRegionesParaImprimir) {
  crear();
  abrir();
  Form3->botLug2Click(Form3);
  SeleccionImpresion = 1;  // as the print button leaves it when every region is too long
  Form3->PanelImp->show();
  for (int region : {2, 9, 2, 13}) {
    Form3->mapaMouseMove({}, 1, region - 1);
    Form3->mapaClick(Form3->mapa);
  }
  EXPECT_EQ(ElementosDe(Form3->ListImp), QStringList({QString::fromUtf8("Aragón"), QString::fromUtf8("Cataluña"), "Madrid"}));
  ClicFila(Form3->ListImp, 1);
  EXPECT_EQ(ElementosDe(Form3->ListImp), QStringList({QString::fromUtf8("Aragón"), "Madrid"}));
  EXPECT_EQ(RegionesImprimir[1], 2);
  EXPECT_EQ(RegionesImprimir[2], 13);
  EXPECT_EQ(RegionMarcada[9], 0);
  Form3->BotAceptarClick(Form3);
  EXPECT_EQ(NumRegionesImprimir, 2);
  EXPECT_EQ(Form3->ListImp->count(), 0);
}

TEST_F(VentanaMedio, LaOpcionDelAsistenteAbreConElVueloNoConElCuestionario) {
  crear();
  ModoAsistente = 1;
  ModoCuestionarioGM = 1;  // left set by an earlier questionnaire
  Form5->BtGMClick(Form5);
  ASSERT_TRUE(Form3->isVisible());
  EXPECT_EQ(ModoCuestionarioGM, 0);
  EXPECT_FALSE(Form3->ListGM->isVisible());
  TimerClock::instancia().avanzar(73 * 16);  // the whole flight, a step every 16 ms
  EXPECT_EQ(pos(Form3->botSalir), QPoint(240, 370));
  EXPECT_FALSE(Form3->heli->Enabled());
}

// Damaged places records (unknown titles, negative and non-numeric fields, a short file)
// list only what exists; a province without places lists nothing.
TEST_F(VentanaMedio, RegistrosDeLugaresDanadosNoRompenNada) {
  crear("3;999;-4;2\r\nx;y\r\n-2;4\r\n");
  abrir();
  Form3->botLug2Click(Form3);
  Form3->mapaMouseMove({}, 1, 1);
  Form3->mapaClick(Form3->mapa);
  ClicFila(Form3->ListSelLugFP, 0);
  EXPECT_EQ(ElementosDe(Form3->ListSelLugFP), QStringList({"Huesca"}));
  ClicFila(Form3->ListSelLugFP, 0);
  EXPECT_EQ(FilasDe(Form3->reja),
            QStringList({QString::fromUtf8("-Huesca           IES Pirámide"),
                         QString::fromUtf8("Técnico en Jardinería y Floristería"), ""}));
  // Zaragoza has no place at all.
  Form3->BotRetrocederFPClick(Form3);
  ClicFila(Form3->ListSelLugFP, 2);
  EXPECT_EQ(Form3->ListSelLugFP->count(), 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}
