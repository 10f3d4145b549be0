#pragma once
// What the title lists of the three vocational levels draw alike: the icons they take from
// the shared picture strips, and a row's text drawn from its corner.

#include <QRect>
#include <QString>

#include "platform/canvas.h"

// Bullet of title rows and marked page lines in the degrees window's icons.
inline constexpr int kIconoVineta = 3;
// Icon of the back row of a group's families.
inline constexpr int kIconoVolver = 43;
// Icons of the family-group rows of the intermediate and higher levels, by row; later rows
// take the first.
inline constexpr int kIconoGrupoFP[] = {1, 2, 35, 12, 0, 9, 19, 16, 21};

// Where the text of an owner-drawn row begins (after its icon), and of a plain list's.
inline constexpr int kSangriaFilas = 20;
inline constexpr int kSangriaLista = 4;

// Text of an owner-drawn row or cell at (x, y) from its corner, over what is drawn.
inline void TextoDesdeEsquina(platform::Canvas& c, const QRect& r, int x, int y, const QString& s) {
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.textOut(r.left() + x, r.top() + y, s);
}
