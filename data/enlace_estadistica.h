#pragma once
// The tables of the studies-and-jobs charts, read and built without any window: the
// higher-level titles list with the family of each line (fp), the family names
// (familias), the studies and jobs percentages per family (fami_estad.txt), and the count
// of places that teach each title.

#include <QString>

#include "data/enlace.h"

inline constexpr int kMaxLineasEstad = 200;
using LineasEstad = Tabla<QString, 1, kMaxLineasEstad>;
using EnterosEstad = Tabla<int, 1, kMaxLineasEstad>;

// fp: every line trimmed; a header "-|..." loses its "|"; familias[i] is the number of
// family headers up to line i. Reading stops at the end line "-!" (not counted), at the
// first empty line or at the table's end. False, with the missing-file message, when the
// file cannot be opened.
bool LeerTitulosFamilias(const QString& ruta, LineasEstad& lineas, EnterosEstad& familias, int& cuenta);

// Trimmed lines up to the first empty one (or the table's end).
bool LeerLineasSimples(const QString& ruta, LineasEstad& lineas, int& cuenta);

// The charts' three files of the run: the language's fp (titles, with the family of each
// line, and their count), its familias and the root's fami_estad.txt. A missing file gives
// its message and leaves its table empty.
void CargarTablasEstadistica(LineasEstad& titulos, EnterosEstad& familiaDeTitulo, int& numTitulos,
                             LineasEstad& familias, LineasEstad& valores);

// A percentage as written in fami_estad.txt: a decimal number from 0 to 100 with "." as
// its point.
bool ValorEstad(const QString& texto, double& valor);

// The studies (characters 1-5) and jobs (characters 6-10) fields of a line, trimmed.
QString CampoEstudios(const QString& linea);
QString CampoTrabajo(const QString& linea);

// valores[t] := how many rows of the four higher-level places tables list title t. A
// title number outside 1..200 counts for nothing.
void ContarLugaresPorTitulo(EnterosEstad& valores);

