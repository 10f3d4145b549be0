#include "questionnaires/itinerarios.h"

#include "data/enlace.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
  setObjectName(QStringLiteral("Form2"));
  crearComponentes();
}

void TForm2::crearComponentes() {}

void TForm2::FormCreate() {
  AjustesDeVentana(this);
  // The intermediate-level tables, which the intermediate-level window reads.
  CargarTablasMedio();
}
