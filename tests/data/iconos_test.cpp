// Family icons: the code-to-icon table and the icon kept for unknown codes.

#include <gtest/gtest.h>

#include "data/enlace.h"

namespace {
class Iconos : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciarEstadoCompartido(); }
  void TearDown() override { ReiniciarEstadoCompartido(); }
};
}  // namespace

TEST_F(Iconos, CadaFamiliaTieneSuIcono) {
  const int iconos[27] = {-1, 31, 2,  1,  32, 9,  3,  28, 33, 34, 0,  18, 37, 36,
                          19, 7,  12, 35, 38, 39, 21, 16, 40, 14, 41, 8,  42};
  for (int codigo = 1; codigo <= kFamilias; ++codigo) {
    EXPECT_EQ(IconoFamilia(codigo), iconos[codigo]) << codigo;
    EXPECT_EQ(IconoActual, iconos[codigo]) << codigo;
  }
}

TEST_F(Iconos, UnCodigoDesconocidoDaElIconoAnterior) {
  // First lookup of the run: the start value.
  EXPECT_EQ(IconoFamilia(0), 0);
  EXPECT_EQ(IconoFamilia(5), 9);
  for (int desconocido : {0, -3, 27, 1000}) {
    EXPECT_EQ(IconoFamilia(desconocido), 9) << desconocido;
    EXPECT_EQ(IconoActual, 9);
  }
  EXPECT_EQ(IconoFamilia(26), 42);
  EXPECT_EQ(IconoFamilia(27), 42);
  ReiniciarEstadoCompartido();
  EXPECT_EQ(IconoActual, 0);
}
