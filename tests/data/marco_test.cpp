// The frame of every window of 1024 x 768: the top strip across the window, the side strips
// at its two edges 768 high from their designed top, the background over the window, each
// showing its picture of the data folder.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/formbase.h"
#include "platform/picturebox.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "support/ventanas.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

class MarcoDeVentanas : public PruebaDeVentanas {};

TEST_F(MarcoDeVentanas, TiraSuperiorLateralesYFondoEnSuSitioConSusDibujos) {
  crearVentanas();
  struct Caso {
    platform::FormBase* ventana;
    const char *fondo, *izquierda, *derecha;
    int anchoLateral, arribaLateral;  // the side strips' designed width and top
  };
  const Caso casos[] = {
      {Form1, "degradeini", "TilIzq", "TilDer", 12, 0},
      {Form3, "degradeMapa2", "TilIzq", "TilDer", 23, 0},
      {Form8, "degradeini", "TilIzq", "TilDer", 23, 33},
      {FIniPro, "degradeMapa2", "TilIzq", "TilDer", 23, 0},
      {Certifica, "degradeMapa2", "TilIzq", "TilDer", 23, 0},
      {FormCat, "degradeMapa2", "TilIzq", "TilDer", 23, 0},
      {profe, "degradeMapa2", "TilIzq", "TilDer", 23, 0},
      {Form2, "degradeIti", "TilIzq", "TilDer", 12, 0},
      {FormCon, "degradecon", "TilIzqC", "TilDerC", 23, 0},
  };
  for (const Caso& c : casos) {
    ASSERT_NE(c.ventana, nullptr);
    SCOPED_TRACE(c.ventana->objectName().toStdString());
    auto pieza = [&](const char* nombre) {
      auto* p = c.ventana->findChild<platform::PictureBox*>(QString::fromLatin1(nombre));
      EXPECT_NE(p, nullptr) << nombre;
      return p;
    };
    platform::PictureBox* arriba = pieza("TilArr");
    platform::PictureBox* izquierda = pieza(c.izquierda);
    platform::PictureBox* derecha = pieza(c.derecha);
    platform::PictureBox* fondo = pieza(c.fondo);
    if (!arriba || !izquierda || !derecha || !fondo) continue;
    EXPECT_EQ(arriba->geometry(), QRect(0, 0, 1024, 50));
    EXPECT_EQ(izquierda->geometry(), QRect(0, c.arribaLateral, c.anchoLateral, 768));
    EXPECT_EQ(derecha->geometry(), QRect(1024 - c.anchoLateral, c.arribaLateral, c.anchoLateral, 768));
    EXPECT_EQ(fondo->size(), QSize(1024, 768));
    EXPECT_EQ(arriba->picture(), *ImagenMarcoAr);
    EXPECT_EQ(izquierda->picture().pixel(0, 0), ImagenMarco2->pixel(0, 0));
    EXPECT_EQ(derecha->picture().pixel(0, 0), ImagenMarco->pixel(0, 0));
    EXPECT_EQ(fondo->picture().pixel(0, 0), ImagenSuelo->pixel(0, 0));
    if (ImagenSuelo->width() < 1023) {  // the floor repeats along the background
      EXPECT_EQ(fondo->picture().pixel(ImagenSuelo->width() + 1, 0), ImagenSuelo->pixel(1, 0));
    }
  }
}

}  // namespace
