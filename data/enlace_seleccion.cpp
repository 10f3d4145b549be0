/*
 * Defines the shared vocational selection state and brings every value back to its start-up value;
 * FilaSegundoBloque returns to 1001.
 */
#include "data/enlace_seleccion.h"

int TituloGSActual = 0;
Byte TituloPendiente = 0;
int ContadorParpadeo = 0;
int FilaSegundoBloque = 1001;
int FamiliaEstadistica = 0;
Byte SeleccionImpresion = 0;

void ReiniciarSeleccionFP() {
  TituloGSActual = 0;
  TituloPendiente = 0;
  ContadorParpadeo = 0;
  FilaSegundoBloque = 1001;
  FamiliaEstadistica = 0;
  SeleccionImpresion = 0;
}
