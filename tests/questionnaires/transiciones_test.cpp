// The panels of the degree-advice window and of the education-system diagram that the maze
// edition rolls in and out: for each edition, with the animated start on or off, each
// action rolls its panel only in the maze edition, a second press while the roll plays
// does not spoil it, and on the manual clock the roll ends with the panel in its final
// state and no picture left over it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "data/edicion.h"
#include "data/enlace.h"
#include "platform/app.h"
#include "platform/checklistbox.h"
#include "platform/gradientbutton.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "platform/transicion.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/formlomce.h"
#include "questionnaires/itinerarios.h"
#include "support/nombre_caso.h"
#include "support/raton.h"
#include "support/ventanas.h"

namespace {

enum class Accion { GrupoConsejo, CerrarGrupoConsejo, RevisarConsejo, FlechaLomce, CalendarioLomce, CerrarLomce };

struct CasoTransicion {
  Edicion edicion;
  bool animada;  // the animated start in use (the maze is the home window)
  Accion accion;
};

void PrintTo(const CasoTransicion& c, std::ostream* os) {
  const char* acciones[] = {"GrupoConsejo", "CerrarGrupoConsejo", "RevisarConsejo",
                            "FlechaLomce",  "CalendarioLomce",    "CerrarLomce"};
  *os << (c.edicion == Edicion::Laberinto ? "Laberinto" : "Clasica") << ' ' << (c.animada ? "Animada" : "SinAnimar")
      << ' ' << acciones[static_cast<int>(c.accion)];
}

bool visible(const QWidget* w) { return platform::FormBase::visibleFlag(w); }

class Transiciones : public PruebaDeVentanas, public ::testing::WithParamInterface<CasoTransicion> {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    // The diagram's fixed lines, two arrows' explanations and the calendar.
    QByteArray informa;
    for (int n = 1; n <= 53; ++n) informa += "00 Fija " + QByteArray::number(n) + "\r\n";
    informa += " 5 Mejora uno\r\n 6 Mejora dos\r\n 6 Mejora tres\r\n";
    for (int k = 70; k <= 80; ++k) informa += QByteArray::number(k) + " C" + QByteArray::number(k) + "\r\n";
    datos.escribir(QStringLiteral("cas/informa_l"), informa);
    EdicionPrograma = GetParam().edicion;
    crearVentanas();
    IndicadorVuelta = GetParam().animada ? 1 : 0;
  }
  bool laberinto() const { return GetParam().edicion == Edicion::Laberinto; }
  // The roll played to its end and its picture gone.
  static void acabar() {
    avanzar(platform::kDuracionTransicion + 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static int rollosVivos(const QWidget* ventana) {
    return int(ventana->findChildren<QWidget*>(QStringLiteral("transicion")).size());
  }

  // The degree-advice window on the results of the qualities test.
  void resultadosConsejo() {
    platform::App::instancia().mostrar(FormCon);
    FormCon->Menucua->click();
    FormCon->ListCua->setChecked(0, true);
    FormCon->VerResul->click();
    ASSERT_TRUE(FormCon->ListResul->isVisible());
  }
  void abrirGrupo() { DobleClicFila(FormCon->ListResul, 0); }
  // The panel that a group's list appears in.
  static QWidget* panelGrupo() {
    if (FormCon->PanelResul) return FormCon->PanelResul;
    return FormCon->ListCarreras;
  }
  void cerrarGrupo() {
    if (laberinto())
      FormCon->BotCerrar->click();
    else
      ClicFila(FormCon->ListCarreras, 0);
  }

  // The diagram at its last step, every arrow at hand.
  void diagrama() {
    platform::App::instancia().mostrar(Form2);
    Form2->BotLOMCE->click();
    ASSERT_TRUE(Flomce->isVisible());
    for (int i = 0; i < 9; ++i) {
      Flomce->BitFleDe->click();
      avanzar(6 * 500);
    }
  }
};

TEST_P(Transiciones, RuedaSoloEnLaEdicionDelLaberintoYAcabaEnSuSitio) {
  const CasoTransicion c = GetParam();
  const bool rueda = laberinto();
  switch (c.accion) {
    case Accion::GrupoConsejo: {
      resultadosConsejo();
      abrirGrupo();
      EXPECT_EQ(platform::TransicionEnCurso(panelGrupo()) != nullptr, rueda);
      // A second double click on the way, where the grid is still on show (the classic
      // edition puts the list in its place).
      if (visible(FormCon->ListResul)) DobleClicFila(FormCon->ListResul, 0);
      acabar();
      EXPECT_TRUE(visible(panelGrupo()));
      EXPECT_TRUE(visible(FormCon->ListCarreras));
      EXPECT_EQ(FormCon->ListCarreras->itemText(0), (*NombresItinerarios)[IndiceFilas[1]].str());
      // The maze edition lays the list over the grid; the classic one puts it in its place.
      EXPECT_EQ(visible(FormCon->ListResul), rueda);
      if (rueda) {
        EXPECT_TRUE(visible(FormCon->BotCerrar));
      }
      EXPECT_FALSE(visible(FormCon->VerResul));
      EXPECT_EQ(rollosVivos(FormCon), 0);
      break;
    }
    case Accion::CerrarGrupoConsejo: {
      resultadosConsejo();
      abrirGrupo();
      acabar();
      cerrarGrupo();
      EXPECT_EQ(platform::TransicionEnCurso(panelGrupo()) != nullptr, rueda);
      // Pressed again while the panel rolls away (the classic edition's list, gone at
      // once, takes no second click).
      if (laberinto() || visible(FormCon->ListCarreras)) cerrarGrupo();
      acabar();
      EXPECT_FALSE(visible(panelGrupo()));
      EXPECT_TRUE(visible(FormCon->ListResul));
      EXPECT_TRUE(visible(FormCon->revisa));
      EXPECT_EQ(rollosVivos(FormCon), 0);
      // The finish button then goes back to the menu in both editions.
      FormCon->acabarCua->click();
      EXPECT_TRUE(visible(FormCon->Menucua));
      EXPECT_FALSE(visible(FormCon->ListResul));
      break;
    }
    case Accion::RevisarConsejo: {
      resultadosConsejo();
      // From a group's list: back to the answers hides the list whatever holds it.
      abrirGrupo();
      acabar();
      FormCon->revisa->click();
      EXPECT_EQ(platform::TransicionEnCurso(FormCon->PanelListCon) != nullptr, rueda);
      FormCon->revisaClick(FormCon->revisa);
      acabar();
      EXPECT_TRUE(visible(FormCon->PanelListCon));
      EXPECT_TRUE(visible(FormCon->ListCua));
      EXPECT_TRUE(FormCon->ListCua->checked(0));
      EXPECT_TRUE(visible(FormCon->VerResul));
      for (QWidget* w : std::initializer_list<QWidget*>{FormCon->ListResul, FormCon->revisa, FormCon->PanelResCon,
                                                        FormCon->acabarCua, panelGrupo()})
        EXPECT_FALSE(visible(w)) << w->objectName().toStdString();
      EXPECT_EQ(rollosVivos(FormCon), 0);
      // The results once more: the maze edition's panel was left closed.
      FormCon->VerResul->click();
      EXPECT_TRUE(visible(FormCon->ListResul));
      EXPECT_FALSE(visible(panelGrupo()));
      break;
    }
    case Accion::FlechaLomce: {
      diagrama();
      Flomce->BitMej1->click();
      EXPECT_EQ(platform::TransicionEnCurso(Flomce->PanelEx) != nullptr, rueda);
      EXPECT_EQ(visible(Flomce->PanelEx), rueda);  // the classic slide starts at the next tick
      avanzar(300);
      Flomce->BitMej2->click();  // another arrow while the panel comes in
      const QStringList esperadas{QStringLiteral(" Mejora dos"), QStringLiteral(" Mejora tres")};
      acabar();
      EXPECT_TRUE(visible(Flomce->PanelEx));
      EXPECT_TRUE(visible(Flomce->ListBit));
      EXPECT_FALSE(visible(Flomce->grid));
      ASSERT_EQ(Flomce->ListBit->count(), esperadas.size());
      for (int i = 0; i < esperadas.size(); ++i) EXPECT_EQ(Flomce->ListBit->itemText(i), esperadas[i]);
      // The roll shows the panel at its designed height; the slide ends on the next ten.
      EXPECT_EQ(Flomce->PanelEx->height(), rueda ? 257 : 260);
      EXPECT_FALSE(Flomce->TimerSlide->Enabled());
      EXPECT_EQ(rollosVivos(Flomce), 0);
      break;
    }
    case Accion::CalendarioLomce: {
      diagrama();
      Flomce->BitImplanta->click();
      EXPECT_EQ(platform::TransicionEnCurso(Flomce->PanelEx) != nullptr, rueda);
      Flomce->BitImplanta->click();
      acabar();
      EXPECT_TRUE(visible(Flomce->PanelEx));
      EXPECT_TRUE(visible(Flomce->grid));
      EXPECT_FALSE(visible(Flomce->ListBit));
      EXPECT_EQ(Flomce->grid->rowCount(), 11);
      // The texts' column fills the grid in both editions, the panel hidden or not.
      EXPECT_GE(Flomce->grid->colWidth(1), 300);
      EXPECT_EQ(Flomce->grid->colWidth(0) + Flomce->grid->colWidth(1), Flomce->grid->viewport()->width());
      EXPECT_EQ(rollosVivos(Flomce), 0);
      break;
    }
    case Accion::CerrarLomce: {
      diagrama();
      Flomce->BitMej1->click();
      acabar();
      Flomce->BotCerrar->click();
      EXPECT_EQ(platform::TransicionEnCurso(Flomce->PanelEx) != nullptr, rueda);
      // The calendar button stays through the close in the maze edition; the classic
      // close hides it and the last step's view shows it again.
      EXPECT_TRUE(visible(Flomce->BitImplanta));
      Flomce->BotCerrar->click();
      acabar();
      EXPECT_FALSE(visible(Flomce->PanelEx));
      EXPECT_TRUE(visible(Flomce->BitImplanta));
      EXPECT_TRUE(visible(Flomce->BitCie3));
      EXPECT_EQ(rollosVivos(Flomce), 0);
      break;
    }
  }
}

std::vector<CasoTransicion> Casos() {
  std::vector<CasoTransicion> v;
  for (Edicion e : {Edicion::Clasica, Edicion::Laberinto})
    for (bool animada : {false, true})
      for (Accion a : {Accion::GrupoConsejo, Accion::CerrarGrupoConsejo, Accion::RevisarConsejo, Accion::FlechaLomce,
                       Accion::CalendarioLomce, Accion::CerrarLomce})
        v.push_back({e, animada, a});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Paneles, Transiciones, ::testing::ValuesIn(Casos()), NombrePorValor());

}  // namespace
