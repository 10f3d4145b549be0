#pragma once
// The pictures of the data folder's root, drawn with QPainter in one flat style: solid
// fills, rounded shapes, a few soft shades, a shared palette.

#include <QColor>
#include <QImage>

namespace paleta {
inline const QColor crema(255, 239, 206);  // the windows' cream
inline const QColor cremaClaro(255, 247, 230);
inline const QColor marino(36, 58, 120);
inline const QColor azul(70, 120, 196);
inline const QColor azulClaro(206, 231, 247);
inline const QColor coral(231, 90, 94);
inline const QColor dorado(246, 192, 84);
inline const QColor verde(98, 178, 96);
inline const QColor verdeClaro(168, 214, 140);
inline const QColor madera(176, 112, 62);
inline const QColor maderaOscura(120, 72, 40);
inline const QColor piel(248, 208, 170);
}  // namespace paleta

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
