// The pictures of the shipped data folder's root: each loads as the program loads it and
// has the size its window draws it at.

#include <gtest/gtest.h>

#include <QImage>

#include "support/datos_prueba.h"

TEST(PinturasEnviadas, TienenLosTamanosQueUsanLasVentanas) {
  struct Caso {
    const char* nombre;
    int ancho, alto;  // 0: free
  };
  // mapa, mapac, mapam: the masks' sizes; marcoar: the top strip; portada: the splash's
  // picture box; parte: one door column of the corridor (doors every 175 pixels, second
  // row at 305); marco: the 23-pixel side strips.
  const Caso casos[] = {
      {"mapa", 281, 196},   {"mapac", 281, 220}, {"mapam", 281, 220},  {"marcoar", 1024, 50},
      {"portada", 500, 500}, {"parte", 175, 305}, {"marco", 23, 0},     {"suelo", 0, 0},
      {"chica.bmp", 0, 0},   {"heli.bmp", 0, 0},  {"rotulon.bmp", 0, 0},
  };
  for (const auto& c : casos) {
    const QImage img(RutaEnviada(c.nombre), "BMP");
    ASSERT_FALSE(img.isNull()) << c.nombre;
    if (c.ancho) {
      EXPECT_EQ(img.width(), c.ancho) << c.nombre;
    }
    if (c.alto) {
      EXPECT_EQ(img.height(), c.alto) << c.nombre;
    }
  }
  // The main menu's sign lies under a 73 x 34 label placed 16 right and 4 down of it.
  const QImage rotulo(RutaEnviada("rotulon.bmp"), "BMP");
  EXPECT_GE(rotulo.width(), 16 + 73);
  EXPECT_GE(rotulo.height(), 4 + 34);
}
