/*
 * Keeps the region list's row-to-university map and the arts-view counters, resets them, and
 * answers two lookups: the university of a list row, and the title a degree has at one university.
 */
#include "data/enlace_region_comun.h"

QVector<int> FilaAUniversidad;
int NumLineasArtesPlasticas = 0;
int UltimaCategoriaArtes = 16;

void ReiniciarRegionComun() {
  FilaAUniversidad.clear();
  NumLineasArtesPlasticas = 0;
  UltimaCategoriaArtes = 16;
}

// Row 0 and any row at or past the map's size give 0, so a message row with no entry reads nothing
// out of range.
int UniversidadDeFila(int fila) { return fila >= 1 && fila < FilaAUniversidad.size() ? FilaAUniversidad[fila] : 0; }

int TituloEnUniversidad(int carrera, int universidad) {
  if (carrera < 1 || carrera > qMin(NumCarreras, kMaxCarreras)) return 0;
  // Slot 0 holds the degree's count of universities. It is capped at kMaxValoresCarrera, and a
  // position with title 0 is passed over, so a later position at the same university can still
  // answer.
  const int n = qMin<int>((*UniversidadesDeCarrera)[carrera][0], kMaxValoresCarrera);
  for (int j = 1; j <= n; ++j)
    if ((*UniversidadesDeCarrera)[carrera][j] == universidad && TitulosDeCarrera[carrera][j] != 0)
      return TitulosDeCarrera[carrera][j];
  return 0;
}
