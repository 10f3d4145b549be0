/*
 * Paints the caption twice with one routine shared by the paint event and rendered(): first in the
 * shadow colour shifted by the shadow size, then in the font colour on top. Each setter stores its
 * value and schedules a repaint.
 */
#include "platform/shadowlabel.h"

#include <QPainter>

#include "platform/label.h"

namespace platform {

ShadowLabel::ShadowLabel(QWidget* parent) : QWidget(parent) {}

void ShadowLabel::setCaption(const QString& texto) {
  caption_ = texto;
  update();
}
void ShadowLabel::setAlignment(Qt::Alignment a) {
  alineacion_ = a;
  update();
}
void ShadowLabel::setTransparent(bool on) {
  transparente_ = on;
  update();
}
void ShadowLabel::setColor(const QColor& c) {
  fondo_ = c;
  update();
}
void ShadowLabel::setFontColor(const QColor& c) {
  colorFuente_ = c;
  update();
}
void ShadowLabel::setShadowColor(const QColor& c) {
  colorSombra_ = c;
  update();
}
void ShadowLabel::setShadowSize(int n) {
  tamSombra_ = qMax(0, n);
  update();
}

void ShadowLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  pintar(p);
}

QImage ShadowLabel::rendered() const {
  // Starting transparent leaves unpainted pixels clear when the label is transparent.
  QImage img(size(), QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  pintar(p);
  return img;
}

void ShadowLabel::pintar(QPainter& p) const {
  if (!transparente_) p.fillRect(rect(), fondo_);
  p.setFont(font());
  const QString t = SaltosDeLinea(caption_);
  // With shadow size 3 on a 100×20 label, both text boxes are 97×17, and the shadow's sits at
  // (3,3), so it stays inside the widget.
  const QRect caja = rect().adjusted(0, 0, -tamSombra_, -tamSombra_);
  p.setPen(colorSombra_);
  p.drawText(caja.translated(tamSombra_, tamSombra_), int(alineacion_), t);
  p.setPen(colorFuente_);
  p.drawText(caja, int(alineacion_), t);
}

}  // namespace platform
