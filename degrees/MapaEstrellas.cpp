#include "degrees/MapaEstrellas.h"

#include "data/enlace.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() {
  setObjectName(QStringLiteral("Form7"));
  crearComponentes();
}

void TForm7::crearComponentes() {}

void TForm7::FormCreate() { AjustesDeVentana(this); }
