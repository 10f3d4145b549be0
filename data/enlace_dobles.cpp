/*
 * Lists the double degrees from the per-university pair tables DobleCarreraA and DobleCarreraB.
 * UniversidadesConDobles and ParesDeUniversidad bound every loop over them, and any pair with a
 * side that EsCarrera rejects is skipped. MenuDobles gives branch headings and the degrees that
 * take part in at least one pair. ParejasDeCarrera gives, university by university, each partner
 * of one degree. ReiniciarDobles clears FilaADoble and ImprimirDobles.
 */
#include "data/enlace_dobles.h"

#include "data/enlace_grados.h"

using platform::CopyPas;
using platform::TrimPas;

Tabla<int, 1, kMaxFilasDobles> FilaADoble;
Byte ImprimirDobles = 0;

void ReiniciarDobles() {
  FilaADoble.vaciar();
  ImprimirDobles = 0;
}

namespace {

constexpr int kAnchoPareja = 70;  // characters of a partner line

}  // namespace

// Bounded by both table limits, since a university index is used in arrays sized by each of them.
int UniversidadesConDobles() { return qBound(0, NumDobles, qMin(kMaxUniversidadesDobles, kMaxCarreras)); }

int ParesDeUniversidad(int u) {
  if (u < 1 || u > UniversidadesConDobles()) return 0;
  return qBound(0, NumDoblesUniversidad[u][0], kMaxDoblesUniversidad);
}

// Per branch, one heading row carrying degree 0, then, in degree order, each degree found in a
// valid pair. A degree appears once however many pairs name it.
QVector<FilaDobles> MenuDobles() {
  QVector<bool> enDoble(kMaxCarreras + 1, false);
  for (int u = 1; u <= UniversidadesConDobles(); ++u)
    for (int k = 1; k <= ParesDeUniversidad(u); ++k) {
      const int a = DobleCarreraA[u][k], b = DobleCarreraB[u][k];
      if (!EsCarrera(a) || !EsCarrera(b)) continue;
      enDoble[a] = enDoble[b] = true;
    }
  QVector<FilaDobles> filas;
  for (int rama = 1; rama <= kRamas; ++rama) {
    filas.append({QStringLiteral("- ") + TrimPas(NombresRamas[rama]), 0});
    for (int i = 1; i <= qMin(NumCarreras, kMaxCarreras); ++i)
      if (enDoble[i] && DatosGrados[i][TRegistroGrado::Rama] == rama) filas.append({(*NombresCarreras)[i], i});
  }
  return filas;
}

QStringList ParejasDeCarrera(int d) {
  QStringList lineas;
  if (!EsCarrera(d)) return lineas;
  // The degree's own name, cut at 20 characters and trimmed, then followed by ". + " to lead every
  // partner line.
  const QString propio = QStringLiteral(" ") + TrimPas(CopyPas((*NombresCarreras)[d], 1, 20)) + QStringLiteral(". + ");
  for (int g = 1; g <= UniversidadesConDobles(); ++g) {
    bool cabecera = false;
    for (int k = 1; k <= ParesDeUniversidad(g); ++k) {
      const int a = DobleCarreraA[g][k], b = DobleCarreraB[g][k];
      if (!EsCarrera(a) || !EsCarrera(b)) continue;
      // The degree may sit on either side of a pair. A pair of a degree with itself gives two
      // lines.
      for (int pareja : {a == d ? b : 0, b == d ? a : 0}) {
        if (!pareja) continue;
        // A university's heading appears only once it has a partner, with an empty line before
        // every heading but the first.
        if (!cabecera) {
          if (!lineas.isEmpty()) lineas.append(QString());
          lineas.append(QString(8, QLatin1Char(' ')) + UniversidadesDobles[g].str());
          cabecera = true;
        }
        lineas.append(CopyPas(propio + (*NombresCarreras)[pareja], 1, kAnchoPareja));
      }
    }
  }
  return lineas;
}
