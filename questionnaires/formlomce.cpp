#include "questionnaires/formlomce.h"

#include "data/enlace.h"

TFlomce* Flomce = nullptr;

TFlomce::TFlomce() {
  setObjectName(QStringLiteral("Flomce"));
  crearComponentes();
}

void TFlomce::crearComponentes() {}

void TFlomce::FormCreate() { AjustesDeVentana(this); }
