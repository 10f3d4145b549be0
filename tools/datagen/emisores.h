#pragma once
// The emitters of the generator, one per output family (see datagen.h).

#include "tools/datagen/datagen.h"

namespace datagen {

// textos (captions) in the four language folders.
void emitirTextos(const Fuentes& f, Salidas& s);
// informa_l and materias_l (keyed explanation lines) in the four language folders.
void emitirLineasLom(const Fuentes& f, Salidas& s);
// LEEME.txt and ajustes.ini in the data folder.
void emitirRaiz(const Fuentes& f, Salidas& s);

}  // namespace datagen
