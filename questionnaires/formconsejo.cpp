#include "questionnaires/formconsejo.h"

#include "data/enlace.h"

TFormCon* FormCon = nullptr;

TFormCon::TFormCon() {
  setObjectName(QStringLiteral("FormCon"));
  crearComponentes();
}

void TFormCon::crearComponentes() {}

void TFormCon::FormCreate() { AjustesDeVentana(this); }
