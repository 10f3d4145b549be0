#pragma once
// The pictures of the data folder's root, drawn with QPainter in one flat style: solid
// fills, rounded shapes, a few soft shades, the shared palette of tools/paleta.h.

#include <QImage>

#include "tools/paleta.h"

QImage DibujarSuelo();    // 128 x 128, tiles both ways
QImage DibujarMarco();    // 23 x 64, tiles vertically, same on the left and right
QImage DibujarMarcoAr();  // 1024 x 50
QImage DibujarParte();    // 175 x 305, one corridor section with its door, tiles both ways
QImage DibujarPortada();  // 500 x 500, the splash cover
QImage DibujarChica();    // 70 x 110, white background
QImage DibujarHeli();     // 90 x 40, white background
QImage DibujarRotulon();  // 105 x 45, white background

// Deterministic value noise in [0, 1) for textures.
double Ruido(int x, int y, int semilla);
