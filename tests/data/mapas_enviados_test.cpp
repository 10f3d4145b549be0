// The maps of the shipped data folder: the mask file read by the program's own reader,
// the region points, every district and zone, and the agreement of each map picture
// with its mask.

#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <map>
#include <set>

#include "data/enlace.h"
#include "support/servicios_falsos.h"

namespace {

QString rutaDatos(const char* nombre) { return QStringLiteral(SENDARA_DATA_DIR "/") + QLatin1String(nombre); }

class MapasEnviados : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarEstadoCompartido();
    ASSERT_EQ(QFileInfo(rutaDatos("puntos3")).size(), kTamPuntos3);
    ASSERT_TRUE(LeerPuntos(rutaDatos("puntos3")));
    PartirMascaras();
    FijarPuntosRegiones();
  }
  void TearDown() override { ReiniciarEstadoCompartido(); }
  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
};

struct Banda {
  const char* mapa;
  int primeraFila, filas, maximo;
};
const Banda kBandas[] = {{"mapa", 1, 196, 19}, {"mapac", 197, 220, 41}, {"mapam", 417, 220, 28}};

// Mask value of pixel (x, y) of a map, 1-based, read from the split masks.
int mascara(const Banda& b, int x, int y) {
  if (b.primeraFila == 1) return MascaraMapa[x][y];
  if (b.primeraFila == 197) return MascaraMapaC[x][y];
  return MascaraMapaM[x][y];
}

}  // namespace

TEST_F(MapasEnviados, CadaPuntoDeRegionCaeEnSuRegion) {
  for (int k = 1; k <= 19; ++k)
    EXPECT_EQ(MascaraMapa[PuntosRegionX[k]][PuntosRegionY[k]], k)
        << "region " << k << " at (" << PuntosRegionX[k] << ", " << PuntosRegionY[k] << ")";
}

// Every area number of each map is present, and nothing outside 0..its last number is
// stored (such values would be silently "no area").
TEST_F(MapasEnviados, CadaMapaTieneTodasSusAreasYNadaMas) {
  for (const auto& b : kBandas) {
    std::set<int> vistos;
    for (int x = 1; x <= 281; ++x)
      for (int y = b.primeraFila; y < b.primeraFila + b.filas; ++y) {
        const int v = Puntos[x][y];
        ASSERT_GE(v, 0) << b.mapa << " (" << x << ", " << y - b.primeraFila + 1 << ")";
        ASSERT_LE(v, b.maximo) << b.mapa << " (" << x << ", " << y - b.primeraFila + 1 << ")";
        vistos.insert(v);
      }
    for (int k = 1; k <= b.maximo; ++k) EXPECT_TRUE(vistos.count(k)) << b.mapa << " lacks area " << k;
    EXPECT_TRUE(vistos.count(0)) << b.mapa << " has no background";
  }
}

// Each picture is painted from its mask: all pixels of one area share one colour that no
// pixel outside that area has, and the pixels outside every area use at most two
// colours (background and border lines).
TEST_F(MapasEnviados, CadaImagenCoincideConSuMascara) {
  for (const auto& b : kBandas) {
    const QImage img(rutaDatos(b.mapa), "BMP");
    ASSERT_EQ(img.size(), QSize(281, b.filas)) << b.mapa;
    std::map<int, std::set<QRgb>> coloresDe;
    for (int x = 1; x <= 281; ++x)
      for (int y = 1; y <= b.filas; ++y) coloresDe[mascara(b, x, y)].insert(img.pixel(x - 1, y - 1) & 0xffffffu);
    EXPECT_LE(coloresDe[0].size(), 2u) << b.mapa;
    for (int k = 1; k <= b.maximo; ++k) {
      ASSERT_EQ(coloresDe[k].size(), 1u) << b.mapa << " area " << k;
      EXPECT_FALSE(coloresDe[0].count(*coloresDe[k].begin())) << b.mapa << " area " << k << " has a border colour";
    }
  }
}
