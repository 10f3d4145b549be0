#include "vocational/inipro.h"

#include "data/enlace.h"

TFIniPro* FIniPro = nullptr;

TFIniPro::TFIniPro() {
  setObjectName(QStringLiteral("FIniPro"));
  crearComponentes();
}

void TFIniPro::crearComponentes() {}

void TFIniPro::FormCreate() { AjustesDeVentana(this); }
