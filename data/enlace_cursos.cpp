// The specialisation courses: reading cursespe and splitting it into the two tables.

#include "data/enlace_cursos.h"

#include "data/enlace.h"
#include "platform/services.h"
#include "platform/texto.h"

int LineaCorteCursos = 0;
TablaLineasCursos LineasCursos, LineasCursos2;
int NumLineasCursos = 0;
TablaCursos CursosEspe, CursosEspe2;
int NumCursosEspe = 0, NumCursosEspe2 = 0;
platform::Tabla<int, 1, kMaxCursos> FamiliaCursos, FamiliaCursos2;

// Asks for one line more than the table holds, because the first file line is the cut line and is
// not stored. The outputs are reset first, so an unreadable file leaves no lines and a cut line of
// 0. An empty file returns true with nothing read.
bool LeerCursosEspe(const QString& ruta, TablaLineasCursos& lineas, int& cuenta) {
  cuenta = 0;
  lineas.vaciar();
  LineaCorteCursos = 0;
  const auto crudas = platform::LeerLineasVistas(ruta, kMaxLineasCursos + 1);
  if (!crudas) {
    platform::servicios().mensaje(QStringLiteral("Faltan ficheros (") + ruta +
                                  QStringLiteral("). Vuelva a instalar el programa"));
    return false;
  }
  if (crudas->isEmpty()) return true;
  LineaCorteCursos = platform::EnteroC(platform::TrimPas(QString::fromLatin1(crudas->front()))).value_or(0);
  for (qsizetype k = 1; k < crudas->size() && cuenta < kMaxLineasCursos; ++k)
    lineas[++cuenta] = platform::TrimPas(Latin1AUtf8(crudas->at(k)));
  return true;
}

namespace {

// Places n lines into records of three, takes the family code out of each title.
void PartirCursos(const TablaLineasCursos& lineas, int n, TablaCursos& cursos, int& filas,
                  platform::Tabla<int, 1, kMaxCursos>& familias) {
  cursos.vaciar();
  familias.vaciar();
  // Rows are the ceiling of n/3. Example: 7 lines give 3 rows, and the last row has only its
  // title.
  filas = n > 0 ? (n - 1) / 3 + 1 : 0;
  for (int k = 1; k <= n; ++k) cursos[(k - 1) / 3 + 1][(k - 1) % 3 + 1] = lineas[k];
  for (int r = 1; r <= filas; ++r) {
    QString& titulo = cursos[r][1];
    // An empty title gets family 0. Otherwise the first two characters, parsed as a number or
    // taken as 0, become the family code and are removed from the title.
    familias[r] = titulo.isEmpty() ? 0 : platform::EnteroC(titulo.left(2)).value_or(0);
    titulo = titulo.mid(2);
  }
}

}  // namespace

void CargarCursosEspe(const QString& ruta) {
  // The result is ignored. After a failed read the count is 0, so both tables come out empty.
  LeerCursosEspe(ruta, LineasCursos, NumLineasCursos);
  // The cut line counts file lines; the stored lines start at file line 2.
  const bool hayCorte = LineaCorteCursos != 0;
  const int primeraDe2 = hayCorte ? qMax(1, LineaCorteCursos - 1) : NumLineasCursos + 1;
  LineasCursos2.vaciar();
  int lineas2 = 0;
  for (int k = primeraDe2; k <= NumLineasCursos; ++k) LineasCursos2[++lineas2] = LineasCursos[k];
  const int lineas1 = qBound(0, primeraDe2 - 1, NumLineasCursos);
  PartirCursos(LineasCursos, lineas1, CursosEspe, NumCursosEspe, FamiliaCursos);
  PartirCursos(LineasCursos2, lineas2, CursosEspe2, NumCursosEspe2, FamiliaCursos2);
}
