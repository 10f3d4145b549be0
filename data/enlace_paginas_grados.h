#pragma once
// The pages of one degree, built as lines from the shared tables without a window: the
// universities page (grouped by region, with the regions marked for the star map), the
// access difficulty worked out from the cut-off marks, the requirements page, the
// degree's section of grados.txt, the double-degree lines; and, for the cut-off marks
// window, the ranking of the degrees above a threshold and the weighting documents.
//
// Page lines follow the list markers: a line beginning with "-" is a heading, one
// beginning with "<" a row with the small icon (its text from the second character),
// one beginning with "+" a plain row.
//
// Included at the end of data/enlace.h.

#include <QSet>
#include <QString>
#include <QStringList>

#include "data/enlace.h"
#include "data/marcas_regiones.h"

// ---------------------------------------------------------------------------
// Shared state
// ---------------------------------------------------------------------------

// RegionesMarcadas and the marks' phase: data/marcas_regiones.h.

// Ranking of the cut-off marks window: listed row r holds the degree (CarreraCorte), the
// number of universities with a usable mark (TotalCorte) and, in elements 1..[r, 0], the
// universities (lines of lugar) whose mark reaches the threshold and those marks.
extern Tabla<Tabla<int, 0, kMaxValoresCarrera>, 1, kMaxCarreras> UniversidadesCorte, NotasCorte;
extern Tabla<int, 1, kMaxCarreras> CarreraCorte, TotalCorte;

// The state above back to its start-up value.
void ReiniciarPaginasGrados();

// ---------------------------------------------------------------------------
// Marks
// ---------------------------------------------------------------------------

// A mark byte (ten times the mark) as four characters: 65 " 6,5", 125 "12,5", 5 "  ,5";
// the no-mark value 10 as "  - ".
QString TextoNotaCorte(int v);

// Access difficulty of a degree from its cut-off marks: the marks above 11 are counted
// (10 and 11 stand for no mark). With none counted no flag is set and MediaCorte is 0.
struct EvaluacionCorte {
  Byte Alta = 0;        // the mean is 6.0 or more
  Byte Baja = 0;        // the mean is below 6.0
  Byte AlgunaAlta = 0;  // below 6.0, with a mark above 6.0 and over a fifth above 5.0
  double MediaCorte = 0.0;  // the mean, in tenths
  int contadas = 0;         // marks counted
};
EvaluacionCorte EvaluarNotasCorte(int carrera);
inline EvaluacionCorte EvaluarNotasCorte() { return EvaluarNotasCorte(CarreraActual); }

// ---------------------------------------------------------------------------
// Page builders (lines into LineasTrabajo, never past its last line)
// ---------------------------------------------------------------------------

// The universities page of a degree into LineasTrabajo[desde + 1 ..]: the page heading,
// the mark column's heading "Not.", then per region 1..19 with the degree its heading and
// one "<" row per university (name and mark text), in the degree's order. Sets
// RegionesMarcadas (first rows counted from the page's first line as grid row 0).
// Returns the number of lines; 0 for no degree.
int PaginaUniversidades(int carrera, int desde);

// The requirements of a degree appended after line i: heading, access difficulty,
// recommended branch, key subjects and the branch's suggested subjects, up to the line of
// caption 730. Returns the last line written (i when carrera is not a degree).
int AnadirRequisitos(int carrera, int i);
// The fixed advice lines that close the requirements page, appended after line i. The
// access paragraph takes several lines, broken for the page: those after its first are
// added to `siguen` when one is given.
int AnadirConsejosAcceso(int i, QSet<int>* siguen = nullptr);

// ---------------------------------------------------------------------------
// grados.txt
// ---------------------------------------------------------------------------

// The headings emphasised on a profile page, in the order they are applied: Spanish,
// Catalan and Galician ones, then the Basque ones.
extern const char* const kTitulosPerfil[13];

// The marker line of a degree's section: "<<" and its code right-aligned in three.
QString MarcaGrados(int codigo);
// grados.txt of the language folder when it exists, else that of the data folder.
QString RutaGradosTxt();

struct SeccionPerfil {
  enum Estado { Leida, SinFichero, SinSeccion } estado = SinFichero;
  QStringList lineas;  // the page lines; the first one is the title line
};
// The section of the degree with this code: the lines from the second after its marker
// line up to the line before the next marker line, marker lines inside skipped. A missing
// section (or one no marker line follows) gives 101 lines of two blanks.
SeccionPerfil SeccionDeGrados(const QString& ruta, int codigo);

// ---------------------------------------------------------------------------
// Double degrees
// ---------------------------------------------------------------------------

// Flags in RegionesMarcadas the regions of the universities that have a double degree
// with the degree (the first rows are left alone). True when some region was flagged.
bool MarcarRegionesDobles(int carrera);
// The double degrees of the degree: per university its heading "- " + name, then one
// "+ " row per pair: the partner's name in 45 characters and the pair's note (columns
// 48 to 51). With a region (1..19), only the universities of that region.
QStringList LineasDobles(int carrera, int region = 0);

// ---------------------------------------------------------------------------
// Cut-off marks window
// ---------------------------------------------------------------------------

// Ranks the degrees, in file order, that have at least one usable mark at or above the
// threshold (mark x 10) into rows 1..n of the ranking tables. Returns n.
int ListarCorte(int umbral);
// The count column of a ranked degree: n and total each right-aligned in two.
QString TextoCuentaCorte(int n, int total);

// File names of the PDF documents of a folder (extension checked without case; folders
// left out), sorted without case. Empty when the folder is missing.
QStringList ListarPDFs(const QString& carpeta);
// Address of the web copy of a weighting document; the name is one encoded path segment.
QString UrlPonderacion(const QString& host, const QString& nombre);
