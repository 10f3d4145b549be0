/*
 * Marks the regions that teach a higher-level title. RegionesConTitulo asks TituloEnProvincia
 * about each section and province letter, and each region's mark and the returned count follow its
 * answer.
 */
#include "data/enlace_superior.h"


using platform::EnteroC;


bool TituloEnProvincia(QChar letra, const TlugaresDatos& tabla, int numLineas, const tipoarray& lineas, int titulo) {
  for (int r = 1; r <= numLineas && r <= kMaxFilasLugares; ++r) {
    const QString& l = lineas[r];
    // Only places lines that start with the province letter count; empty lines are skipped before
    // at(0) is read.
    if (l.isEmpty() || l.at(0) != letra) continue;
    const auto& fila = tabla[r];
    // Slot 0 holds the row's title count, clamped to 0..kMaxTitulosLugar, so a negative or
    // oversized count reads nothing beyond the row.
    const int n = qBound(0, fila[0], kMaxTitulosLugar);
    for (int k = 1; k <= n; ++k)
      if (fila[k] == titulo) return true;
  }
  return false;
}

int MarcarRegionesDelTituloGS(int titulo) {
  const QVector<bool> regiones = RegionesConTitulo([titulo](const SeccionFP& s, QChar letra) {
    return TituloEnProvincia(letra, *s.gs, s.num, *s.lineas, titulo);
  });
  int marcadas = 0;
  for (int r = 1; r <= kRegiones; ++r) {
    RegionesMarcadas[r].marcada = regiones[r] ? 1 : 0;
    marcadas += regiones[r] ? 1 : 0;
  }
  return marcadas;
}
