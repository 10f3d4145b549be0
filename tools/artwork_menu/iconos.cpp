/*
 * Draws a strip of 30 x 30 icons, one slot per icon, each a white pictogram on a coloured disc.
 * DibujarIconos walks a table of Icono entries; each entry gives a slot, a disc colour and a
 * drawing function. Each entry is painted on its own white tile, and the tile is copied into its
 * slot of a 44-slot strip. The drawing functions share one painter whose pen and brush carry over
 * between calls. Each one therefore sets them first, through Pluma, Relleno or another pictogram
 * that does. Slots 6, 22 and 30 have no entry and stay white.
 */
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "menu_dibujos.h"

using namespace paleta;

namespace {

const QColor blanco(Qt::white);
// The same grey as the disc behind Engranaje and Llave, so shapes filled with it look like holes
// cut through to the background.
QColor gris() { return QColor(128, 136, 150); }

// Outline mode: a round-capped white stroke with the brush cleared, so the ellipses and arcs that
// follow are drawn as rings and not as solid shapes.
void Pluma(QPainter& p, double grosor) {
  p.setPen(QPen(blanco, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
}
// Fill mode: the pen is cleared so filled shapes have no outline. The default colour is white.
void Relleno(QPainter& p, QColor c = blanco) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
}

// Each pictogram is drawn in white on a coloured disc of the 30 x 30 icon.
void Engranaje(QPainter& p) {
  Relleno(p);
  // Eight teeth 45 degrees apart. Translating to the centre before rotating makes each rotation
  // turn about (15,15). save/restore keeps the rotations from adding up. Each tooth spans radius 5
  // to 10, so it sticks out 3 past the body of radius 7.
  for (int k = 0; k < 8; ++k) {
    p.save();
    p.translate(15, 15);
    p.rotate(45 * k);
    p.drawRect(QRectF(-2, -10, 4, 5));
    p.restore();
  }
  p.drawEllipse(QPointF(15, 15), 7, 7);
  p.setBrush(gris());
  p.drawEllipse(QPointF(15, 15), 3, 3);
}
void Hoja(QPainter& p) {
  Relleno(p);
  QPainterPath h;
  h.moveTo(9, 22);
  // The leaf outline runs from (9,22) up to the tip (23,7) and back. The stroke drawn next starts
  // outside the leaf at (8,24) and so also forms the stem.
  h.cubicTo(7, 12, 14, 6, 23, 7);
  h.cubicTo(24, 16, 18, 23, 9, 22);
  p.drawPath(h);
  Pluma(p, 1.6);
  p.drawLine(QPointF(8, 24), QPointF(18, 13));
}
void Documento(QPainter& p) {
  Relleno(p);
  p.drawRoundedRect(QRectF(9, 6, 13, 18), 2, 2);
  p.setPen(QPen(QColor(120, 120, 120), 1.2));
  // Four text lines at y = 10, 13.5, 17 and 20.5, all inside the page, which spans y 6 to 24.
  for (int k = 0; k < 4; ++k) p.drawLine(QPointF(11.5, 10 + 3.5 * k), QPointF(19.5, 10 + 3.5 * k));
}
void Carro(QPainter& p) {
  Pluma(p, 2);
  // One stroke: the handle from (6,8), down and along the basket, then back across its top at y
  // 11.
  p.drawPolyline(QPolygonF({{6, 8}, {9, 8}, {12, 19}, {22, 19}, {24, 11}, {10, 11}}));
  Relleno(p);
  p.drawEllipse(QPointF(13, 23), 2, 2);
  p.drawEllipse(QPointF(21, 23), 2, 2);
}
void Pantalla(QPainter& p) {
  Relleno(p);
  p.drawRoundedRect(QRectF(6, 7, 18, 13), 2, 2);
  p.drawRect(QRectF(13, 20, 4, 3));
  p.drawRoundedRect(QRectF(10, 22, 10, 2), 1, 1);
}
void Personas(QPainter& p) {
  Relleno(p);
  p.drawEllipse(QPointF(11, 11), 3.5, 3.5);
  p.drawEllipse(QPointF(19, 11), 3.5, 3.5);
  // Angles are in 1/16 of a degree. 0 to 180 degrees is the upper half of the ellipse, so each
  // chord is a pair of shoulders reaching from y 16 to 23.
  p.drawChord(QRectF(5, 16, 12, 14), 0, 180 * 16);
  p.drawChord(QRectF(13, 16, 12, 14), 0, 180 * 16);
}
void Pico(QPainter& p) {
  Relleno(p);
  p.drawPolygon(QPolygonF({{5, 24}, {13, 12}, {17, 17}, {20, 14}, {26, 24}}));
  Pluma(p, 2);
  p.drawArc(QRectF(9, 5, 14, 10), 20 * 16, 140 * 16);
}
void Coche(QPainter& p) {
  Relleno(p);
  p.drawRoundedRect(QRectF(5, 14, 20, 7), 2, 2);
  p.drawPolygon(QPolygonF({{9, 14}, {12, 9}, {19, 9}, {22, 14}}));
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(QPointF(10, 21), 2.5, 2.5);
  p.drawEllipse(QPointF(20, 21), 2.5, 2.5);
}
void Paleta(QPainter& p) {
  Relleno(p);
  p.drawEllipse(QRectF(6, 8, 19, 15));
  // The dots sit at x = 10, 14, 18, 22. They alternate between y 12 and 15 through k % 2.
  const QColor puntos[] = {coral, dorado, verde, azul};
  for (int k = 0; k < 4; ++k) {
    p.setBrush(puntos[k]);
    p.drawEllipse(QPointF(10 + 4 * k, 12 + (k % 2) * 3), 1.8, 1.8);
  }
}
void Chincheta(QPainter& p) {
  Relleno(p);
  QPainterPath c;
  c.moveTo(15, 25);
  c.cubicTo(9, 17, 8, 14, 8, 12);
  // Starting at 180 degrees with a negative sweep goes clockwise on screen over the top of the
  // circle centred at (15,12), from (8,12) to (22,12). The next curve then closes down to the
  // point at (15,25).
  c.arcTo(QRectF(8, 5, 14, 14), 180, -180);
  c.cubicTo(22, 14, 21, 17, 15, 25);
  p.drawPath(c);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(QPointF(15, 12), 2.5, 2.5);
}
void Estrella(QPainter& p) {
  Relleno(p);
  QPolygonF e;
  for (int k = 0; k < 10; ++k) {
    // Even k gives an outer point at radius 9, odd k an inner one at radius 4, 36 degrees apart
    // from straight up. y is subtracted because screen y grows downward; k = 0 gives the top point
    // (15,7).
    const double r = (k % 2) ? 4 : 9, a = M_PI / 2 + k * M_PI / 5;
    e << QPointF(15 + r * std::cos(a), 16 - r * std::sin(a));
  }
  p.drawPolygon(e);
}
void Portatil(QPainter& p) {
  // Reuses the screen pictogram, then draws grey brackets on it.
  Pantalla(p);
  p.setPen(QPen(QColor(80, 80, 80), 1.3));
  p.drawPolyline(QPolygonF({{12, 11}, {10, 13.5}, {12, 16}}));
  p.drawPolyline(QPolygonF({{18, 11}, {20, 13.5}, {18, 16}}));
}
void Libro(QPainter& p) {
  Relleno(p);
  p.drawPolygon(QPolygonF({{5, 9}, {14, 8}, {14, 23}, {5, 22}}));
  p.drawPolygon(QPolygonF({{16, 8}, {25, 9}, {25, 22}, {16, 23}}));
}
void Corazon(QPainter& p) {
  Relleno(p);
  QPainterPath c;
  c.moveTo(15, 24);
  // Two mirrored curves from the bottom tip (15,24) up to the dip at (15,11) and back.
  c.cubicTo(4, 16, 6, 6, 15, 11);
  c.cubicTo(24, 6, 26, 16, 15, 24);
  p.drawPath(c);
}
void ManosCorazon(QPainter& p) {
  Corazon(p);
  Pluma(p, 1.5);
  // An arc from 200 to 340 degrees under the heart, drawn as a stroke.
  p.drawArc(QRectF(4, 14, 22, 12), 200 * 16, 140 * 16);
}
void Cruz(QPainter& p) {
  Relleno(p);
  p.drawRect(QRectF(12, 6, 6, 18));
  p.drawRect(QRectF(6, 12, 18, 6));
}
void Bombilla(QPainter& p) {
  Relleno(p);
  p.drawEllipse(QPointF(15, 12), 6.5, 6.5);
  p.drawRect(QRectF(12, 17, 6, 5));
  p.drawRoundedRect(QRectF(12.5, 22.5, 5, 2.5), 1, 1);
}
void Taza(QPainter& p) {
  Relleno(p);
  p.drawRoundedRect(QRectF(7, 11, 13, 11), 3, 3);
  Pluma(p, 2);
  // The handle is an outline ring beside the cup. The two short lines above are steam and the long
  // line below is the saucer.
  p.drawEllipse(QRectF(18, 13, 6, 6));
  p.drawLine(QPointF(10, 5), QPointF(10, 8));
  p.drawLine(QPointF(14, 5), QPointF(14, 8));
  p.drawLine(QPointF(6, 24), QPointF(22, 24));
}
void Espiga(QPainter& p) {
  Pluma(p, 1.6);
  p.drawLine(QPointF(15, 25), QPointF(15, 7));
  Relleno(p);
  for (int k = 0; k < 4; ++k) {
    // Four pairs of grains at y = 8, 12, 16 and 20, one grain on each side of the stalk at x 15.
    p.drawEllipse(QRectF(9.5, 8 + 4 * k, 5, 3.4));
    p.drawEllipse(QRectF(15.5, 8 + 4 * k, 5, 3.4));
  }
}
void Bocadillo(QPainter& p) {
  Relleno(p);
  p.drawRoundedRect(QRectF(5, 7, 20, 13), 5, 5);
  p.drawPolygon(QPolygonF({{9, 19}, {9, 25}, {15, 19}}));
}
void Matraz(QPainter& p) {
  Relleno(p);
  p.drawPolygon(QPolygonF({{12, 6}, {18, 6}, {18, 12}, {24, 23}, {6, 23}, {12, 12}}));
  p.setBrush(verde);
  // The liquid, in verde, fills the lower part of the white flask.
  p.drawPolygon(QPolygonF({{9, 18}, {21, 18}, {23, 22}, {7, 22}}));
}
void Globo(QPainter& p) {
  Pluma(p, 1.8);
  p.drawEllipse(QPointF(15, 15), 9, 9);
  p.drawEllipse(QRectF(11, 6, 8, 18));
  p.drawLine(QPointF(6, 15), QPointF(24, 15));
}
void Nota(QPainter& p) {
  Relleno(p);
  p.drawEllipse(QPointF(11, 21), 3.5, 2.8);
  p.drawEllipse(QPointF(20, 19), 3.5, 2.8);
  Pluma(p, 2);
  p.drawLine(QPointF(14, 21), QPointF(14, 8));
  p.drawLine(QPointF(23, 19), QPointF(23, 6));
  p.drawLine(QPointF(14, 8), QPointF(23, 6));
}
void Calculadora(QPainter& p) {
  Relleno(p);
  p.drawRoundedRect(QRectF(8, 5, 14, 20), 2, 2);
  p.setBrush(QColor(120, 120, 120));
  p.drawRect(QRectF(10, 7, 10, 4));
  // A 3 x 3 grid of keys 3.6 apart, so column x is 10, 13.6 or 17.2.
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 3; ++c) p.drawRect(QRectF(10 + 3.6 * c, 13 + 3.6 * f, 2.4, 2.4));
}
void Lapiz(QPainter& p) {
  Relleno(p);
  p.save();
  p.translate(15, 15);
  // The pencil is drawn vertically in local coordinates and turned 45 degrees about the centre.
  // Positive rotation is clockwise on screen, so the tip at local y 5..10 ends up pointing down
  // and to the left.
  p.rotate(45);
  p.drawRect(QRectF(-2.5, -10, 5, 15));
  p.drawPolygon(QPolygonF({{-2.5, 5}, {2.5, 5}, {0, 10}}));
  p.restore();
}
void Mascara(QPainter& p) {
  Relleno(p);
  // Starting at 180 degrees and sweeping 180 covers the lower half of the ellipse, which makes the
  // mask's bottom. The band drawn next squares off its top edge.
  p.drawChord(QRectF(6, 4, 18, 20), 180 * 16, 180 * 16);
  p.drawRect(QRectF(6, 12, 18, 3));
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawEllipse(QPointF(11, 15), 2, 1.5);
  p.drawEllipse(QPointF(19, 15), 2, 1.5);
}
void Atomo(QPainter& p) {
  Pluma(p, 1.4);
  // Three orbits 60 degrees apart, each rotated about the centre, with save/restore so the turns
  // do not add up.
  for (int k = 0; k < 3; ++k) {
    p.save();
    p.translate(15, 15);
    p.rotate(60 * k);
    p.drawEllipse(QRectF(-10, -4, 20, 8));
    p.restore();
  }
  Relleno(p);
  p.drawEllipse(QPointF(15, 15), 2.2, 2.2);
}
void Casa(QPainter& p) {
  Relleno(p);
  // The roof's base at y 15 overlaps the wall's top at y 14, so no seam shows between them.
  p.drawPolygon(QPolygonF({{5, 15}, {15, 6}, {25, 15}}));
  p.drawRect(QRectF(8, 14, 14, 10));
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRect(QRectF(13, 18, 4, 6));
}
void Balon(QPainter& p) {
  Relleno(p);
  p.drawEllipse(QPointF(15, 15), 9, 9);
  p.setBrush(QColor(60, 60, 60));
  QPolygonF pent;
  for (int k = 0; k < 5; ++k) {
    // Five vertices at radius 3.5, starting at -pi/2, which points straight up on screen because y
    // grows downward.
    const double a = -M_PI / 2 + k * 2 * M_PI / 5;
    pent << QPointF(15 + 3.5 * std::cos(a), 15 + 3.5 * std::sin(a));
  }
  p.drawPolygon(pent);
}
void Impresora(QPainter& p) {
  Relleno(p);
  p.drawRect(QRectF(10, 6, 10, 6));
  p.drawRoundedRect(QRectF(5, 11, 20, 9), 2, 2);
  p.drawRect(QRectF(10, 18, 10, 7));
  p.setBrush(coral);
  p.drawEllipse(QPointF(21, 14), 1.2, 1.2);
}
void Rayo(QPainter& p) {
  Relleno(p);
  p.drawPolygon(QPolygonF({{17, 4}, {8, 17}, {14, 17}, {12, 26}, {22, 12}, {16, 12}}));
}
void Gota(QPainter& p) {
  Relleno(p);
  QPainterPath g;
  g.moveTo(15, 5);
  g.cubicTo(10, 12, 8, 16, 8, 18);
  // Sweeping +180 from 180 degrees runs counter-clockwise through the bottom of the circle centred
  // at (15,18), from (8,18) to (22,18). This forms the round base of the drop.
  g.arcTo(QRectF(8, 11, 14, 14), 180, 180);
  g.cubicTo(22, 16, 20, 12, 15, 5);
  p.drawPath(g);
}
void Llave(QPainter& p) {
  Pluma(p, 3.2);
  p.drawLine(QPointF(9, 22), QPointF(18, 13));
  Relleno(p);
  p.drawEllipse(QPointF(20, 10), 5, 5);
  p.setBrush(gris());
  // A grey slot cut into the top of the key's head.
  p.drawRect(QRectF(18.5, 4, 3, 6));
}
void Camara(QPainter& p) {
  Relleno(p);
  p.drawRoundedRect(QRectF(5, 10, 20, 13), 2, 2);
  p.drawRect(QRectF(11, 7, 8, 4));
  p.setBrush(QColor(90, 90, 90));
  p.drawEllipse(QPointF(15, 16.5), 4, 4);
}
void Tijeras(QPainter& p) {
  Pluma(p, 1.8);
  p.drawEllipse(QPointF(10, 21), 3, 3);
  p.drawEllipse(QPointF(20, 21), 3, 3);
  p.drawLine(QPointF(12, 18.5), QPointF(20, 6));
  p.drawLine(QPointF(18, 18.5), QPointF(10, 6));
}
void Arbol(QPainter& p) {
  Relleno(p);
  p.drawEllipse(QPointF(15, 11), 8, 7);
  p.drawRect(QRectF(13, 16, 4, 9));
}
void Ancla(QPainter& p) {
  Pluma(p, 2);
  p.drawEllipse(QPointF(15, 7.5), 2.2, 2.2);
  p.drawLine(QPointF(15, 10), QPointF(15, 24));
  p.drawLine(QPointF(11, 13), QPointF(19, 13));
  // The lower half of the ellipse, from 180 to 360 degrees, forms the flukes.
  p.drawArc(QRectF(7, 12, 16, 13), 180 * 16, 180 * 16);
}
void Escudo(QPainter& p) {
  Relleno(p);
  QPainterPath e;
  e.moveTo(15, 5);
  e.lineTo(24, 8);
  e.cubicTo(24, 17, 20, 22, 15, 25);
  e.cubicTo(10, 22, 6, 17, 6, 8);
  e.closeSubpath();
  p.drawPath(e);
  p.setPen(QPen(verde, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({{11, 14}, {14, 18}, {19, 11}}));
}
void Camiseta(QPainter& p) {
  Relleno(p);
  p.drawPolygon(QPolygonF({{10, 6}, {5, 10}, {8, 14}, {10, 12}, {10, 24}, {20, 24}, {20, 12}, {22, 14}, {25, 10}, {20, 6}, {17, 8}, {13, 8}}));
}
void Jarron(QPainter& p) {
  Relleno(p);
  QPainterPath j;
  j.moveTo(12, 5);
  j.lineTo(18, 5);
  j.cubicTo(18, 9, 24, 12, 23, 18);
  j.cubicTo(22, 24, 19, 25, 15, 25);
  j.cubicTo(11, 25, 8, 24, 7, 18);
  j.cubicTo(6, 12, 12, 9, 12, 5);
  p.drawPath(j);
}
void FlechaAtras(QPainter& p) {
  Relleno(p);
  p.drawPolygon(QPolygonF({{5, 15}, {14, 7}, {14, 12}, {24, 12}, {24, 18}, {14, 18}, {14, 23}}));
}

// One table entry: indice is the slot (x = 30 * indice), fondo is the disc colour and dibujo draws
// the pictogram.
struct Icono {
  int indice;
  QColor fondo;
  std::function<void(QPainter&)> dibujo;
};

}  // namespace

QImage DibujarIconos() {
  // This local gris has the same values as the file's gris() function and hides it inside this
  // function.
  const QColor gris(128, 136, 150), morado(140, 96, 180), turquesa(40, 160, 170), naranja(236, 138, 60),
      rosa(224, 104, 160), oliva(130, 150, 60), marron(150, 100, 66), rojo(214, 70, 70), teja(200, 96, 70),
      celeste(80, 170, 220), azulMar(40, 110, 170);
  const Icono iconos[] = {
      {0, gris, Engranaje},        {1, verde, Hoja},          {2, azul, Documento},     {3, naranja, Carro},
      {4, turquesa, Pantalla},     {5, rosa, Personas},       {7, marron, Pico},        {8, rojo, Coche},
      {9, morado, Paleta},         {10, coral, Chincheta},    {11, dorado, Estrella},   {12, azul, Portatil},
      {13, teja, Libro},           {14, rosa, ManosCorazon},  {15, coral, Corazon},     {16, rojo, Cruz},
      {17, dorado, Bombilla},      {18, naranja, Taza},       {19, oliva, Espiga},      {20, turquesa, Bocadillo},
      {21, morado, Matraz},        {23, celeste, Globo},      {24, morado, Nota},       {25, gris, Calculadora},
      {26, teja, Lapiz},           {27, rosa, Mascara},       {28, marron, Casa},       {29, azul, Atomo},
      {31, verde, Balon},          {32, gris, Impresora},     {33, dorado, Rayo},       {34, celeste, Gota},
      {35, gris, Llave},           {36, turquesa, Camara},    {37, rosa, Tijeras},      {38, marron, Arbol},
      {39, azulMar, Ancla},        {40, oliva, Escudo},       {41, morado, Camiseta},   {42, teja, Jarron},
      {43, marino, FlechaAtras},
  };
  // 44 slots of 30 give 1320 x 30. The strip is filled white so that slots without an entry stay
  // white.
  QImage img(30 * 44, 30, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (const Icono& i : iconos) {
    // Each tile is white underneath, so the antialiased edge of its disc blends into white as in
    // the strip.
    QImage una(30, 30, QImage::Format_ARGB32);
    una.fill(Qt::white);
    QPainter p(&una);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(i.fondo);
    // The disc is inset by 1 on each side, 28 across inside the 30 x 30 tile.
    p.drawEllipse(QRectF(1, 1, 28, 28));
    p.save();
    i.dibujo(p);
    p.restore();
    // Ends painting before the tile is used as the source of the copy.
    p.end();
    QPainter q(&img);
    // Slot x is 30 * indice; for example, index 43 starts at x 1290, the last slot.
    q.drawImage(30 * i.indice, 0, una);
  }
  return img;
}
