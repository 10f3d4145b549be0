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

QImage Shape::rendered() const {
  // grab() reads the widget only; Qt does not mark it const.
  return const_cast<Shape*>(this)->grab().toImage();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), brocha_);
  p.setPen(pluma_);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace platform
