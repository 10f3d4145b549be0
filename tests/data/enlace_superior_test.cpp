// The regions that teach a higher-level title (the marks of the region map) and the
// animation of the marks.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "platform/canvas.h"
#include "support/datos_prueba.h"

namespace {

class MarcasRegiones : public PruebaConDatos {
 protected:
  void SetUp() override {
    PruebaConDatos::SetUp();
    CargarCodigosFP();
    FijarPuntosRegiones();
    // Every region starts at its usual first code; the lines name nothing else.
    const int primeros[] = {1, 11, 15, 16, 17, 19, 20, 25, 34, 40, 42, 46, 47, 53, 54, 55, 59, 63, 64};
    for (int r = 1; r <= 19; ++r) (*Comunidades)[r] = QStringLiteral("%1Región %2").arg(primeros[r - 1], 2, 10, QLatin1Char('0')).arg(r);
    NumComunidades = 19;
  }
  // A place of section k with province letter `letra` teaching `titulo`.
  void lugar(int k, char letra, int titulo) {
    const SeccionFP s = SeccionDeLugares(QChar('0' + k));
    int& n = k == 1 ? NumLugares1 : k == 2 ? NumLugares2 : k == 3 ? NumLugares3 : NumLugares4;
    tipoarray& lineas = k == 1 ? *LineasLu1 : k == 2 ? *LineasLu2 : k == 3 ? *LineasLu3 : *LineasLu4;
    TlugaresDatos& gs = const_cast<TlugaresDatos&>(*s.gs);
    ++n;
    lineas[n] = QString(QLatin1Char(letra)) + QStringLiteral("Lugar");
    gs[n][0] = 1;
    gs[n][1] = titulo;
  }
};

}  // namespace

TEST_F(MarcasRegiones, RegionesQueEnsenanElTitulo) {
  // Region 18 (Ceuta, codes 63 "31") taught in its only code; region 17 (codes 59..62:
  // "22", "25", "23", "2G") in its last code; region 19 (Melilla, "32") only in its first.
  lugar(2, 'G', 5);
  lugar(3, '1', 5);
  lugar(4, '5', 6);  // Catalonia teaches another title
  EXPECT_TRUE(TituloEnProvincia(QLatin1Char('G'), LugaresGS2, NumLugares2, *LineasLu2, 5));
  EXPECT_FALSE(TituloEnProvincia(QLatin1Char('G'), LugaresGS2, NumLugares2, *LineasLu2, 6));
  EXPECT_EQ(MarcarRegionesDelTituloGS(5), 2);
  QVector<int> marcadas;
  for (int r = 1; r <= 19; ++r)
    if (RegionesMarcadas[r].marcada) marcadas << r;
  EXPECT_EQ(marcadas, QVector<int>({17, 18}));
  // A title taught nowhere clears the earlier marks.
  EXPECT_EQ(MarcarRegionesDelTituloGS(99), 0);
  EXPECT_EQ(RegionesMarcadas[17].marcada, 0);
  // A damaged region line (no code) is no region.
  (*Comunidades)[9] = QStringLiteral("xxCataluña");
  EXPECT_EQ(MarcarRegionesDelTituloGS(6), 0);
}

TEST_F(MarcasRegiones, LasMarcasCrecenYCambianDeColor) {
  RegionesMarcadas[2].marcada = 1;
  QImage mapa(281, 196, QImage::Format_RGB32);
  mapa.fill(Qt::white);
  platform::ImageCanvas lienzo(&mapa);
  const int x = PuntosRegionX[2], y = PuntosRegionY[2];
  // The radius grows 1, 2, 3, 1...; each ring is filled with the colour chosen on the
  // tick before (yellow after radius 1, navy after 2, maroon after 3) inside a white pen.
  PasoMarcasRegiones(lienzo);
  EXPECT_EQ(FaseEstrellas, 1);
  PasoMarcasRegiones(lienzo);
  EXPECT_EQ(FaseEstrellas, 2);
  EXPECT_EQ(QColor(mapa.pixel(x, y)), platform::tcolor(0x0000FFFF));
  PasoMarcasRegiones(lienzo);
  EXPECT_EQ(FaseEstrellas2, 3);
  EXPECT_EQ(QColor(mapa.pixel(x, y)), platform::tcolor(ColorMarino));
  EXPECT_EQ(QColor(mapa.pixel(x + 3, y)), QColor(Qt::white));
  EXPECT_EQ(QColor(mapa.pixel(x + 10, y)), QColor(Qt::white));
  PasoMarcasRegiones(lienzo);
  EXPECT_EQ(FaseEstrellas, 1);
  EXPECT_EQ(lienzo.brushColor(), platform::tcolor(0x0000FFFF));
}
