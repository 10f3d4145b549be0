#pragma once
// The double-degree menu of the degrees window and the partners of one of its degrees,
// built from the double-degree tables (dobles) without a window. A pair naming a degree
// that does not exist (an unknown code reads as degree 0) is left out everywhere.

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/enlace.h"

// Rows of the double-degree menu: the five branch headings and at most every degree.
inline constexpr int kMaxFilasDobles = kMaxCarreras + kRamas;
// Row r of the double-degree menu (item r - 1) -> its degree; 0 for a branch heading.
extern Tabla<int, 1, kMaxFilasDobles> FilaADoble;
// The next partner list goes to the printer instead of the screen.
extern Byte ImprimirDobles;

// The state above back to its start-up value.
void ReiniciarDobles();

// Universities of the double-degree file, and the pairs of university u, within the
// tables' bounds.
int UniversidadesConDobles();
int ParesDeUniversidad(int u);

struct FilaDobles {
  QString texto;
  int carrera = 0;  // 0 for a branch heading
};
// The menu: for each branch 1..5 its heading "- " + name (also with no degree under it),
// then, in degree order, the degrees of that branch that form part of a double degree.
QVector<FilaDobles> MenuDobles();

// The partner lines of degree d (70 characters at most): per university with a pair of
// d its heading (after an empty line, except the first), then one line per pair: d's
// name cut to 20 characters, ". + " and the partner's name. A pair joining d with itself
// gives two lines. Empty for no degree (a heading row).
QStringList ParejasDeCarrera(int d);
