#pragma once
// Emitters of the degrees and universities family (see datagen.h).

#include "tools/datagen/datagen.h"

namespace datagen {

// materiasp, itinerar, carreranb, carrenue, carreran and grados.txt in the language
// folders; lugar, dobles, datgradosphp and datcarnphp in the root.
void emitirGrados(const Fuentes& f, Salidas& s);

}  // namespace datagen
