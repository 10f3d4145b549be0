#include "questionnaires/profeU.h"

#include "data/enlace.h"

Tprofe* profe = nullptr;

Tprofe::Tprofe() {
  setObjectName(QStringLiteral("profe"));
  crearComponentes();
}

void Tprofe::crearComponentes() {}

void Tprofe::FormCreate() { AjustesDeVentana(this); }
