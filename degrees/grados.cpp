#include "degrees/grados.h"

#include "data/enlace.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  setObjectName(QStringLiteral("Form1"));
  crearComponentes();
}

void TForm1::crearComponentes() {}

void TForm1::FormCreate() { AjustesDeVentana(this); }
