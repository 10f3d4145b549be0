#include "vocational/certifiU.h"

#include "data/enlace.h"

TCertifica* Certifica = nullptr;

TCertifica::TCertifica() {
  setObjectName(QStringLiteral("Certifica"));
  crearComponentes();
}

void TCertifica::crearComponentes() {}

void TCertifica::FormCreate() { AjustesDeVentana(this); }
