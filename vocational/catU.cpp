#include "vocational/catU.h"

#include "data/enlace.h"

TFormCat* FormCat = nullptr;

TFormCat::TFormCat() {
  setObjectName(QStringLiteral("FormCat"));
  crearComponentes();
}

void TFormCat::crearComponentes() {}

void TFormCat::FormCreate() { AjustesDeVentana(this); }
