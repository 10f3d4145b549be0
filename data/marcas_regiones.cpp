/*
 * Marks the regions on show and animates them on a region map. FijarRegionesMarcadas sets the
 * flags, each PasoMarcasRegiones tick draws the marked ones and advances the shared phases, and
 * ReiniciarMarcasRegiones clears flags, first rows and phases.
 */
#include "data/marcas_regiones.h"

#include "platform/canvas.h"

Tabla<MarcaRegion, 1, kRegiones> RegionesMarcadas;
int FaseEstrellas = 0, FaseEstrellas2 = 0, PasoColorEstrellas = 0;

void FijarRegionesMarcadas(const QVector<bool>& regiones) {
  // value() gives false past the vector's end, so a short list unmarks the remaining regions;
  // entry 0 is never read.
  for (int r = 1; r <= kRegiones; ++r) RegionesMarcadas[r].marcada = regiones.value(r) ? 1 : 0;
}

int NumRegionesMarcadas() {
  int n = 0;
  for (int r = 1; r <= kRegiones; ++r) n += RegionesMarcadas[r].marcada ? 1 : 0;
  return n;
}

void PasoMarcasRegiones(platform::Canvas& lienzo) {
  FaseEstrellas = FaseEstrellas % 3 + 1;
  FaseEstrellas2 = FaseEstrellas2 % 3 + 1;
  for (int r = 1; r <= kRegiones; ++r) {
    if (!RegionesMarcadas[r].marcada) continue;
    lienzo.ellipse(PuntosRegionX[r] - FaseEstrellas, PuntosRegionY[r] - FaseEstrellas2, PuntosRegionX[r] + FaseEstrellas,
                   PuntosRegionY[r] + FaseEstrellas2);
  }
  lienzo.setPenColor(ColorBlanco);
  PasoColorEstrellas = PasoColorEstrellas % 3 + 1;
  lienzo.setBrushColor(PasoColorEstrellas == 1 ? ColorAmarillo : PasoColorEstrellas == 2 ? ColorMarino : ColorGranate);
}

void ReiniciarMarcasRegiones() {
  for (int r = 1; r <= kRegiones; ++r) RegionesMarcadas[r] = {};
  FaseEstrellas = FaseEstrellas2 = PasoColorEstrellas = 0;
}
