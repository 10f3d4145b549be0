#include "vocational/medio.h"

#include "data/enlace.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
  setObjectName(QStringLiteral("Form3"));
  crearComponentes();
}

void TForm3::crearComponentes() {}

void TForm3::FormCreate() { AjustesDeVentana(this); }
