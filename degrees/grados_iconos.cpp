// The pictures of the degrees window's image lists, drawn in the program's flat style:
// ImageList1 (16 x 16): 0 open folder (chosen top-level node), 1 degree, 2 chosen degree,
// 3 row bullet, 4 folder (group, activity or itinerary), 5 place marker;
// ImageListRamas (40 x 40): one picture per branch item of the finder.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "degrees/grados.h"
#include "platform/imagestrip.h"

namespace {

QImage lienzo(int lado) {
  QImage img(lado, lado, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

void carpeta(QPainter& p, bool abierta) {
  p.setPen(QPen(QColor(150, 110, 30), 1));
  p.setBrush(QColor(240, 190, 70));
  p.drawRect(QRectF(1.5, 3.5, 6, 3));
  p.drawRect(QRectF(1.5, 5.5, 13, 9));
  if (abierta) {
    p.setBrush(QColor(252, 220, 120));
    p.drawPolygon(QPolygonF({{3.5, 8.5}, {15.5, 8.5}, {13.5, 14.5}, {1.5, 14.5}}));
  }
}

void birrete(QPainter& p, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({{8, 2}, {15.5, 5.5}, {8, 9}, {0.5, 5.5}}));
  p.drawRect(QRectF(4, 7, 8, 4));
  p.setPen(QPen(QColor(220, 170, 40), 1.2));
  p.drawLine(QPointF(14, 6), QPointF(14, 11.5));
  p.setBrush(QColor(220, 170, 40));
  p.drawEllipse(QPointF(14, 12.5), 1.2, 1.2);
}

QImage icono16(int i) {
  QImage img = lienzo(16);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (i) {
    case 0:
      carpeta(p, true);
      break;
    case 1:
      birrete(p, QColor(40, 60, 120));
      break;
    case 2:
      birrete(p, QColor(200, 40, 40));
      break;
    case 3:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 90, 180));
      p.drawEllipse(QPointF(8, 8), 4, 4);
      p.setBrush(QColor(255, 255, 255, 150));
      p.drawEllipse(QPointF(6.8, 6.8), 1.4, 1.4);
      break;
    case 4:
      carpeta(p, false);
      break;
    default: {
      QPainterPath alfiler;
      alfiler.moveTo(8, 15);
      alfiler.cubicTo(3, 9, 3, 2, 8, 2);
      alfiler.cubicTo(13, 2, 13, 9, 8, 15);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 50, 50));
      p.drawPath(alfiler);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(8, 6.5), 2, 2);
      break;
    }
  }
  return img;
}

// Branch pictures: a coloured disc with a pictogram.
QImage icono40(int i) {
  static const QColor fondos[6] = {QColor(176, 92, 160), QColor(60, 140, 200), QColor(230, 140, 40),
                                   QColor(90, 110, 130), QColor(200, 60, 70),   QColor(70, 160, 90)};
  QImage img = lienzo(40);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(fondos[i % 6]);
  p.drawEllipse(QRectF(2, 2, 36, 36));
  p.setBrush(Qt::white);
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (i) {
    case 0:  // arts and humanities: a column
      p.drawRect(QRectF(12, 12, 16, 2));
      p.drawRect(QRectF(12, 27, 16, 2));
      for (double x : {15.0, 20.0, 25.0}) p.drawLine(QPointF(x, 15), QPointF(x, 26));
      break;
    case 1:  // social and legal sciences: scales
      p.drawLine(QPointF(20, 10), QPointF(20, 29));
      p.drawLine(QPointF(11, 14), QPointF(29, 14));
      p.drawLine(QPointF(14, 29), QPointF(26, 29));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(8, 15, 8, 7), 180 * 16, 180 * 16);
      p.drawArc(QRectF(24, 15, 8, 7), 180 * 16, 180 * 16);
      break;
    case 2:  // health: a cross
      p.setPen(Qt::NoPen);
      p.drawRect(QRectF(17, 10, 6, 20));
      p.drawRect(QRectF(10, 17, 20, 6));
      break;
    case 3:  // all degrees: a cap
      p.setPen(Qt::NoPen);
      p.drawPolygon(QPolygonF({{20, 11}, {33, 17}, {20, 23}, {7, 17}}));
      p.drawRect(QRectF(13, 20, 14, 7));
      break;
    case 4:  // engineering and architecture: a gear
      p.setPen(Qt::NoPen);
      for (int k = 0; k < 8; ++k) {
        p.save();
        p.translate(20, 20);
        p.rotate(45 * k);
        p.drawRect(QRectF(-2.5, -12, 5, 6));
        p.restore();
      }
      p.drawEllipse(QPointF(20, 20), 8, 8);
      p.setBrush(fondos[4]);
      p.drawEllipse(QPointF(20, 20), 3.5, 3.5);
      break;
    default:  // sciences: a flask
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({{17, 10}, {17, 18}, {11, 29}, {29, 29}, {23, 18}, {23, 10}}));
      p.drawLine(QPointF(15, 10), QPointF(25, 10));
      break;
  }
  return img;
}

}  // namespace

void DibujarIconosGrados(platform::ImageStrip* iconos) {
  if (!iconos) return;
  iconos->clear();
  for (int i = 0; i < 6; ++i) iconos->anadir(icono16(i));
}

void DibujarIconosRamas(platform::ImageStrip* ramas) {
  if (!ramas) return;
  ramas->clear();
  // Picture k of the list; the finder's items take them in the order 0, 5, 1, 4, 2, 3.
  for (int i = 0; i < 6; ++i) ramas->anadir(icono40(i));
}
