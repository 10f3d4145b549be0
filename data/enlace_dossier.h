#pragma once
// The printouts of the degrees window built from the shared tables without a window: the
// title of a degree's dossier, the lines of an arts file that its printout copies, and the
// specific title under which a university offers a degree.

#include <QString>
#include <QStringList>

#include "data/enlace.h"

// Title of a degree's dossier: caption 522 + ": " + the name, or the name alone when it
// is 50 bytes long or more without its surrounding blanks.
QString TituloDossier(int carrera);

// The line of carrenue of the specific title under which the university offers the
// degree (the first position of the university in the degree's list with a title), or 0.
int TituloEnUniversidad(int carrera, int universidad);

// The arts kinds (data/enlace_artes.h).
enum class TipoArte;

// What an arts printout copies from the file in lineas[1..n], without trailing blanks:
// music and dance every line but the two markers (music without the region code of the
// lines after "f2"); plastic arts the lines before "f1"; drama the lines before "f2" but
// the "f1" line. sigueListado: the file reached the marker after which the printout
// appends the schools listing (plastic arts "f1", drama "f2").
struct LineasArteImpresion {
  QStringList lineas;
  bool sigueListado = false;
};
LineasArteImpresion LineasArteParaImprimir(const tipoarray& lineas, int n, TipoArte vista);
