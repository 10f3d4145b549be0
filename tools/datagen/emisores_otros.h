#pragma once
// Emitters of the other studies, the specialisation courses, the masters and arts
// texts, the job-insertion files and the sample documents (see datagen.h).

#include "tools/datagen/datagen.h"

namespace datagen {

// otros, asignaot, cursespe, master.txt, artesplas, musica, danza, dramatico (four
// languages); pdf/*.pdf, pdf/est/*.pdf, pdf/est/insercion and pdf/est/resins (root).
void emitirOtros(const Fuentes& f, Salidas& s);

// A one-page PDF document with the given text lines (Helvetica, Latin-1), fixed
// metadata and no dates, so that the same lines always give the same bytes. Written
// as CR LF lines of the output file `f` (empty on entry). A line longer than the page
// holds, or more lines than one page holds, is an error at `origen`.
void EscribirPdf(Fichero& f, const QString& titulo, const QStringList& lineas, const Origen& origen);

}  // namespace datagen
