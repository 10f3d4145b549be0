#include "vocational/estadistica.h"

#include "data/enlace.h"

TEstadisticas* Estadisticas = nullptr;

TEstadisticas::TEstadisticas() {
  setObjectName(QStringLiteral("Estadisticas"));
  crearComponentes();
}

void TEstadisticas::crearComponentes() {}

void TEstadisticas::FormCreate() { AjustesDeVentana(this); }

// The charts are built by the window's own drawing; until then an entry only opens it.
void TEstadisticas::labelEstad1Click(QObject*) {}
void TEstadisticas::labelEstad3Click(QObject*) {}
void TEstadisticas::labelEstad4Click(QObject*) {}
