/*
 * Reads the charts' text files into fixed 200-line tables and counts the places for each title.
 * Every reader goes through lineasRecortadas, so lines after the first empty one are never seen.
 * CargarTablasEstadistica runs the three reads in turn, and each read goes ahead whether or not
 * the others succeeded. ContarLugaresPorTitulo recounts from the four LugaresGS tables on every
 * call.
 */
#include "data/enlace_estadistica.h"

#include <cmath>

#include "data/enlace_numeros.h"
#include "platform/texto.h"

namespace {

// The file's lines, trimmed, up to the first empty one and at most the table's size;
// the missing-file message when it cannot be opened.
std::optional<QStringList> lineasRecortadas(const QString& ruta) {
  const auto crudas = platform::LeerLineasVistas(ruta, kMaxLineas);
  if (!crudas) {
    FaltaFichero(ruta);
    return std::nullopt;
  }
  QStringList lineas;
  for (QByteArrayView c : *crudas) {
    const QString l = platform::TrimPas(Latin1AUtf8(c));
    // Stopping at size 200 keeps the next line from landing past lineas[200].
    if (l.isEmpty() || lineas.size() == kMaxLineasEstad) break;
    lineas << l;
  }
  return lineas;
}

}  // namespace

bool LeerTitulosFamilias(const QString& ruta, LineasEstad& lineas, EnterosEstad& familias, int& cuenta) {
  const auto l = lineasRecortadas(ruta);
  if (!l) return false;
  int n = 0, familia = 0;
  for (QString linea : *l) {
    if (linea.startsWith(QStringLiteral("-!"))) break;
    // "-|B" becomes "-B" and so counts as a family header below. For example, -A, x, -|B, y give
    // families 1, 1, 2, 2.
    if (linea.startsWith(QStringLiteral("-|"))) linea.remove(1, 1);
    if (linea.startsWith(QLatin1Char('-'))) ++familia;
    lineas[++n] = linea;
    familias[n] = familia;
  }
  cuenta = n;
  return true;
}

bool LeerLineasSimples(const QString& ruta, LineasEstad& lineas, int& cuenta) {
  const auto l = lineasRecortadas(ruta);
  if (!l) return false;
  int n = 0;
  for (const QString& linea : *l) lineas[++n] = linea;
  cuenta = n;
  return true;
}

void CargarTablasEstadistica(LineasEstad& titulos, EnterosEstad& familiaDeTitulo, int& numTitulos,
                             LineasEstad& familias, LineasEstad& valores) {
  LeerTitulosFamilias(RutaDatos + CarpetaIdioma + QStringLiteral("fp"), titulos, familiaDeTitulo, numTitulos);
  // Both simple reads share n, and their counts are not kept: the caller gets only the tables.
  int n = 0;
  LeerLineasSimples(RutaDatos + CarpetaIdioma + QStringLiteral("familias"), familias, n);
  LeerLineasSimples(RutaDatos + QStringLiteral("fami_estad.txt"), valores, n);
}

bool ValorEstad(const QString& texto, double& valor) {
  bool ok = false;
  const double v = texto.toDouble(&ok);
  // A percentage lies within 0..100; anything else is not a value to chart.
  if (!ok || !std::isfinite(v) || v < 0 || v > 100 || texto.contains(QLatin1Char(','))) return false;
  valor = v;
  return true;
}

QString CampoEstudios(const QString& linea) { return platform::TrimPas(linea.left(5)); }
QString CampoTrabajo(const QString& linea) { return platform::TrimPas(linea.mid(5, 5)); }

void ContarLugaresPorTitulo(EnterosEstad& valores) {
  // Every slot is zeroed first, so no count carries over from an earlier call.
  for (int t = 1; t <= kMaxLineasEstad; ++t) valores[t] = 0;
  const std::pair<const TlugaresDatos*, int> secciones[] = {
      {&LugaresGS1, NumLugares1}, {&LugaresGS2, NumLugares2}, {&LugaresGS3, NumLugares3}, {&LugaresGS4, NumLugares4}};
  for (const auto& [tabla, filas] : secciones)
    for (int r = 1; r <= qMin(filas, TlugaresDatos::hasta); ++r) {
      // Column 0 of a row holds how many title numbers follow, clamped to 0..25, and each of them
      // adds one.
      const int n = qBound(0, (*tabla)[r][0], 25);
      for (int c = 1; c <= n; ++c) {
        const int t = (*tabla)[r][c];
        if (t >= 1 && t <= kMaxLineasEstad) ++valores[t];
      }
    }
}

