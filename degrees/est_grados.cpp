#include "degrees/est_grados.h"

#include "data/enlace.h"

TFormEstGra* FormEstGra = nullptr;

TFormEstGra::TFormEstGra() {
  setObjectName(QStringLiteral("FormEstGra"));
  crearComponentes();
}

void TFormEstGra::crearComponentes() {}

void TFormEstGra::FormCreate() { AjustesDeVentana(this); }
