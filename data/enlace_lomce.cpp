/*
 * Gets the keyed lines of the aLom tables. Every loop stops at the table's own count and at
 * aLom::hasta, whichever comes first. CalendarioImplantacion sends keys 70 to 80 through the pasos
 * table, in file order. Each key writes one cell and may empty others, so a later key can clear
 * cells that an earlier one wrote.
 */
#include "data/enlace_lomce.h"

#include "platform/texto.h"

// Key 5 gives " 5" and key 70 gives "70".
QString ClaveLom(int clave) { return QString::number(clave).rightJustified(2, QLatin1Char(' ')); }

QStringList TextosDeClave(const aLom& lineas, int cuenta, int clave) {
  const QString k = ClaveLom(clave);
  QStringList textos;
  for (int i = 1; i <= qMin(cuenta, aLom::hasta); ++i) {
    const QString linea = lineas[i].str();
    // The text is columns 3-62, with the blanks at its end removed.
    if (platform::CopyPas(linea, 1, 2) == k) textos << platform::TrimRightPas(platform::CopyPas(linea, 3, 60));
  }
  return textos;
}

QString LineaFijaInforma(int n) {
  if (n < 1 || n > qMin(NumLineasInforma, aLom::hasta)) return {};
  return platform::TrimPas(platform::CopyPas(LineasInforma[n].str(), 4, 60));
}

CalendarioLomce CalendarioImplantacion() {
  // Per key: the cell it writes (column, row) and the cells it empties.
  struct Celda {
    int col, fila;
  };
  struct Paso {
    Celda escrita;
    std::initializer_list<Celda> vaciadas;
  };
  const Paso pasos[] = {
      {{0, 0}, {}},
      {{1, 0}, {{0, 1}, {1, 1}}},
      {{0, 2}, {}},
      {{1, 2}, {}},
      {{1, 3}, {{0, 3}, {0, 4}, {1, 4}}},
      {{0, 5}, {}},
      {{1, 5}, {}},
      {{1, 6}, {{0, 6}, {0, 7}, {1, 7}}},
      {{0, 8}, {}},
      {{1, 8}, {}},
      {{1, 10}, {{0, 9}, {1, 9}, {0, 10}}},
  };
  CalendarioLomce c;
  for (int i = 1; i <= qMin(NumLineasInforma, aLom::hasta); ++i) {
    const QString linea = LineasInforma[i].str();
    bool ok = false;
    const int clave = platform::CopyPas(linea, 1, 2).trimmed().toInt(&ok);
    // Only lines whose columns 1-2 are exactly the key's two characters count.
    if (!ok || clave < 70 || clave > 80 || platform::CopyPas(linea, 1, 2) != ClaveLom(clave)) continue;
    // Key 70 is step 0 and key 80 is step 10. For example, key 74 writes column 1, row 3 and
    // empties (0,3), (0,4) and (1,4).
    const Paso& p = pasos[clave - 70];
    c[p.escrita.col][p.escrita.fila] = platform::TrimRightPas(platform::CopyPas(linea, 3, 60));
    for (const Celda& v : p.vaciadas) c[v.col][v.fila].clear();
  }
  return c;
}
