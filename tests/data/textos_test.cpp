// Interface captions: each line of the captions file cut to its caption's width.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "platform/services.h"
#include "support/datos_prueba.h"

namespace {
class Captions : public PruebaConDatos {
 protected:
  void leer() {
    LeerTextos(datos.ruta("cas/textos"), *TextosInterfaz);
    AsignarTextos();
  }
};
}  // namespace

TEST(AnchosDeCaptions, SetecientasVeintiunaConSusAnchos) {
  EXPECT_EQ(NumCaptions(), 721);
  struct {
    int linea, ancho;
  } casos[] = {{1, 0}, {2, 6}, {188, 2}, {172, 0}, {234, 80}, {613, 0}, {621, 0}, {699, 0}, {710, 45},
               {711, 60}, {749, 45}, {750, 0}, {330, 30}, {466, 22}, {720, 32}};
  for (const auto& c : casos) EXPECT_EQ(AnchoCaption(c.linea), c.ancho) << c.linea;
}

TEST_F(Captions, CadaCaptionEsSuLineaCortadaASuAncho) {
  leer();
  EXPECT_TRUE(falsos.mensajes.isEmpty());
  // Trailing blanks go, the width cuts on a character boundary ("Año" fits 6 bytes).
  EXPECT_EQ(txt[2], QString::fromUtf8("Año"));
  // Width 2: "Sí" keeps only "S", never half of the accented letter.
  EXPECT_EQ(txt[188], QStringLiteral("S"));
  EXPECT_EQ(txt[234], QString(75, QLatin1Char('x')));
  EXPECT_EQ(txt[172], QString());  // no caption on that line
  // The line after a lone CR and the last line without a line end are still read.
  EXPECT_EQ(txt[12], QString::fromUtf8("Rótulo 12"));
  EXPECT_EQ(txt[749], QString::fromUtf8("Rótulo 749"));
  for (int n = 2; n <= 749; ++n)
    if (AnchoCaption(n) > 0) {
      EXPECT_LE(platform::BytesUtf8(txt[n]), AnchoCaption(n)) << n;
    }
}

TEST_F(Captions, LosBlancosInicialesSeQuedan) {
  datos.escribir("cas/textos", "uno\r\n   dos  \r\n");
  leer();
  EXPECT_EQ(txt[2], QStringLiteral("   dos"));
}

TEST_F(Captions, UnFicheroCortoDejaVaciosLosCaptionsQueFaltan) {
  datos.escribir("cas/textos", "uno\r\ndos\r\ntres");
  leer();
  EXPECT_EQ(txt[3], QStringLiteral("tres"));
  EXPECT_EQ(txt[4], QString());
  EXPECT_EQ(txt[749], QString());
}
