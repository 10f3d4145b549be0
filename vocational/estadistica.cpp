#include "vocational/estadistica.h"

#include "data/enlace.h"

TEstadisticas* Estadisticas = nullptr;

TEstadisticas::TEstadisticas() {
  setObjectName(QStringLiteral("Estadisticas"));
  crearComponentes();
}

void TEstadisticas::crearComponentes() {}

void TEstadisticas::FormCreate() { AjustesDeVentana(this); }
