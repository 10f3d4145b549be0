/*
 * Draws the menu's guide, a girl with a ponytail and a backpack. The output is a nine-frame strip
 * (six side-view walking frames, then front views with the right arm down, waving and pointing), a
 * five-frame strip of her walking away into a growing light, and an empty speech bubble. Each
 * frame is painted by Guia from a Pose, which chooses the view, the leg and arm swing and a
 * vertical bounce. Brazo and Pierna build limbs from Miembro strokes whose ends Punta computes,
 * and Cabeza draws the head for the view. Strips are kAnchoCuadro wide per frame and kAltoCuadro
 * high, transparent outside the figure.
 */
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "menu_dibujos.h"

using namespace paleta;

namespace {

enum class Vista { Lado, Frente, Espalda };

// The defaults give a still front view with both arms down. piernas and brazos are read only in
// the side view, brazoDerecho only in the front view, and bote in every view.
struct Pose {
  Vista vista = Vista::Frente;
  double piernas = 0;    // side view: swing of the front leg, degrees (back leg opposite)
  double brazos = 0;     // side view: swing of the front arm, degrees
  double bote = 0;       // vertical bounce of the body, pixels (down positive)
  int brazoDerecho = 0;  // front view: 0 down, 1 waving, 2 pointing
};

const QColor camiseta = coral;
const QColor pantalon = marino;
const QColor zapato(60, 44, 40);
const QColor mochila = dorado;

// Angles are measured from straight down, positive toward +x, so 0 degrees points down and 90
// points right. For example, 30 degrees with length 20 ends at (10, 17.3) from desde. The pen is
// reset to none so later fills have no outline.
void Miembro(QPainter& p, QPointF desde, double grados, double largo, double grosor, QColor color) {
  const double r = grados * M_PI / 180.0;
  const QPointF hasta = desde + QPointF(std::sin(r) * largo, std::cos(r) * largo);
  p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(desde, hasta);
  p.setPen(Qt::NoPen);
}

// Uses the same angle convention as Miembro, so callers can find where one stroke ends and attach
// the next part there.
QPointF Punta(QPointF desde, double grados, double largo) {
  const double r = grados * M_PI / 180.0;
  return desde + QPointF(std::sin(r) * largo, std::cos(r) * largo);
}

// The elbow is taken at 18 of the sleeve's 20 pixels, so the forearm starts inside the sleeve's
// round cap. The forearm bends only 0.6 of the upper-arm angle, and the hand sits 19 pixels along
// it.
void Brazo(QPainter& p, QPointF hombro, double grados) {
  Miembro(p, hombro, grados, 20, 8, camiseta);
  const QPointF codo = Punta(hombro, grados, 18);
  Miembro(p, codo, grados * 0.6, 18, 6, piel);
  p.setBrush(piel);
  p.drawEllipse(Punta(codo, grados * 0.6, 19), 3.8, 3.8);
}

// The foot is placed 54 pixels out, 2 beyond the 52-pixel leg. The side-view shoe reaches 10
// pixels forward, while the front shoe is centred.
void Pierna(QPainter& p, QPointF cadera, double grados, bool deLado) {
  Miembro(p, cadera, grados, 52, 10, pantalon);
  const QPointF pie = Punta(cadera, grados, 54);
  p.setBrush(zapato);
  if (deLado)
    p.drawRoundedRect(QRectF(pie.x() - 5, pie.y() - 3, 15, 7), 3, 3);
  else
    p.drawRoundedRect(QRectF(pie.x() - 6, pie.y() - 3, 12, 7), 3, 3);
}

// Drawing order matters: hair behind the head first, then the face over it, then the fringe and
// features. A back view stops after the hair, the coral tie and the ponytail, so no face is drawn.
void Cabeza(QPainter& p, QPointF c, Vista vista) {
  p.setPen(Qt::NoPen);
  // Hair behind the head (and the ponytail).
  p.setBrush(pelo);
  if (vista == Vista::Lado) {
    QPainterPath cola;
    cola.moveTo(c + QPointF(-10, -6));
    cola.cubicTo(c + QPointF(-24, -4), c + QPointF(-22, 14), c + QPointF(-16, 20));
    cola.cubicTo(c + QPointF(-14, 10), c + QPointF(-10, 4), c + QPointF(-6, 2));
    cola.closeSubpath();
    p.drawPath(cola);
  } else if (vista == Vista::Frente) {
    p.drawRoundedRect(QRectF(c.x() - 15.5, c.y() - 6, 8, 21), 4, 4);
    p.drawRoundedRect(QRectF(c.x() + 7.5, c.y() - 6, 8, 21), 4, 4);
  }
  if (vista == Vista::Espalda) {
    // The hair ellipse is slightly larger than the face (14 x 14.5 against 13 x 14), so from
    // behind it covers the whole head.
    p.drawEllipse(c, 14, 14.5);
    p.drawRoundedRect(QRectF(c.x() - 4, c.y() + 6, 8, 18), 4, 4);
    p.setBrush(coral);
    p.drawRoundedRect(QRectF(c.x() - 5, c.y() + 4, 10, 4), 2, 2);
    return;
  }
  p.setBrush(piel);
  p.drawEllipse(c, 13, 14);
  if (vista == Vista::Lado) p.drawEllipse(c + QPointF(12, 3), 3, 3);  // nose
  // Fringe.
  p.setBrush(pelo);
  QPainterPath flequillo;
  if (vista == Vista::Lado) {
    flequillo.moveTo(c + QPointF(-14, 4));
    flequillo.cubicTo(c + QPointF(-16, -16), c + QPointF(10, -20), c + QPointF(14, -4));
    flequillo.cubicTo(c + QPointF(6, -8), c + QPointF(-2, -6), c + QPointF(-4, 6));
  } else {
    flequillo.moveTo(c + QPointF(-14, 6));
    flequillo.cubicTo(c + QPointF(-16, -18), c + QPointF(16, -18), c + QPointF(14, 6));
    flequillo.cubicTo(c + QPointF(12, -4), c + QPointF(4, -6), c + QPointF(0, -4));
    flequillo.cubicTo(c + QPointF(-4, -6), c + QPointF(-12, -4), c + QPointF(-14, 6));
  }
  flequillo.closeSubpath();
  p.drawPath(flequillo);
  // Face.
  p.setBrush(QColor(50, 36, 40));
  if (vista == Vista::Lado) {
    p.drawEllipse(c + QPointF(6, 1), 1.8, 2.2);
  } else {
    p.drawEllipse(c + QPointF(-5, 1), 1.8, 2.2);
    p.drawEllipse(c + QPointF(5, 1), 1.8, 2.2);
    p.setBrush(QColor(240, 150, 150, 150));
    p.drawEllipse(c + QPointF(-8, 6), 2.6, 1.6);
    p.drawEllipse(c + QPointF(8, 6), 2.6, 1.6);
  }
  p.setPen(QPen(QColor(150, 60, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, counter-clockwise from 3 o'clock. Starting at 200
  // degrees and spanning 110 or 140 degrees passes through 270, the bottom, drawing a smile.
  if (vista == Vista::Lado)
    p.drawArc(QRectF(c.x() + 3, c.y() + 3, 7, 5), 200 * 16, 110 * 16);
  else
    p.drawArc(QRectF(c.x() - 4, c.y() + 3, 8, 6), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
}

// Coordinates are for one frame with the body centred on x 28 and the head at y 28. b shifts every
// part down together. Parts are painted back to front: the far arm and leg before the body, the
// near leg and arm after it.
void Guia(QPainter& p, const Pose& pose) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  const double b = pose.bote;
  const QPointF cabeza(28, 28 + b);
  if (pose.vista == Vista::Lado) {
    const QPointF cadera(28, 94 + b), hombro(28, 52 + b);
    Brazo(p, hombro, -pose.brazos);                  // far arm
    Pierna(p, cadera, -pose.piernas, true);          // far leg
    p.setBrush(mochila);
    p.drawRoundedRect(QRectF(11, 50 + b, 12, 30), 4, 4);
    p.setBrush(camiseta);
    p.drawRoundedRect(QRectF(19, 46 + b, 19, 44), 7, 7);
    p.setBrush(pantalon);
    p.drawRoundedRect(QRectF(20, 84 + b, 17, 14), 4, 4);
    Pierna(p, cadera, pose.piernas, true);           // near leg
    p.setBrush(piel);
    p.drawRect(QRectF(25, 39 + b, 6, 8));
    Cabeza(p, cabeza, Vista::Lado);
    Brazo(p, hombro, pose.brazos);                   // near arm
    return;
  }
  const bool espalda = pose.vista == Vista::Espalda;
  const QPointF caderaI(22, 94 + b), caderaD(34, 94 + b);
  // The legs splay ±2 degrees from straight down, and the shorts drawn next cover their tops.
  Pierna(p, caderaI, 2, false);
  Pierna(p, caderaD, -2, false);
  p.setBrush(pantalon);
  p.drawRoundedRect(QRectF(15, 84 + b, 26, 14), 4, 4);
  p.setBrush(piel);
  p.drawRect(QRectF(25, 39 + b, 6, 8));
  p.setBrush(camiseta);
  p.drawRoundedRect(QRectF(14, 46 + b, 28, 44), 8, 8);
  Brazo(p, QPointF(16, 52 + b), 8);
  // From behind, the right arm always hangs down, because brazoDerecho is honoured only in the
  // front view.
  if (espalda || pose.brazoDerecho == 0) {
    Brazo(p, QPointF(40, 52 + b), -8);
  } else {
    // Waving (hand up) or pointing (arm out to the right).
    const bool saluda = pose.brazoDerecho == 1;
    const QPointF hombro(39, 52 + b);
    // Waving raises the hand to y 28, above the shoulder. Pointing holds the hand out at x 53 near
    // shoulder height.
    const QPointF codo = saluda ? QPointF(48, 44 + b) : QPointF(48, 56 + b);
    const QPointF mano = saluda ? QPointF(50, 28 + b) : QPointF(53, 52 + b);
    p.setPen(QPen(camiseta, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hombro, codo);
    p.setPen(QPen(piel, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(codo, mano);
    p.setPen(Qt::NoPen);
    p.setBrush(piel);
    p.drawEllipse(mano, 3.8, 3.8);
  }
  // From behind, the backpack and its pocket are drawn over the shirt. From the front, a badge
  // takes their place.
  if (espalda) {
    p.setBrush(mochila);
    p.drawRoundedRect(QRectF(17, 50 + b, 22, 30), 5, 5);
    p.setBrush(QColor(214, 156, 56));
    p.drawRoundedRect(QRectF(20, 64 + b, 16, 10), 3, 3);
  } else {
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(28, 62 + b), 5, 5);  // a star badge
    p.setBrush(dorado);
    p.drawEllipse(QPointF(28, 62 + b), 3, 3);
  }
  Cabeza(p, cabeza, pose.vista);
}

QImage Tira(int cuadros) {
  QImage img(kAnchoCuadro * cuadros, kAltoCuadro, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

}  // namespace

// Frames 0..5 form one walking cycle with the phase stepping 60 degrees. Legs swing ±24 degrees
// and arms the opposite way ±28. The bounce 2|cos| is 2 at frames 0 and 3 and 1 elsewhere. Every
// frame is shifted 8 pixels down.
QImage DibujarFigura() {
  QImage img = Tira(9);
  QPainter p(&img);
  for (int k = 0; k < 6; ++k) {
    const double fase = 2 * M_PI * k / 6.0;
    Pose pose;
    pose.vista = Vista::Lado;
    pose.piernas = 24 * std::sin(fase);
    pose.brazos = -28 * std::sin(fase);
    pose.bote = 2 * std::fabs(std::cos(fase));
    p.save();
    p.translate(k * kAnchoCuadro, 8);
    Guia(p, pose);
    p.restore();
  }
  // Frames 6, 7 and 8 set brazoDerecho to 0, 1 and 2: arm down, waving, pointing.
  for (int k = 6; k < 9; ++k) {
    Pose pose;
    pose.vista = Vista::Frente;
    pose.brazoDerecho = k - 6;
    p.save();
    p.translate(k * kAnchoCuadro, 8);
    Guia(p, pose);
    p.restore();
  }
  return img;
}

QImage DibujarPuerta() {
  QImage img = Tira(5);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int k = 0; k < 5; ++k) {
    p.save();
    p.translate(k * kAnchoCuadro, 0);
    // The clip keeps the growing light from spilling into the neighbouring frames.
    p.setClipRect(0, 0, kAnchoCuadro, kAltoCuadro);
    // The light behind the door grows frame by frame.
    QRadialGradient luz(QPointF(28, 90), 30 + 8 * k);
    luz.setColorAt(0, QColor(255, 250, 225, 120 + 30 * k));
    luz.setColorAt(1, QColor(255, 240, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(luz);
    p.drawEllipse(QPointF(28, 90), 30 + 8 * k, 60 + 6 * k);
    // The guide from behind, smaller and fainter as she goes through.
    QImage guia(kAnchoCuadro, kAltoCuadro, QImage::Format_ARGB32);
    guia.fill(Qt::transparent);
    {
      QPainter q(&guia);
      // Scaling about her feet makes her shrink toward the ground. The point (28, 158) maps to
      // (28, 160). For example, k 4 gives scale 0.56 and opacity 0.36.
      const double escala = 1.0 - 0.11 * k;
      q.translate(28, 160);
      q.scale(escala, escala);
      q.translate(-28, -158);
      Pose pose;
      pose.vista = Vista::Espalda;
      Guia(q, pose);
    }
    p.setOpacity(1.0 - 0.16 * k);
    p.drawImage(0, 0, guia);
    p.restore();
  }
  return img;
}

// The shadow copy, offset (3, 3) at alpha 30, is painted first. The white bubble with a 2.5-pixel
// navy outline goes over it, with the tail already united so there is a single outline.
QImage DibujarBocadillo() {
  QImage img(195, 140, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath forma;
  forma.addRoundedRect(QRectF(10, 4, 181, 112), 24, 24);
  QPainterPath cola;
  cola.moveTo(28, 96);
  cola.cubicTo(22, 116, 12, 126, 2, 134);
  cola.cubicTo(22, 130, 40, 120, 54, 110);
  cola.closeSubpath();
  forma = forma.united(cola);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawPath(forma.translated(3, 3));
  p.setBrush(Qt::white);
  p.setPen(QPen(marino, 2.5));
  p.drawPath(forma);
  return img;
}
