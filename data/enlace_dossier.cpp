/*
 * Builds the degrees window's printout text from tables already loaded. For a code that is not a
 * degree, TituloDossier returns an empty title and TituloEnUniversidad returns 0.
 * LineasArteParaImprimir walks a file's lines once and switches on the arts kind.
 */
#include "data/enlace_dossier.h"

#include "data/enlace_artes.h"
#include "data/enlace_numeros.h"

using platform::TrimPas;
using platform::TrimRightPas;

QString TituloDossier(int carrera) {
  if (!EsCarrera(carrera)) return QString();
  const QString nombre = (*NombresCarreras)[carrera];
  // The length test uses the trimmed name, but the name that is returned keeps its blanks.
  if (platform::BytesUtf8(TrimPas(nombre)) >= 50) return nombre;
  return platform::CortarBytes(txt[522] + QStringLiteral(": ") + nombre, kBytesLinea);
}

int TituloEnUniversidad(int carrera, int universidad) {
  if (!EsCarrera(carrera)) return 0;
  // Column 0 holds the count, capped at the table's width so j never leaves the row.
  const int n = qMin<int>((*UniversidadesDeCarrera)[carrera][0], kMaxValoresCarrera);
  for (int j = 1; j <= n; ++j)
    if ((*UniversidadesDeCarrera)[carrera][j] == universidad && TitulosDeCarrera[carrera][j] != 0)
      return TitulosDeCarrera[carrera][j];
  return 0;
}

LineasArteImpresion LineasArteParaImprimir(const tipoarray& lineas, int n, TipoArte vista) {
  LineasArteImpresion r;
  n = qBound(0, n, lineas.hasta);
  bool trasF2 = false;
  for (int k = 1; k <= n; ++k) {
    const QString l = lineas[k].str();
    const bool f1 = l.startsWith(QLatin1String("f1")), f2 = l.startsWith(QLatin1String("f2"));
    switch (vista) {
      case TipoArte::Musica:
      case TipoArte::Danza:
        if (f2) trasF2 = true;
        if (f1 || f2) continue;
        if (vista == TipoArte::Musica && trasF2)
          r.lineas << TrimRightPas(platform::CopyPas(l, 3, AnchoLinea));
        else
          r.lineas << TrimRightPas(l);
        break;
      case TipoArte::Plasticas:
      case TipoArte::Dramatico:
        // Plastic arts stop at "f1" and drama at "f2". For example, drama over a, f1, b, f2, c
        // copies a and b and sets sigueListado.
        if (vista == TipoArte::Plasticas ? f1 : f2) {
          r.sigueListado = true;
          return r;
        }
        if (!f1) r.lineas << TrimRightPas(l);
        break;
    }
  }
  return r;
}
