#pragma once
// The list beside the degrees window's region map (ListComunidad) and what a click on
// one of its rows builds, without a window: a university's degrees with their cut-off
// marks (by branch from 16 rows on) and its double degrees, and the plastic-arts schools
// of a category.

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/enlace.h"
#include "data/enlace_artes.h"
#include "data/enlace_dossier.h"
#include "data/enlace_mapa_grados.h"

// ---------------------------------------------------------------------------
// Shared state
// ---------------------------------------------------------------------------

// The university whose list of degrees is on show.
extern int UniversidadActual;

// The state above back to its start-up value.
void ReiniciarComunidad();

// ---------------------------------------------------------------------------
// A university's list of degrees
// ---------------------------------------------------------------------------

// A list of degrees taught at one university from this many rows on is grouped by branch.
inline constexpr int kFilasParaAgrupar = 16;

struct ListaUniversidad {
  // Rows as the grid shows them: column 0 (the "<" of a degree row, its title cut to 51
  // characters; headings; double-degree lines) and column 1 (a blank and the mark or
  // the pair's note, or blanks).
  QStringList nombre, nota;
  QVector<int> carrera;  // the degree of each row; 0 for headings, blank and pair rows
  int filas() const { return static_cast<int>(nombre.size()); }
};

// The degrees taught at university u (a lugar line) in degree order with their marks,
// under the headings of their branches 1..5 when there are kFilasParaAgrupar or more,
// followed by the university's double degrees (an empty line, the heading of caption
// 242, then per pair its two degrees and a separator). A pair naming a degree that does
// not exist is left out.
ListaUniversidad ListaDeUniversidad(int u);

// ---------------------------------------------------------------------------
// Plastic-arts schools of a category
// ---------------------------------------------------------------------------

// The schools of category `categoria` among the places lines of the plastic-arts file
// held in LineasTrabajo[1..lineas] (after the "f1" marker and the categories up to
// `ultimaCategoria`, the file's last line not scanned): per region its heading, then per
// school its name and telephone, its address (the line that follows) and an empty line.
// A school that lists the category twice is listed twice. Empty without an "f1" line.
QStringList EscuelasDeCategoria(int categoria, int lineas, int ultimaCategoria);
