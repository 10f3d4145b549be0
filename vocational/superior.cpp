#include "vocational/superior.h"

#include "data/enlace.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() {
  setObjectName(QStringLiteral("Form8"));
  crearComponentes();
}

void TForm8::crearComponentes() {}

void TForm8::FormCreate() {
  AjustesDeVentana(this);
  // The district and zone tables and the district and zone of every place.
  CargarComarcasFP();
}
