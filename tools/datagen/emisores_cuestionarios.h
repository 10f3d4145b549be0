#pragma once
// The questionnaires' emitters: the ESO itineraries questionnaire with its groups, the
// intermediate-level questionnaire, the degree-advice check lists with their groups and
// the professions questionnaire (activities, professions, short and long sentences).

#include "tools/datagen/datagen.h"

namespace datagen {

// cuestion, cuesgm, cualidad, interes in the four language folders; cuestioeso,
// cuestiocua, cuestioint in the root.
void emitirCuestionarios(const Fuentes& f, Salidas& s);
// activida, profesio, fracortas, fralargas in the four language folders.
void emitirProfesiones(const Fuentes& f, Salidas& s);

}  // namespace datagen
