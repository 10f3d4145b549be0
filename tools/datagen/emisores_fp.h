#pragma once
// Emitters of the vocational files: families and titles, places, certificates.

#include "tools/datagen/datagen.h"

namespace datagen {

// familias, fp, fp2, fpba, reqfp, asignafp, asignagm, asignaba (four languages);
// datfpsphp, datfpmphp, fami_estad.txt (root).
void emitirTitulosFP(const Fuentes& f, Salidas& s);
// comunida, comuint, lu1-lu4, datluggsphp, datluggmphp, datlugbasphp, comarcas,
// comarcasm (root).
void emitirLugares(const Fuentes& f, Salidas& s);
// certifica, certificah (four languages).
void emitirCertificados(const Fuentes& f, Salidas& s);

}  // namespace datagen
