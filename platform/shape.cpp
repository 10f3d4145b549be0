#include "platform/shape.h"

#include <QPainter>

namespace platform {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::setBrushColor(const QColor& c) {
  brocha_ = c;
  update();
}

void Shape::setPenColor(const QColor& c) {
  pluma_ = c;
  update();
}

QColor Shape::rayas() const {
  // The hatching is a light shade of the pen, so that texts over the shape stay legible.
  QColor c = pluma_;
  c.setAlpha(70);
  return c;
}

void Shape::setRounded(bool on) {
  redondeado_ = on;
  update();
}

void Shape::setHatched(bool on) {
  rayado_ = on;
  update();
}

QImage Shape::rendered() const {
  // grab() reads the widget only; Qt does not mark it const.
  return const_cast<Shape*>(this)->grab().toImage();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  if (!redondeado_) {
    p.fillRect(rect(), brocha_);
    if (rayado_) p.fillRect(rect(), QBrush(rayas(), Qt::BDiagPattern));
    p.setPen(pluma_);
    p.drawRect(r);
    return;
  }
  // Corners a quarter of the shorter side wide.
  const int radio = qMin(width(), height()) / 4;
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(brocha_);
  p.drawRoundedRect(r, radio, radio);
  if (rayado_) {
    p.setBrush(QBrush(rayas(), Qt::BDiagPattern));
    p.drawRoundedRect(r, radio, radio);
  }
  p.setPen(pluma_);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r, radio, radio);
}

}  // namespace platform
