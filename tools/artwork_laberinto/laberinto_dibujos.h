#pragma once
// The maze's pictures, drawn in the flat style of the other artwork tools (tools/paleta.h).
// Sizes are those the maze's coordinates and walls are laid out for: the figure's frames
// 72 x 168 with the figure standing at the bottom, wall tops 87 high, wall faces and doors
// 130 high, the door openings of the long walls from x 262 to 398.

#include <QList>

#include "platform/coleccion.h"

namespace laberinto {

// segdxg1.DXG
QList<platform::ImagenColeccion> ColeccionFigura();
// vector.DXG
QList<platform::ImagenColeccion> ColeccionEscenario();

platform::ImagenColeccion Imagen(const QString& nombre, const QImage& img, int patrones = 1);
QImage Lienzo(int ancho, int alto);

}  // namespace laberinto
