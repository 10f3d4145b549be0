#pragma once
// What the region maps of the vocational windows share about the chosen higher-level
// title: which regions teach it (the marks over the region map and their animation
// phase), and the test of one province's places for it.
//
// The district and zone codes of every place (CodigoComarcaLugar, CodigoZonaLugar) and
// the window-free places searches live in data/enlace_medio.h; the higher-level window
// calls them with NivelFP::Superior.

#include <QChar>

#include "data/enlace.h"

namespace platform {
class Canvas;
}

// Regions (1..19) that teach the chosen title: 1 marked, 0 not.
extern Tabla<Byte, 1, kRegiones> RegionesMarcadas;
// Horizontal and vertical radius of the marks (1..3) and the step of their colours.
extern int FaseEstrellas, FaseEstrellas2, PasoColorEstrellas;

// True when a row of the section whose first character is `letra` holds `titulo` in its
// places row of `tabla`. Rows beyond the table or the line count are not looked at.
bool TituloEnProvincia(QChar letra, const TlugaresDatos& tabla, int numLineas, const tipoarray& lineas, int titulo);

// Marks the regions that teach higher-level title `titulo`: a region's codes are the
// CodigosFP entries from its first one up to the one before the next region's first
// (region 19 has its first code only); the first code whose province teaches the title
// marks it. Returns the number of marked regions.
int MarcarRegionesDelTituloGS(int titulo);

// One tick of the marks' animation on the region map's canvas: the radii grow (1, 2, 3,
// 1, ...), every marked region gets a filled ellipse of that radius round its point in
// the colour chosen on the tick before, then the next colour is chosen (yellow after
// radius 1, navy after 2, maroon after 3), the pen white.
void PasoMarcasRegiones(platform::Canvas& lienzo);

// Marks and phases back to their start-up value.
void ReiniciarMarcasRegiones();
