// vector.DXG: the floor, the walls, the doors, the statues, the signs, the speech bubble,
// the mini-map frame, the cover band and the torch.

#include <QPainter>
#include <QPainterPath>

#include "tools/artwork_laberinto/laberinto_dibujos.h"
#include "tools/paleta.h"

namespace laberinto {

namespace {

// The opening of the long walls (wall top and wall face), in picture coordinates.
constexpr int kHuecoDesde = 262;
// The top (Cima) and the face (Cara) cut out the same span, so changing either constant moves both
// gaps together. The span is 398 - 262 = 136 pixels wide.
constexpr int kHuecoHasta = 398;

// A 64 x 64 floor tile: cream fill, a 2-pixel border slightly darker than the fill, and two
// lighter 20-pixel squares in opposite corners along the diagonal.
QImage Suelo() {
  QImage img = Lienzo(64, 64);
  QPainter p(&img);
  p.fillRect(img.rect(), paleta::crema);
  p.setPen(QPen(paleta::crema.darker(112), 2));
  p.drawRect(1, 1, 62, 62);
  p.fillRect(QRect(8, 8, 20, 20), paleta::cremaClaro);
  p.fillRect(QRect(36, 36, 20, 20), paleta::cremaClaro);
  return img;
}

// A wall's top seen from above: a band with a lighter edge, transparent in [hueco).
QImage Cima(int ancho, bool hueco) {
  QImage img = Lienzo(ancho, 87);
  QPainter p(&img);
  // Fills columns x0..x1 over the full 87-pixel height. The body is navy, with an 8-pixel blue
  // strip on top and an 8-pixel darker strip at rows 79..86, so each section carries its own
  // edges.
  auto tramo = [&](int x0, int x1) {
    p.fillRect(QRect(x0, 0, x1 - x0, 87), paleta::marino);
    p.fillRect(QRect(x0, 0, x1 - x0, 8), paleta::azul);
    p.fillRect(QRect(x0, 79, x1 - x0, 8), paleta::marino.darker(130));
  };
  // With hueco, columns kHuecoDesde..kHuecoHasta are never painted and stay transparent from
  // Lienzo. For width 620 the sections are 0..262 and 398..620.
  if (hueco) {
    tramo(0, kHuecoDesde);
    tramo(kHuecoHasta, ancho);
  } else {
    tramo(0, ancho);
  }
  return img;
}

// A wall's face below its top, bricks in two blues, with the opening.
QImage Cara(int ancho) {
  QImage img = Lienzo(ancho, 130);
  QPainter p(&img);
  const QColor ladrillo = paleta::azul;
  const QColor junta = paleta::azul.darker(140);
  // Five courses of 26 rows fill the 130-pixel height. Each course is first flooded with the joint
  // colour, then 56 x 22 bricks on a 60-pixel pitch leave 2-pixel joints around each brick.
  for (int fila = 0; fila < 130; fila += 26) {
    // Odd courses start half a pitch to the left, giving the staggered bond. For example, course 1
    // (row 26) has bricks at x = -28, 32, 92 and so on.
    const int desfase = (fila / 26) % 2 ? 30 : 0;
    p.fillRect(QRect(0, fila, ancho, 26), junta);
    for (int x = -desfase; x < ancho; x += 60) p.fillRect(QRect(x + 2, fila + 2, 56, 22), ladrillo);
  }
  // A darker 12-pixel strip over rows 118..129 is painted over the last course to form the wall's
  // foot.
  p.fillRect(QRect(0, 118, ancho, 12), paleta::marino.darker(120));
  // Clear mode writes transparent pixels instead of blending over them. The opening is only cut
  // when the picture extends past kHuecoHasta, so a narrower face stays whole.
  if (ancho > kHuecoHasta) {
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(kHuecoDesde, 0, kHuecoHasta - kHuecoDesde, 130), Qt::transparent);
  }
  return img;
}

// A side piece of a wall: navy when delante, darker otherwise, with a 4-pixel blue strip down its
// left edge.
QImage Lateral(int ancho, int alto, bool delante) {
  QImage img = Lienzo(ancho, alto);
  QPainter p(&img);
  p.fillRect(img.rect(), delante ? paleta::marino : paleta::marino.darker(120));
  p.fillRect(QRect(0, 0, 4, alto), paleta::azul);
  return img;
}

}  // namespace

// Frame and leaves are both arches: a straight side, a cubic top, the other side, closed along the
// bottom at y 130. The leaf arch is inset 12 pixels each side so the frame shows around it.
QImage Puerta(int estado) {
  QImage img = Lienzo(146, 130);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Frame.
  p.setBrush(estado == 2 ? paleta::dorado : paleta::maderaOscura);
  QPainterPath arco;
  arco.moveTo(6, 130);
  arco.lineTo(6, 40);
  arco.cubicTo(6, 2, 140, 2, 140, 40);
  arco.lineTo(140, 130);
  arco.closeSubpath();
  p.drawPath(arco);
  // Leaves, or the dark way in when open.
  QPainterPath hoja;
  hoja.moveTo(18, 130);
  hoja.lineTo(18, 44);
  hoja.cubicTo(18, 16, 128, 16, 128, 44);
  hoja.lineTo(128, 130);
  hoja.closeSubpath();
  // Open: the leaf arch becomes the dark opening, and two 14-pixel wooden strips at its sides
  // stand for the leaves folded back.
  if (estado == 1) {
    p.setBrush(QColor(24, 28, 48));
    p.drawPath(hoja);
    p.setBrush(paleta::madera);
    p.drawRect(QRectF(18, 44, 14, 86));
    p.drawRect(QRectF(114, 44, 14, 86));
  } else {
    // Closed or hovered: the leaf is filled (lighter gold when hovered), then three vertical
    // grooves and two knobs are drawn over it.
    p.setBrush(estado == 2 ? paleta::dorado.lighter(115) : paleta::madera);
    p.drawPath(hoja);
    p.setPen(QPen(paleta::maderaOscura, 2));
    p.drawLine(QPointF(73, 20), QPointF(73, 130));
    for (int x : {40, 106}) p.drawLine(QPointF(x, 30), QPointF(x, 130));
    p.setPen(Qt::NoPen);
    // darker(100) returns the colour unchanged, so a closed door gets plain gold knobs. A hovered
    // door gets knobs darkened by 150 so they stand out on the lighter gold leaf.
    p.setBrush(paleta::dorado.darker(estado == 2 ? 150 : 100));
    p.drawEllipse(QPointF(64, 84), 4, 4);
    p.drawEllipse(QPointF(82, 84), 4, 4);
  }
  return img;
}

namespace {

// A 64 x 120 gold statue on a dark plinth over a soft shadow. sentada draws a wider body plus a
// lap block at y 74..92; otherwise it draws a narrow standing body. Both share the same head and
// head-dress.
QImage Estatua(bool sentada) {
  QImage img = Lienzo(64, 120);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawEllipse(QPointF(32, 114), 28, 5);
  p.setBrush(paleta::maderaOscura);
  p.drawRect(QRectF(8, 92, 48, 22));
  p.setBrush(paleta::dorado);
  if (sentada) {
    p.drawRoundedRect(QRectF(16, 46, 32, 46), 8, 8);
    p.drawRoundedRect(QRectF(14, 74, 36, 18), 4, 4);
  } else {
    p.drawRoundedRect(QRectF(20, 40, 24, 52), 8, 8);
  }
  // The head-dress.
  p.setBrush(paleta::azul);
  // The trapezoid spans y 12..40 and is drawn before the face, so the face ellipse and the two eye
  // marks sit on top of it.
  QPainterPath tocado;
  tocado.moveTo(18, 40);
  tocado.lineTo(22, 12);
  tocado.lineTo(42, 12);
  tocado.lineTo(46, 40);
  tocado.closeSubpath();
  p.drawPath(tocado);
  p.setBrush(paleta::dorado);
  p.drawEllipse(QPointF(32, 26), 8, 10);
  p.setBrush(paleta::marino);
  p.drawRect(QRectF(26, 24, 4, 2));
  p.drawRect(QRectF(34, 24, 4, 2));
  return img;
}

// The 3-pixel outline is inset 1.5 pixels so the whole stroke stays inside the picture. The two
// dots sit 8 pixels in from each side, centred vertically.
QImage Rotulo(int ancho, int alto, const QColor& fondo) {
  QImage img = Lienzo(ancho, alto);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(paleta::maderaOscura, 3));
  p.setBrush(fondo);
  p.drawRoundedRect(QRectF(1.5, 1.5, ancho - 3, alto - 3), 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(paleta::maderaOscura);
  p.drawEllipse(QPointF(8, alto / 2.0), 2, 2);
  p.drawEllipse(QPointF(ancho - 8, alto / 2.0), 2, 2);
  return img;
}

QImage Bocadillo() {
  QImage img = Lienzo(290, 84);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The bubble and its tail are united into one path before stroking, so the outline runs around
  // both without a seam where the tail joins.
  QPainterPath b;
  b.addRoundedRect(QRectF(16, 2, 272, 66), 14, 14);
  QPainterPath cola;
  cola.moveTo(34, 60);
  cola.lineTo(4, 82);
  cola.lineTo(56, 64);
  cola.closeSubpath();
  p.setPen(QPen(paleta::marino, 2));
  p.setBrush(paleta::cremaClaro);
  p.drawPath(b.united(cola));
  return img;
}

// The mini-map: the four wall rows and the two passages, on the same scale as the figure's
// mark (x / 24 + 30, y / 18 + 70).
QImage MarcoMapa() {
  QImage img = Lienzo(124, 120);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(paleta::dorado, 3));
  p.setBrush(QColor(24, 36, 80, 220));
  p.drawRoundedRect(QRectF(2, 2, 120, 116), 10, 10);
  // mx and my map maze coordinates onto the frame. For example, the wall row at y -974.7 lands at
  // 70 - 54.15 ≈ 15.8. The rows run from x -580 (≈ 5.8) to x 1040 (≈ 73.3).
  auto mx = [](double x) { return 30 + x / 24; };
  auto my = [](double y) { return 70 + y / 18; };
  p.setPen(QPen(paleta::azulClaro, 2));
  for (double y : {-974.7, -626.0, -277.3, 71.3}) p.drawLine(QPointF(mx(-580), my(y)), QPointF(mx(1040), my(y)));
  p.setPen(QPen(paleta::dorado, 2));
  // Doors of the top and middle rows.
  for (double x : {-521.3, -324.7, -121.3, 271.3, 469.3, 671.3})
    p.drawLine(QPointF(mx(x), my(-887)), QPointF(mx(x + 146), my(-887)));
  for (double x : {-123.3, 73.3, 273.3}) p.drawLine(QPointF(mx(x), my(-538)), QPointF(mx(x + 146), my(-538)));
  return img;
}

// An 820 x 700 dark panel with 2 x 2 dots every 40 pixels. Alternate rows shift by 20, so the dots
// form a diagonal lattice.
QImage Banda() {
  QImage img = Lienzo(820, 700);
  QPainter p(&img);
  p.fillRect(img.rect(), QColor(18, 22, 40));
  for (int y = 0; y < 700; y += 40)
    for (int x = (y / 40) % 2 ? 20 : 0; x < 820; x += 40) p.fillRect(QRect(x, y, 2, 2), QColor(60, 70, 110));
  return img;
}

// The torch: four flame patterns side by side.
QImage Antorcha() {
  // Four 24-pixel frames sit side by side, which is why ColeccionEscenario passes 4 patterns for
  // this picture.
  QImage img = Lienzo(24 * 4, 52);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Per-frame flame height and sideways sway of the tip. For example, frame 1 reaches y 24 - 24 =
  // 0 with its tip at x 24 + 12 + 2 = 38.
  const double altura[] = {20, 24, 18, 22};
  const double vaiven[] = {0, 2, -1, -2};
  for (int k = 0; k < 4; ++k) {
    const double x = k * 24;
    p.setBrush(paleta::maderaOscura);
    p.drawRect(QRectF(x + 9, 26, 6, 26));
    p.setBrush(paleta::madera);
    p.drawRect(QRectF(x + 6, 24, 12, 5));
    QPainterPath llama;
    llama.moveTo(x + 5, 24);
    // Two cubics run from the left base (x+5) up to the tip and down to the right base (x+19).
    // Repeating the tip as a control point leaves a sharp point there.
    llama.cubicTo(x + 4, 24 - altura[k] / 2, x + 12 + vaiven[k], 24 - altura[k], x + 12 + vaiven[k], 24 - altura[k]);
    llama.cubicTo(x + 12 + vaiven[k], 24 - altura[k], x + 20, 24 - altura[k] / 2, x + 19, 24);
    llama.closeSubpath();
    p.setBrush(paleta::coral);
    p.drawPath(llama);
    p.setBrush(paleta::dorado);
    // The inner glow moves half as far sideways as the flame's tip.
    p.drawEllipse(QPointF(x + 12 + vaiven[k] / 2, 19), 4, 5);
  }
  return img;
}

}  // namespace

// Each entry pairs a name with a picture. Only the torch is split into frames (4 patterns of 24 x
// 52); every other entry is a single pattern the size of its picture.
QList<platform::ImagenColeccion> ColeccionEscenario() {
  QList<platform::ImagenColeccion> l;
  l << Imagen(QStringLiteral("background"), Suelo());
  l << Imagen(QStringLiteral("paredEx"), Cima(172, false));
  l << Imagen(QStringLiteral("lateral1"), Lateral(20, 280, true));
  l << Imagen(QStringLiteral("lateral2"), Lateral(20, 280, false));
  l << Imagen(QStringLiteral("lateralPaso"), Lateral(28, 217, true));
  l << Imagen(QStringLiteral("paredUp"), Cima(620, true));
  l << Imagen(QStringLiteral("pared"), Cara(620));
  l << Imagen(QStringLiteral("puertaB"), Puerta(0));
  l << Imagen(QStringLiteral("puer3"), Puerta(1));
  l << Imagen(QStringLiteral("faraon1"), Estatua(false));
  l << Imagen(QStringLiteral("faraon2"), Estatua(true));
  l << Imagen(QStringLiteral("rotulos"), Rotulo(240, 64, paleta::azulClaro));
  l << Imagen(QStringLiteral("rotulo1"), Rotulo(150, 44, paleta::cremaClaro));
  l << Imagen(QStringLiteral("rotulo2"), Rotulo(150, 44, paleta::verdeClaro));
  l << Imagen(QStringLiteral("tabla1"), Rotulo(180, 40, paleta::cremaClaro));
  l << Imagen(QStringLiteral("zoomC"), MarcoMapa());
  l << Imagen(QStringLiteral("bocadillo"), Bocadillo());
  l << Imagen(QStringLiteral("zoom"), Banda());
  l << Imagen(QStringLiteral("antorcha"), Antorcha(), 4);
  return l;
}

}  // namespace laberinto
