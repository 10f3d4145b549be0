// The education-system diagram on a small informa_l and materias_l: the ten steps and
// their arrows, the blinking that ends with the parts shown, the information panel of the
// arrow buttons (explanations, subjects under one or two keys, a key without lines), its
// slide-in, the implantation calendar, closing the panel, the list drawing, the way back,
// and short or damaged files.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "data/enlace.h"
#include "data/enlace_lomce.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "questionnaires/formlomce.h"
#include "questionnaires/itinerarios.h"
#include "support/datos_prueba.h"
#include "support/nombre_caso.h"
#include "support/ventanas.h"

namespace {

// 53 fixed lines (the hints of the arrows, the captions), then keyed lines.
QByteArray informa(bool conCalendario = true) {
  QByteArray f;
  for (int n = 1; n <= 53; ++n) f += "00 Fija " + QByteArray::number(n) + "\r\n";
  f += "50 Paso cero\r\n";
  f += "51  Cabecera roja\r\n51-Con vi\xF1" "eta\r\n51 Texto normal\r\n";
  // Key 52 has no line.
  for (int k = 53; k <= 59; ++k) f += QByteArray::number(k) + " Paso " + QByteArray::number(k - 50) + "\r\n";
  f += " 5 Mejora uno\r\n 5 Mejora dos\r\n 8 Acceso FPB\r\n";
  if (conCalendario) {
    for (int k = 70; k <= 80; ++k)
      if (k != 75) f += QByteArray::number(k) + " C" + QByteArray::number(k) + "\r\n";
    f += "71 C71 bis\r\n";
  }
  return f;
}

QByteArray materias() {
  return " 1 Lengua\r\n 1 Matem\xE1ticas\r\n10 Com\xFAn A\r\n10 Com\xFAn B\r\n15 Opci\xF3n 4\xBA\r\n20 Com\xFAn 2\xBA\r\n";
}

class Flomce_ : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    datos.escribir(QStringLiteral("cas/informa_l"), informa());
    datos.escribir(QStringLiteral("cas/materias_l"), materias());
    crearVentanas();
    platform::App::instancia().mostrar(Form2);
    Form2->BotLOMCE->click();
    ASSERT_TRUE(Flomce->isVisible());
  }
  static QStringList lineas(const platform::ListBox* l) {
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->itemText(i);
    return s;
  }
  static bool visible(const QWidget* w) { return platform::FormBase::visibleFlag(w); }
  // Next step, and the step's blinking played to its end.
  void siguiente() {
    Flomce->BitFleDe->click();
    avanzar(6 * 500);
  }
};

TEST_F(Flomce_, CreacionTextosFijosYPasoCero) {
  EXPECT_EQ(Flomce->LabelLOMCE->caption(), QStringLiteral("Fija 42"));
  EXPECT_EQ(Flomce->LabelFle->caption(), QStringLiteral("Fija 43"));
  EXPECT_EQ(Flomce->BitImplanta->text(), QStringLiteral("Fija 41"));
  EXPECT_EQ(Flomce->LabelEva1->caption(), QStringLiteral("Fija 48"));
  EXPECT_EQ(Flomce->LabelFPB2->caption(), QStringLiteral("Fija 53"));
  EXPECT_EQ(Flomce->PistasBotones[40], QStringLiteral("Fija 40"));
  EXPECT_EQ(Flomce->Paneliti->geometry(), QRect(263, 0, 761, 768));
  EXPECT_EQ(Flomce->PanelEx->pos(), QPoint(192, 216));
  EXPECT_FALSE(Flomce->BitFleIz->isEnabled());
  EXPECT_EQ(lineas(Flomce->ListExplica),
            QStringList({QStringLiteral(" Paso cero"), QString(), QStringLiteral("       Fija 44")}));
  for (int n = 1; n <= TFlomce::kFlechas; ++n) EXPECT_FALSE(visible(Flomce->Flecha[n])) << n;
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(visible(Flomce->Shape[i])) << i;
  // The blocks are the white-to-green gradient, the same on screen as in their picture.
  for (int i : {1, 2, 14}) {
    const QImage enPantalla = Flomce->PaintBox[i]->rendered().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(enPantalla, Flomce->PaintBox[i]->picture().convertToFormat(QImage::Format_RGB32)) << i;
  }
  const QImage bloque = Flomce->PaintBox[1]->picture();
  EXPECT_EQ(bloque.pixelColor(10, 0), QColor(Qt::white));
  EXPECT_LT(bloque.pixelColor(10, 40).red(), 20);
  EXPECT_GT(bloque.pixelColor(10, 40).green(), 120);
}

// Each step: its explanation, the arrows it leaves enabled and the parts it adds.
struct Paso {
  int paso;
  const char* primeraLinea;
  std::vector<const char*> nuevas;
};
void PrintTo(const Paso& p, std::ostream* os) { *os << "paso " << p.paso; }

class PasosLomce : public Flomce_, public ::testing::WithParamInterface<Paso> {};

TEST_P(PasosLomce, ExplicacionFlechasYPartesQueQuedan) {
  const Paso& p = GetParam();
  for (int i = 0; i < p.paso; ++i) siguiente();
  ASSERT_EQ(Flomce->PasoLomce, p.paso);
  const QStringList l = lineas(Flomce->ListExplica);
  EXPECT_EQ(l.value(0), QString::fromUtf8(p.primeraLinea));
  // The continue line under every explanation but the last step's.
  EXPECT_EQ(l.last() == QStringLiteral("       Fija 44"), p.paso != 9);
  EXPECT_EQ(Flomce->BitFleIz->isEnabled(), p.paso != 0);
  EXPECT_EQ(Flomce->BitFleDe->isEnabled(), p.paso != 9);
  for (const char* n : p.nuevas) {
    auto* w = Flomce->findChild<QWidget*>(QString::fromLatin1(n));
    ASSERT_TRUE(w) << n;
    EXPECT_TRUE(visible(w)) << n;
  }
  if (p.paso < 9) {
    EXPECT_FALSE(visible(Flomce->BitGS));
    EXPECT_FALSE(visible(Flomce->LabelIti[1]));
    EXPECT_TRUE(Flomce->BitFleESO1->toolTip().isEmpty());
  } else {
    EXPECT_FALSE(Flomce->BitCie3->toolTip().isEmpty());
    EXPECT_TRUE(Flomce->BitCie3->toolTip().contains(QStringLiteral("Fija 40")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lomce, PasosLomce,
    ::testing::Values(Paso{0, " Paso cero", {}}, Paso{1, "  Cabecera roja", {"BitESO1", "BitESO2", "LabelMej1"}},
                      // Key 52 has no line: only the empty line and the continue line.
                      Paso{2, "", {"BitMej1", "BitMej2", "LabelMej2", "BitFleESO2", "BitESO1"}},
                      Paso{3, " Paso 3", {"BitBas1", "BitBas5", "LabelFPB1", "LabelFPB2", "Shape7"}},
                      Paso{4, " Paso 4", {"BitESO3"}},
                      Paso{5, " Paso 5", {"BitEva1", "BitFleESO1", "ImageMuro1", "LabelEva1"}},
                      Paso{6, " Paso 6", {"Shape1", "Shape3", "Shape5", "Shape9"}},
                      Paso{7, " Paso 7", {"Shape2", "Shape4", "Shape6"}},
                      Paso{8, " Paso 8", {"LabelEva2", "ImageMuro2", "BitFleSel", "BitFleIz", "BitEva2"}},
                      Paso{9, " Paso 9", {"BitGS", "BitCie3", "BitImplanta", "LabelIti6", "LabelBach5", "Shape8"}}),
    NombrePorValor());

TEST_F(Flomce_, ElParpadeoInvierteSeisVecesYDejaLasPartes) {
  Flomce->BitFleDe->click();
  std::vector<bool> vista;
  for (int t = 0; t < 6; ++t) {
    avanzar(500);
    vista.push_back(visible(Flomce->BitESO1));
  }
  EXPECT_EQ(vista, std::vector<bool>({true, false, true, false, true, true}));
  EXPECT_FALSE(Flomce->TimerPar->Enabled());
  // Step 5: the evaluation label blinks and ends as it began; the wall stays.
  for (int i = 0; i < 3; ++i) siguiente();
  Flomce->BitFleDe->click();
  avanzar(500);
  EXPECT_FALSE(visible(Flomce->LabelEva1));
  avanzar(5 * 500);
  EXPECT_TRUE(visible(Flomce->LabelEva1));
  EXPECT_TRUE(visible(Flomce->ImageMuro1));
  EXPECT_TRUE(visible(Flomce->BitEva1));
}

TEST_F(Flomce_, UnPasoDejadoAMitadDeParpadeoConservaSusPartes) {
  Flomce->BitFleDe->click();
  avanzar(1000);  // two inversions: hidden again
  Flomce->BitFleDe->click();
  EXPECT_TRUE(visible(Flomce->BitESO1));
  EXPECT_TRUE(visible(Flomce->BitESO2));
  Flomce->BitFleIz->click();
  avanzar(500);  // one inversion of step 1's parts, then back to step 0
  Flomce->BitFleIz->click();
  EXPECT_TRUE(visible(Flomce->BitESO1));
  EXPECT_TRUE(visible(Flomce->LabelMej1));
}

TEST_F(Flomce_, ElAvisoDeLasFlechasParpadeaUnaVezPorSesion) {
  for (int t = 1; t <= 20; ++t) {
    avanzar(300);
    EXPECT_EQ(visible(Flomce->LabelFle), t % 2 == 0) << t;
  }
  avanzar(300);
  EXPECT_FALSE(Flomce->Timerfle->Enabled());
  EXPECT_TRUE(visible(Flomce->LabelFle));
}

// The lines each kind of arrow button shows in the panel.
struct Boton {
  int n;
  std::vector<const char*> lineas;
};
void PrintTo(const Boton& b, std::ostream* os) { *os << "boton " << b.n; }

class BotonesLomce : public Flomce_, public ::testing::WithParamInterface<Boton> {};

TEST_P(BotonesLomce, LlenanElPanel) {
  for (int i = 0; i < 9; ++i) siguiente();
  Flomce->Flecha[GetParam().n]->click();
  QStringList esperadas;
  for (const char* l : GetParam().lineas) esperadas << QString::fromUtf8(l);
  EXPECT_EQ(lineas(Flomce->ListBit), esperadas);
  EXPECT_TRUE(visible(Flomce->ListBit));
  EXPECT_FALSE(visible(Flomce->grid));
}

INSTANTIATE_TEST_SUITE_P(
    Lomce, BotonesLomce,
    ::testing::Values(Boton{5, {" Mejora uno", " Mejora dos"}}, Boton{7, {" Acceso FPB"}}, Boton{8, {" Acceso FPB"}},
                      Boton{34, {}},  // an explanation key without lines
                      Boton{1, {" Fija 45", " Lengua", " Matemáticas"}},
                      Boton{4, {" Fija 45", " Opción 4º", "", " Común A", " Común B"}},
                      // Subjects with a first key without lines: the heading and the separator.
                      Boton{28, {" Fija 45", "", " Común 2º"}}),
    NombrePorValor());

TEST_F(Flomce_, ElPanelSeDespliegaHastaSuAlturaDeDiseno) {
  for (int i = 0; i < 9; ++i) siguiente();
  Flomce->BitMej1->click();
  EXPECT_FALSE(visible(Flomce->PanelEx));
  avanzar(30);
  EXPECT_TRUE(visible(Flomce->PanelEx));
  EXPECT_EQ(Flomce->PanelEx->height(), 0);
  avanzar(10 * 30);
  EXPECT_EQ(Flomce->PanelEx->height(), 100);
  // Another button mid-slide starts again from nothing and still reaches the full height.
  Flomce->BitMej2->click();
  avanzar(40 * 30);
  EXPECT_EQ(Flomce->PanelEx->height(), 260);
  EXPECT_FALSE(Flomce->TimerSlide->Enabled());
  EXPECT_TRUE(visible(Flomce->BotCerrar));
}

TEST_F(Flomce_, CalendarioEnDosColumnas) {
  const CalendarioLomce c = CalendarioImplantacion();
  EXPECT_EQ(c[0][0], QStringLiteral(" C70"));
  EXPECT_EQ(c[1][0], QStringLiteral(" C71 bis"));  // a later line overwrites
  EXPECT_EQ(c[1][3], QStringLiteral(" C74"));
  EXPECT_EQ(c[0][5], QString());  // key 75 has no line
  EXPECT_EQ(c[1][10], QStringLiteral(" C80"));
  for (int r : {1, 4, 7, 9})
    for (int col : {0, 1}) EXPECT_TRUE(c[col][r].isEmpty()) << r;

  for (int i = 0; i < 9; ++i) siguiente();
  Flomce->BitImplanta->click();
  EXPECT_TRUE(visible(Flomce->PanelEx));
  EXPECT_TRUE(visible(Flomce->grid));
  EXPECT_FALSE(visible(Flomce->ListBit));
  EXPECT_EQ(Flomce->grid->rowCount(), 11);
  EXPECT_EQ(Flomce->grid->colWidth(0), 60);
  EXPECT_EQ(Flomce->grid->cell(1, 8), QStringLiteral(" C79"));
  // Separator rows cream, the others light blue; the dates maroon.
  const QImage img = Flomce->grid->rendered();
  const QRect sep = Flomce->grid->cellRect(1, 1), fila = Flomce->grid->cellRect(1, 2);
  EXPECT_EQ(img.pixelColor(sep.right() - 3, sep.center().y()), platform::tcolor(ColorCrema));
  EXPECT_EQ(img.pixelColor(fila.right() - 3, fila.center().y()), platform::tcolor(ColorAzulClaro));
  bool granate = false;
  const QRect fecha = Flomce->grid->cellRect(0, 0);
  for (int x = fecha.left(); x < fecha.right(); ++x)
    for (int y = fecha.top(); y < fecha.bottom(); ++y) granate |= img.pixelColor(x, y) == platform::tcolor(ColorGranate);
  EXPECT_TRUE(granate);
}

TEST_F(Flomce_, CerrarElPanelMuestraElUltimoPasoSinCambiarElPaso) {
  for (int i = 0; i < 3; ++i) siguiente();
  Flomce->BitMej1->click();  // shown by step 2
  avanzar(30 * 30);
  Flomce->BotCerrar->click();
  EXPECT_FALSE(visible(Flomce->PanelEx));
  EXPECT_EQ(Flomce->PasoLomce, 3);
  EXPECT_TRUE(visible(Flomce->BitImplanta));
  EXPECT_TRUE(visible(Flomce->BitCie3));
  const QStringList l = lineas(Flomce->ListExplica);
  EXPECT_EQ(l.value(0), QStringLiteral(" Paso 9"));
  EXPECT_EQ(l.last(), QStringLiteral("       Fija 44"));
  siguiente();
  EXPECT_EQ(Flomce->PasoLomce, 4);
}

TEST_F(Flomce_, DibujoDeLaExplicacion) {
  siguiente();  // step 1: a red heading, a bullet line, a plain line
  const QImage img = Flomce->ListExplica->rendered();
  auto rojos = [&](int fila) {
    int n = 0;
    for (int x = 0; x < img.width(); ++x)
      for (int y = fila * 20 + 2; y < fila * 20 + 18; ++y) n += img.pixelColor(x, y) == QColor(Qt::red);
    return n;
  };
  EXPECT_GT(rojos(0), 0);
  EXPECT_EQ(rojos(2), 0);
  EXPECT_EQ(lineas(Flomce->ListExplica).value(1), QStringLiteral("-Con viñeta"));
}

TEST_F(Flomce_, VolverALosItinerarios) {
  Flomce->BitRetro->click();
  EXPECT_FALSE(Flomce->isVisible());
  EXPECT_TRUE(Form2->isVisible());
  Form2->BotLOMCE->click();
  siguiente();
  Flomce->close();
  EXPECT_FALSE(Flomce->isVisible());
  EXPECT_TRUE(Form2->isVisible());
  // Opening again keeps the step.
  Form2->BotLOMCE->click();
  EXPECT_EQ(Flomce->PasoLomce, 1);
}

// A short informa_l (no fixed lines, no calendar) and lines with damaged keys: empty
// texts, nothing shown from garbage, no crash.
class FlomceFicheroCorto : public PruebaDeVentanas {};

TEST_F(FlomceFicheroCorto, SinLineasFijasNiCalendario) {
  datos.escribir(QStringLiteral("cas/informa_l"), "xx roto\r\n5\r\n50 Solo\r\n");
  datos.escribir(QStringLiteral("cas/materias_l"), "");
  crearVentanas();
  platform::App::instancia().mostrar(Flomce);
  EXPECT_EQ(Flomce->PistasBotones[1], QStringLiteral("roto"));
  EXPECT_TRUE(Flomce->LabelLOMCE->caption().isEmpty());
  EXPECT_EQ(TextosDeClave(LineasInforma, NumLineasInforma, 50), QStringList{QStringLiteral(" Solo")});
  EXPECT_TRUE(TextosDeClave(LineasInforma, NumLineasInforma, 5).isEmpty());  // "5" is not the key " 5"
  for (int i = 0; i < 9; ++i) Flomce->BitFleDe->click();
  Flomce->BitESO4->click();
  avanzar(40 * 30);
  Flomce->BitImplanta->click();
  for (int r = 0; r < 11; ++r) EXPECT_TRUE(Flomce->grid->cell(1, r).isEmpty());
  Flomce->BotCerrar->click();
}

}  // namespace
