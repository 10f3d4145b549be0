#pragma once
// The marks over the region maps, shared by the degrees window's star map and the
// vocational windows: which regions offer what is on show, the first grid row of each
// region's group on the universities page, and the animation phase of the marks.

#include <QVector>

#include "data/enlace.h"

namespace platform {
class Canvas;
}

// Per region: it offers what is on show (1) or not (0), and the grid row of its heading
// on the universities page (0 when it has none; the vocational windows leave it 0).
struct MarcaRegion {
  Byte marcada = 0;
  int primeraFila = 0;
};
extern Tabla<MarcaRegion, 1, kRegiones> RegionesMarcadas;
// Horizontal and vertical radius of the marks (1..3) and the step of their colours.
extern int FaseEstrellas, FaseEstrellas2, PasoColorEstrellas;

// Sets the marks from a list of regions (entry r true for region r); the first grid rows
// are left as they are.
void FijarRegionesMarcadas(const QVector<bool>& regiones);
// Number of regions marked.
int NumRegionesMarcadas();

// One tick of the marks' animation on a region map's canvas: the radii grow (1, 2, 3,
// 1, ...), every marked region gets a filled ellipse of that radius round its point in
// the colour chosen on the tick before, then the next colour is chosen (yellow after
// radius 1, navy after 2, maroon after 3), the pen white.
void PasoMarcasRegiones(platform::Canvas& lienzo);

// Marks and phases back to their start-up value.
void ReiniciarMarcasRegiones();
