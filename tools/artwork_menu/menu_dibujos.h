#pragma once
// The main menu's artwork, drawn with QPainter in the flat style of the data folder's
// pictures: solid fills, rounded shapes, the shared palette of tools/paleta.h.

#include <QImage>

#include "tools/paleta.h"

constexpr int kAnchoCuadro = 56;
constexpr int kAltoCuadro = 168;

// The guide, nine frames of 56 x 168 side by side: 0-5 walking to the right, 6 standing
// facing the pupil, 7 greeting, 8 pointing. Transparent background.
QImage DibujarFigura();
// Five frames of 56 x 168: the guide seen from behind going through a door in a light
// that grows. Transparent background.
QImage DibujarPuerta();
// The speech bubble, 195 x 140, its tail towards the lower left. Transparent outside.
QImage DibujarBocadillo();
// The 44 family and area icons of 30 x 30 side by side, white background.
QImage DibujarIconos();
