/*
 * Defines the program's edition, classic until main sets it.
 */
#include "data/edicion.h"

Edicion EdicionPrograma = Edicion::Clasica;
