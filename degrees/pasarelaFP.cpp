#include "degrees/pasarelaFP.h"

#include "data/enlace.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() {
  setObjectName(QStringLiteral("Form6"));
  crearComponentes();
}

void TForm6::crearComponentes() {}

void TForm6::FormCreate() { AjustesDeVentana(this); }
