#include "shell/asistente.h"

#include "data/enlace.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() {
  setObjectName(QStringLiteral("Form5"));
  crearComponentes();
}

void TForm5::crearComponentes() {}

void TForm5::FormCreate() { AjustesDeVentana(this); }
