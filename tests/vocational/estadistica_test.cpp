// The statistics window on the small data folder: the readers of fp, familias and
// fami_estad.txt; chart 1 by title (places counted per title, bar lengths, "----"), by
// family and chart 2 (rows, bars, values), the scroll to the current row and its bounds,
// the growth of the current bar on the manual clock, the wheel, the report link, the way
// back, and the refusals of damaged files.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "data/enlace.h"
#include "data/enlace_estadistica.h"
#include "data/enlace_seleccion.h"
#include "platform/app.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "support/datos_prueba.h"
#include "shell/arranque.h"
#include "support/ventanas.h"
#include "vocational/estadistica.h"
#include "vocational/superior.h"

namespace {

const QColor kVerdeBarra(0, 128, 0), kRojoBarra(255, 0, 0), kAmarilloBarra(255, 255, 0);

// The colour along the row's middle from x on, up to the first pixel of another colour.
int largoDe(const QImage& img, int x, int y, const QColor& color) {
  int n = 0;
  while (x + n < img.width() && img.pixelColor(x + n, y) == color) ++n;
  return n;
}

class Estadistica : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    // 20 title lines with headers; three places rows list title 3 (one twice), one lists
    // a title number outside the table.
    QByteArray fp = "-Agraria\r\n";
    for (int i = 2; i <= 9; ++i) fp += "T\xE9" "cnico " + QByteArray::number(i) + "\r\n";
    fp += "-|Artes Pl\xE1sticas\r\n";
    for (int i = 11; i <= 20; ++i) fp += "T\xE9" "cnico " + QByteArray::number(i) + "\r\n";
    fp += "-!\r\nT\xE9" "cnico fuera\r\n";
    datos.escribir(QStringLiteral("cas/fp"), fp);
    crearVentanas();
    ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
    NumLugares1 = 2;
    LugaresGS1[1][0] = 2;
    LugaresGS1[1][1] = 3;
    LugaresGS1[1][2] = 250;
    LugaresGS1[2][0] = 1;
    LugaresGS1[2][1] = 3;
    NumLugares4 = 1;
    LugaresGS4[1][0] = 1;
    LugaresGS4[1][1] = 3;
    platform::App::instancia().mostrar(Form8);
  }
  static QImage grafico1() { return Estadisticas->chart1->picture(); }
  static QImage grafico2() { return Estadisticas->Chart2->picture(); }
};

TEST_F(Estadistica, LeeLosTresFicheros) {
  EXPECT_EQ(Estadisticas->NumTitulosEstad, 20);  // up to "-!"
  EXPECT_EQ(Estadisticas->LineasTitulosEstad[10], QString::fromUtf8("-Artes Plásticas"));
  EXPECT_EQ(Estadisticas->FamiliaTituloEstad[9], 1);
  EXPECT_EQ(Estadisticas->FamiliaTituloEstad[11], 2);
  EXPECT_EQ(Estadisticas->NumFamiliasEstad, 26);
  EXPECT_EQ(Estadisticas->ValoresEstad[2], QStringLiteral("12.5 14.0"));
  EXPECT_TRUE(Estadisticas->PanelEst1->isHidden());
  EXPECT_TRUE(Estadisticas->PanelEst2->isHidden());
}

// The charts' pictures are made with the window, not at the first click, and what was
// written on them to prepare their font leaves no trace: they are their ground colour.
TEST_F(Estadistica, LosGraficosSeHacenConLaVentanaEnSuColorDeFondo) {
  const QRgb fondo = platform::tcolor(ColorAzulClaro).rgb();
  for (platform::PictureBox* p : {Estadisticas->chart1, Estadisticas->Chart2}) {
    SCOPED_TRACE(p->objectName().toStdString());
    EXPECT_FALSE(p->diferida());
    const QImage img = p->picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), p->size());
    int otros = 0;
    for (int y = 0; y < img.height(); ++y) {
      const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      otros += static_cast<int>(std::count_if(fila, fila + img.width(), [&](QRgb c) { return c != fondo; }));
    }
    EXPECT_EQ(otros, 0);
  }
}

TEST_F(Estadistica, GraficoPorTitulo) {
  TituloGSActual = 12;
  Form8->ButtonEstad1Click(Form8->ButtonEstad1);
  ASSERT_TRUE(Estadisticas->isVisible());
  EXPECT_FALSE(Estadisticas->PanelEst1->isHidden());
  EXPECT_TRUE(Estadisticas->LabelInfo2->isHidden());
  EXPECT_EQ(Estadisticas->ValorFilaEstad[3], 3);
  EXPECT_EQ(Estadisticas->ValorFilaEstad[4], 0);
  EXPECT_EQ(Estadisticas->ScrollBar1->maximum(), 6);  // 20 - 14
  EXPECT_EQ(Estadisticas->ScrollBar1->value(), 4);    // 12 - 8
  EXPECT_EQ(Estadisticas->PosicionActual, 9);
  EXPECT_TRUE(Estadisticas->LabelEst2->caption().endsWith(QStringLiteral(": Técnico 12")));
  // Scrolled to the end: rows 6..20; row 6 on screen row 1 (no place: L = 12), and
  // with the first rows on screen title 3 has three places: L = round(43 / 3.4) = 13.
  Estadisticas->ScrollBar1->setValue(1);
  const QImage img = grafico1();
  const int x0 = 450;
  EXPECT_EQ(largoDe(img, x0 + 10, 3 * 30 + 10, kVerdeBarra), 13 - 10);
  EXPECT_EQ(largoDe(img, x0 + 10, 4 * 30 + 10, kVerdeBarra), 12 - 10);
  EXPECT_EQ(img.pixelColor(x0 + 13 + 30, 3 * 30 + 3), kAmarilloBarra);
}

TEST_F(Estadistica, SeleccionFueraDeLosTitulosEmpiezaEnElDosSinTocarLaDeLaVentana) {
  TituloGSActual = 150;
  Estadisticas->labelEstad1Click(nullptr);
  EXPECT_EQ(Estadisticas->FilaActualEstad, 2);
  EXPECT_EQ(TituloGSActual, 150);
  EXPECT_EQ(Estadisticas->ScrollBar1->value(), 1);
  EXPECT_EQ(Estadisticas->PosicionActual, 2);
}

TEST_F(Estadistica, GraficoPorFamiliaYDesplazamiento) {
  struct Caso {
    int familia, posicion, pantalla;
  };
  // Near the top the scroll cannot go below 1; near the end it stops at 12; a family
  // outside 1..26 is charted as family 5.
  for (const Caso& c : {Caso{3, 1, 3}, Caso{15, 7, 9}, Caso{26, 12, 15}, Caso{27, 1, 5}, Caso{0, 1, 5}}) {
    FamiliaEstadistica = c.familia;
    Estadisticas->labelEstad3Click(nullptr);
    EXPECT_EQ(Estadisticas->ScrollBar1->maximum(), 12) << c.familia;
    EXPECT_EQ(Estadisticas->ScrollBar1->value(), c.posicion) << c.familia;
    EXPECT_EQ(Estadisticas->PosicionActual, c.pantalla) << c.familia;
  }
  FamiliaEstadistica = 1;
  Estadisticas->labelEstad3Click(nullptr);
  EXPECT_EQ(Estadisticas->ValorFilaEstad[2], 125);
  EXPECT_EQ(Estadisticas->TextoPorcentajeEstad[2], QStringLiteral("12.5"));
  const QImage img = grafico1();
  const int x0 = 350;
  EXPECT_EQ(largoDe(img, x0 + 10, 2 * 30 + 10, kVerdeBarra), 125 + 11 - 10);
  EXPECT_EQ(largoDe(img, x0 + 10, 4 * 30 + 10, kVerdeBarra), 1);  // 0 %: L = 11
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(Estadistica, EstudiosContraTrabajo) {
  FamiliaEstadistica = 24;
  Estadisticas->labelEstad4Click(nullptr);
  EXPECT_FALSE(Estadisticas->PanelEst2->isHidden());
  EXPECT_TRUE(Estadisticas->PanelEst1->isHidden());
  EXPECT_FALSE(Estadisticas->LabelInfo2->isHidden());
  EXPECT_EQ(Estadisticas->ScrollBar2->maximum(), 17);
  EXPECT_EQ(Estadisticas->ScrollBar2->value(), 17);
  EXPECT_EQ(Estadisticas->PosicionActual, 8);
  Estadisticas->ScrollBar2->setValue(1);
  const QImage img = grafico2();
  const int x0 = 400, y = 50 * 2 - 20;  // family 2: 12.5 % against 14.0 %
  EXPECT_EQ(largoDe(img, x0 + 10, y - 5, kVerdeBarra), 125 + 11 - 10);
  EXPECT_EQ(largoDe(img, x0 + 10, y + 15, kRojoBarra), 140 + 11 - 10);
  EXPECT_DOUBLE_EQ(Estadisticas->TrabajoEstad[4], 0.0);
}

TEST_F(Estadistica, LaBarraActualCrece) {
  FamiliaEstadistica = 2;
  Estadisticas->labelEstad3Click(nullptr);
  const int x0 = 350, y = 2 * 30 + 10, fin = x0 + 136;
  // Each 200 ms tick grows the bar by (136 - 10) / 10 = 12 pixels; the bar is drawn
  // with a black outline.
  avanzar(200);
  EXPECT_EQ(largoDe(grafico1(), x0 + 11, y, kVerdeBarra), 12 - 2);
  avanzar(200);
  EXPECT_EQ(largoDe(grafico1(), x0 + 11, y, kVerdeBarra), 24 - 2);
  avanzar(200 * 20);
  EXPECT_FALSE(Estadisticas->Timer1->Enabled());
  EXPECT_EQ(largoDe(grafico1(), x0 + 11, y, kVerdeBarra), fin - x0 - 10 - 2);
  // Chart 2: 100 ms ticks, the red bar of the current family.
  Estadisticas->labelEstad4Click(nullptr);
  EXPECT_TRUE(Estadisticas->Timer2->Enabled());
  avanzar(100 * 40);
  EXPECT_FALSE(Estadisticas->Timer2->Enabled());
  EXPECT_EQ(Estadisticas->BarraQueCrece.valor, 140);
}

// Showing the window again shows the chart whole, not as the growing bar left it.
TEST_F(Estadistica, AlVolverSeVeElGraficoEntero) {
  FamiliaEstadistica = 2;
  Estadisticas->labelEstad3Click(nullptr);
  platform::App::instancia().mostrar(Estadisticas);
  const QImage entero = grafico1();
  avanzar(200);
  ASSERT_NE(grafico1(), entero);
  Estadisticas->ButtonRetroEsta->click();
  platform::App::instancia().mostrar(Estadisticas);
  EXPECT_EQ(grafico1(), entero);
  // The same when chart 1 is built again after chart 2 has grown its bar.
  Estadisticas->labelEstad4Click(nullptr);
  avanzar(100);
  Estadisticas->labelEstad3Click(nullptr);
  EXPECT_EQ(grafico1(), entero);
  Estadisticas->ButtonRetroEsta->click();
  platform::App::instancia().mostrar(Estadisticas);
  EXPECT_EQ(grafico1(), entero);
}

TEST_F(Estadistica, RuedaEnlaceYVuelta) {
  FamiliaEstadistica = 15;
  Estadisticas->labelEstad3Click(nullptr);
  Estadisticas->FormMouseWheel(-240);
  EXPECT_EQ(Estadisticas->ScrollBar1->value(), 9);
  Estadisticas->FormMouseWheel(100);  // less than a notch
  EXPECT_EQ(Estadisticas->ScrollBar1->value(), 9);
  Estadisticas->labelEstad4Click(nullptr);
  Estadisticas->FormMouseWheel(120);
  EXPECT_EQ(Estadisticas->ScrollBar2->value(), 9);
  EXPECT_EQ(Estadisticas->ScrollBar1->value(), 9);

  Estadisticas->LabelInfoClick(nullptr);
  ASSERT_EQ(falsos.urls.size(), 1);
  EXPECT_EQ(falsos.urls.first(), QStringLiteral("https://vexo.example/materiales/est/Resumen-infoempleo-adecco-2018.pdf"));

  platform::App::instancia().mostrar(Estadisticas);
  Estadisticas->ButtonRetroEsta->click();
  EXPECT_FALSE(Estadisticas->isVisible());
  EXPECT_TRUE(Form8->isVisible());
  EXPECT_FALSE(Estadisticas->Timer2->Enabled());
}

// Damaged fami_estad.txt: a non-number, a short file; nothing drawn from garbage.
TEST_F(Estadistica, ValoresQueNoSonNumeros) {
  for (int i = 1; i <= 26; ++i) Estadisticas->ValoresEstad[i] = QStringLiteral("1.0  2.0");
  Estadisticas->ValoresEstad[3] = QStringLiteral("abc  x");
  Estadisticas->ValoresEstad[26] = QString();
  FamiliaEstadistica = 1;
  Estadisticas->labelEstad4Click(nullptr);
  EXPECT_EQ(falsos.mensajes.count(QStringLiteral("problema decimales")), 4);
  EXPECT_DOUBLE_EQ(Estadisticas->EstudiosEstad[3], 0.0);
  EXPECT_DOUBLE_EQ(Estadisticas->TrabajoEstad[3], 0.0);
}

// Whether any pixel of a zone has the colour.
bool hayColor(const QImage& img, const QRect& zona, const QColor& color) {
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x)
      if (img.valid(x, y) && img.pixelColor(x, y) == color) return true;
  return false;
}

// A fami_estad.txt damaged by hand: family 2's studies value is not a number, family 3's
// is beyond 100 %, family 4's jobs value is not a number.
class EstadisticaDanada : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    QByteArray valores = "10.0 20.0\r\nabc  14.0\r\n150.0 5.0\r\n10.0 abc\r\n";
    for (int i = 5; i <= 26; ++i) valores += "5.0  6.0\r\n";
    datos.escribir(QStringLiteral("fami_estad.txt"), valores);
    crearVentanas();
    platform::App::instancia().mostrar(Form8);
  }
  static QImage grafico1() { return Estadisticas->chart1->picture(); }
  static QImage grafico2() { return Estadisticas->Chart2->picture(); }
};

// A value that is not a percentage is drawn neither as a bar nor as a figure, in both
// family charts, and the current family's bar does not grow from it.
TEST_F(EstadisticaDanada, UnValorQueNoEsPorcentajeNoSeDibuja) {
  FamiliaEstadistica = 3;
  Estadisticas->labelEstad3Click(nullptr);
  avanzar(200 * 30);
  EXPECT_FALSE(Estadisticas->Timer1->Enabled());
  QImage img = grafico1();
  const int x0 = 350;
  auto fila1 = [&](int k) { return QRect(x0 + 1, 30 * k, 785 - x0 - 1, 20); };
  EXPECT_TRUE(hayColor(img, fila1(1), kVerdeBarra));
  EXPECT_TRUE(hayColor(img, fila1(1), kAmarilloBarra));
  for (int k : {2, 3}) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(hayColor(img, fila1(k), kVerdeBarra));
    EXPECT_FALSE(hayColor(img, fila1(k), kAmarilloBarra));
  }
  EXPECT_EQ(falsos.mensajes.count(QStringLiteral("problema decimales")), 2);

  FamiliaEstadistica = 4;
  Estadisticas->labelEstad4Click(nullptr);
  avanzar(100 * 40);
  EXPECT_FALSE(Estadisticas->Timer2->Enabled());
  img = grafico2();
  const int x2 = 400;
  auto estudios = [&](int k) { return QRect(x2 + 1, 50 * k - 20 - 11, 707 - x2 - 1, 20); };
  auto trabajo = [&](int k) { return QRect(x2 + 1, 50 * k - 20 + 11, 707 - x2 - 1, 20); };
  EXPECT_FALSE(hayColor(img, estudios(2), kVerdeBarra));
  EXPECT_TRUE(hayColor(img, trabajo(2), kRojoBarra));
  EXPECT_TRUE(hayColor(img, estudios(4), kVerdeBarra));
  EXPECT_FALSE(hayColor(img, trabajo(4), kRojoBarra));
  EXPECT_FALSE(hayColor(img, trabajo(4), kAmarilloBarra));
}

// Chart 2 draws only the rows that lie whole in its drawing area: nothing of an
// eleventh row shows at its lower edge.
TEST_F(Estadistica, ElGrafico2NoDibujaFilasCortadas) {
  FamiliaEstadistica = 1;
  Estadisticas->labelEstad4Click(nullptr);
  avanzar(100 * 40);
  const QImage img = grafico2();
  ASSERT_EQ(img.height(), 520);
  const QColor fondo = platform::tcolor(ColorAzulClaro);
  for (int x = 0; x < img.width(); ++x) ASSERT_EQ(img.pixelColor(x, 519), fondo) << x;
  // Row 10's boxes stand whole inside.
  EXPECT_TRUE(hayColor(img, QRect(400, 50 * 10 - 20 + 11, 300, 20), kAmarilloBarra));
}

class EstadisticaSinFichero : public PruebaDeVentanas {};

// A missing fami_estad.txt: the missing-file message and the start-up error; the charts
// then draw no values from it.
TEST_F(EstadisticaSinFichero, FaltaFamiEstad) {
  datos.borrar(QStringLiteral("fami_estad.txt"));
  IniciarEnlace(datos.programa());
  CrearVentanas();
  EXPECT_EQ(ErrorArranque, 1);
  ASSERT_FALSE(falsos.mensajes.isEmpty());
  EXPECT_EQ(falsos.mensajes.first(),
            QStringLiteral("Faltan ficheros (") + datos.ruta(QStringLiteral("fami_estad.txt")) +
                QStringLiteral("). Vuelva a instalar el programa"));
  falsos.mensajes.clear();
  FamiliaEstadistica = 1;
  Estadisticas->labelEstad4Click(nullptr);
  EXPECT_EQ(falsos.mensajes.count(QStringLiteral("problema decimales")), 52);
  EXPECT_DOUBLE_EQ(Estadisticas->TrabajoEstad[1], 0.0);
}

TEST(EstadisticaLectores, ValoresYCampos) {
  double v = -1;
  EXPECT_TRUE(ValorEstad(QStringLiteral("12.5"), v));
  EXPECT_DOUBLE_EQ(v, 12.5);
  for (const char* malo : {"", "12,5", "abc", "1e400", "100.5", "-1"}) EXPECT_FALSE(ValorEstad(QString::fromLatin1(malo), v)) << malo;
  EXPECT_EQ(CampoEstudios(QStringLiteral("2.0  2.5")), QStringLiteral("2.0"));
  EXPECT_EQ(CampoTrabajo(QStringLiteral("2.0  2.5")), QStringLiteral("2.5"));
}

}  // namespace
