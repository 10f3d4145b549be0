// The mask file of the three maps, the region points and the province codes.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "platform/services.h"
#include "support/datos_prueba.h"

namespace {
class Mascaras : public PruebaConDatos {};

// A distinct value per pixel, so any mix-up of offsets shows.
int codificado(int x, int y) { return x * 1000 + y; }
int conFueraDeRango(int x, int y) { return (x == 5 && y == 7) ? 300 : (x == 6 && y == 7) ? -1 : 9; }
}  // namespace

// The file stores 281 columns of 636 four-byte values, one column after another. Row 197, the
// first row of the district map, lies 196 * 4 = 784 bytes in, and column 2 starts 636 * 4 = 2544
// bytes in.
TEST_F(Mascaras, LaDisposicionDelFicheroEsColumnaAColumna) {
  datos.escribir("puntos3", DatosPrueba::puntos3(codificado));
  ASSERT_TRUE(LeerPuntos(datos.ruta("puntos3")));
  EXPECT_EQ(Puntos[1][1], 1001);      // offset 0
  EXPECT_EQ(Puntos[1][197], 1197);    // offset 784: first row of the district map
  EXPECT_EQ(Puntos[2][1], 2001);      // offset 636 * 4: the second column
  EXPECT_EQ(Puntos[281][636], 281636);
}

// Rows 1 to 196 form the regions mask, 197 to 416 the district mask and 417 to 636 the zone mask,
// each renumbered from row 1. For example, MascaraMapaC[281][220] comes from file row 196 + 220 =
// 416, so it holds (281 + 3 * 416) % 256.
TEST_F(Mascaras, LasTresMascarasSalenDeSusFilas) {
  datos.escribir("puntos3", DatosPrueba::puntos3([](int x, int y) { return (x + 3 * y) % 256; }));
  ASSERT_TRUE(LeerPuntos(datos.ruta("puntos3")));
  PartirMascaras();
  EXPECT_EQ(MascaraMapa[10][20], (10 + 60) % 256);
  EXPECT_EQ(MascaraMapa[281][196], (281 + 588) % 256);
  EXPECT_EQ(MascaraMapaC[10][1], (10 + 3 * 197) % 256);
  EXPECT_EQ(MascaraMapaC[281][220], (281 + 3 * 416) % 256);
  EXPECT_EQ(MascaraMapaM[10][1], (10 + 3 * 417) % 256);
  EXPECT_EQ(MascaraMapaM[1][220], (1 + 3 * 636) % 256);
}

// Each lookup answers -1 outside its own map, column and row 0 included, and returns the stored 7
// inside it. The district and zone maps share the 281 by 220 size, so one expected column serves
// both.
TEST_F(Mascaras, ElPunteroFueraDelMapaNoLeeLaMascara) {
  datos.escribir("puntos3", DatosPrueba::puntos3([](int, int) { return 7; }));
  ASSERT_TRUE(LeerPuntos(datos.ruta("puntos3")));
  PartirMascaras();
  struct {
    int x, y, mapa, mapac;
  } casos[] = {{1, 1, 7, 7}, {281, 196, 7, 7}, {282, 10, -1, -1}, {10, 0, -1, -1}, {0, 10, -1, -1},
               {10, 197, -1, 7}, {10, 220, -1, 7}, {10, 221, -1, -1}};
  for (const auto& c : casos) {
    EXPECT_EQ(AreaEnMapa(c.x, c.y), c.mapa) << c.x << "," << c.y;
    EXPECT_EQ(AreaEnMapaC(c.x, c.y), c.mapac) << c.x << "," << c.y;
    EXPECT_EQ(AreaEnMapaM(c.x, c.y), c.mapac) << c.x << "," << c.y;
  }
}

// Both out-of-byte values are stored as 0, the no-area value. The in-range 9 at (7, 7) next to
// them is kept as read.
TEST_F(Mascaras, ValoresFueraDeUnByteQuedanFueraDeTodaArea) {
  datos.escribir("puntos3", DatosPrueba::puntos3(conFueraDeRango));
  ASSERT_TRUE(LeerPuntos(datos.ruta("puntos3")));
  PartirMascaras();
  EXPECT_EQ(MascaraMapa[5][7], 0);
  EXPECT_EQ(MascaraMapa[6][7], 0);
  EXPECT_EQ(MascaraMapa[7][7], 9);
}

// A file one byte short of full size is refused like a missing one. ErrorArranque becomes 1 and
// the plain message is shown, with no path in it.
TEST_F(Mascaras, UnFicheroCortoEsComoSiFaltara) {
  QByteArray corto = DatosPrueba::puntos3(codificado);
  corto.chop(1);
  datos.escribir("puntos3", corto);
  EXPECT_FALSE(LeerPuntos(datos.ruta("puntos3")));
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_EQ(falsos.mensajes, QStringList({"Faltan ficheros"}));
}

// Start-up only checks the mask file; the first hit test reads it, and a release forgets
// it. A short file is refused at start-up as before.
TEST_F(Mascaras, ElArranqueDejaLasMascarasParaLaPrimeraConsulta) {
  // Region rows hold x % 200 and the other rows 0, so a read from the regions mask and one from
  // the district mask give different answers.
  datos.escribir("puntos3", DatosPrueba::puntos3([](int x, int y) { return y <= 196 ? x % 200 : 0; }));
  IniciarEnlace(datos.programa());
  ASSERT_EQ(ErrorArranque, 0);
  EXPECT_EQ(MascaraMapa[10][20], 0);  // not read yet
  // The first lookup loads every mask, so afterwards the raw array shows stored values such as 150
  // at (150, 1).
  EXPECT_EQ(AreaEnMapa(10, 20), 10);
  EXPECT_EQ(AreaEnMapaC(10, 1), 0);
  EXPECT_EQ(MascaraMapa[150][1], 150);

  // With every value 3, a release straight after start-up leaves nothing loaded, so the next
  // lookup answers 0, not 3.
  ReiniciarEstadoCompartido();
  datos.escribir("puntos3", DatosPrueba::puntos3([](int, int) { return 3; }));
  IniciarEnlace(datos.programa());
  LiberarRecursos();
  EXPECT_EQ(AreaEnMapa(10, 20), 0);  // forgotten with the release: nothing read

  ReiniciarEstadoCompartido();
  QByteArray corto = DatosPrueba::puntos3(codificado);
  corto.chop(1);
  datos.escribir("puntos3", corto);
  IniciarEnlace(datos.programa());
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_TRUE(falsos.mensajes.contains("Faltan ficheros"));
}

// Region points are fixed pixel positions inside the regions mask. CodigosFP has a code at 64 and
// none at 65.
TEST_F(Mascaras, PuntosDeRegionesYCodigosDeProvincia) {
  FijarPuntosRegiones();
  EXPECT_EQ(PuntosRegionX[1], 102);
  EXPECT_EQ(PuntosRegionY[1], 141);
  EXPECT_EQ(PuntosRegionX[5], 204);
  EXPECT_EQ(PuntosRegionY[5], 162);
  EXPECT_EQ(PuntosRegionX[19], 136);
  EXPECT_EQ(PuntosRegionY[19], 174);
  CargarCodigosFP();
  EXPECT_EQ(CodigosFP[1].str(), QStringLiteral("37"));
  EXPECT_EQ(CodigosFP[11].str(), QStringLiteral("16"));
  EXPECT_EQ(CodigosFP[64].str(), QStringLiteral("32"));
  EXPECT_EQ(CodigosFP[65].str(), QString());
  CargarCodigosFP();  // again: the same values
  EXPECT_EQ(CodigosFP[34].str(), QStringLiteral("45"));
}
