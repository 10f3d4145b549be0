// Stand-ins for the region list, the masters page and the other studies until their unit
// is in: the list printout runs them.

#include "degrees/grados.h"

Byte ImprimirDobles = 0;

void TForm1::ListComunidadClick(QObject*) {}

void TForm1::BotMasterClick(QObject*) {}

void TForm1::ImprimirLista(int) {}
