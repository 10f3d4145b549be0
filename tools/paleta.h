#pragma once
// The palette of the artwork tools (tools/artwork, tools/artwork_menu): the flat style of
// the data folder's pictures and the main menu's artwork draws from these colours only.

#include <QColor>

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
inline const QColor pelo(92, 54, 36);
}  // namespace paleta
