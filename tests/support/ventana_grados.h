#pragma once
// The degrees window over the small data folder, shown, with the windows it opens over
// itself (the cut-off marks window and the star map); and the lines of an arts file as
// the arts readers leave them.

#include <QStringList>

#include "data/enlace.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "platform/app.h"
#include "support/ventanas.h"

// The degrees window over the data folder beside `programa`, with the cut-off marks window
// and the star map, shown; nullptr when the data did not load.
inline TForm1* MostrarVentanaGrados(const QString& programa) {
  IniciarEnlace(programa);
  if (ErrorArranque != 0) return nullptr;
  auto& app = platform::App::instancia();
  app.createForm(Form6);
  app.createForm(Form7);
  app.createForm(Form1);
  app.mostrar(Form1);
  return Form1;
}

class VentanaGrados : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    f = MostrarVentanaGrados(datos.programa());
    ASSERT_NE(f, nullptr);
  }
  TForm1* f = nullptr;
};

// The lines into LineasTrabajo[1..n]; returns n.
inline int PonerLineasTrabajo(const QStringList& lineas) {
  int n = 0;
  for (const QString& l : lineas) (*LineasTrabajo)[++n] = l;
  return n;
}
