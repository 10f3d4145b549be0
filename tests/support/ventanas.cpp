#include "support/ventanas.h"

#include "shell/arranque.h"

void LimpiarVentanas() { DestruirVentanas(); }
