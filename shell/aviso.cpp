#include "shell/aviso.h"

#include "data/enlace.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
  setObjectName(QStringLiteral("Form4"));
  crearComponentes();
}

void TForm4::crearComponentes() {}

void TForm4::FormCreate() { AjustesDeVentana(this); }
