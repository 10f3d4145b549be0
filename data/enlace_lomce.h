#pragma once
// The keyed explanation lines of the education-system diagram, read from the tables of
// informa_l and materias_l without any window.
//
// A keyed line holds its key in columns 1-2 (two characters, right-aligned: key 5 is
// " 5") and its text in columns 3 to 62. The first lines of informa_l are fixed lines
// whose text is columns 4 to 63 without the blanks around it.

#include <QString>
#include <QStringList>
#include <array>

#include "data/enlace.h"

// The key as the two characters of columns 1-2.
QString ClaveLom(int clave);

// The texts of every line with the key, in file order, without the padding at their end.
QStringList TextosDeClave(const aLom& lineas, int cuenta, int clave);

// The text of fixed line n of informa_l (empty when the file is shorter).
QString LineaFijaInforma(int n);

// The implantation calendar: two columns by eleven rows, filled from the keys 70 to 80 of
// informa_l; a later line with the same key overwrites an earlier one, a key without a
// line leaves its cells empty.
inline constexpr int kFilasCalendario = 11;
using CalendarioLomce = std::array<std::array<QString, kFilasCalendario>, 2>;
CalendarioLomce CalendarioImplantacion();
