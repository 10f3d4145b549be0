#include "platform/panel.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>

#include "platform/bandas.h"

namespace platform {

Panel::Panel(QWidget* parent) : QFrame(parent) {
  setAutoFillBackground(true);
  setMouseTracking(true);
  setColor(fondo_);
}

void Panel::setCaption(const QString& texto) {
  caption_ = texto;
  update();
}

void Panel::setColor(const QColor& c) {
  fondo_ = c;
  // The panel paints its whole rectangle itself: with an opaque colour nothing under it,
  // nor its own background, is painted first.
  setAttribute(Qt::WA_OpaquePaintEvent, c.alpha() == 255);
  QPalette p = palette();
  p.setColor(QPalette::Window, c);
  setPalette(p);
  update();
}

void Panel::setFontColor(const QColor& c) {
  colorFuente_ = c;
  update();
}

void Panel::setBevel(bool on) {
  bisel_ = on;
  update();
}

QImage Panel::rendered() const {
  ensurePolished();
  // grab() reads the widget only; Qt does not mark it const.
  return const_cast<Panel*>(this)->grab().toImage();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  RellenarPorBandas(p, rect(), fondo_);
  if (bisel_) {
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(fondo_.lighter(150));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(fondo_.darker(160));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  if (!caption_.isEmpty()) {
    p.setFont(font());
    p.setPen(colorFuente_);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
  }
}

void Panel::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  // With static contents a resize repaints only the part it uncovers, and leaves what the
  // panel drew at its old size. What depends on the size is repainted here: the caption,
  // centred, moves (the whole panel again); the bevel's bottom and right lines, two rows
  // and two columns from the edge, leave their old place and take a new one.
  if (!testAttribute(Qt::WA_StaticContents) || !e->oldSize().isValid()) return;
  if (!caption_.isEmpty()) {
    update();
    return;
  }
  if (!bisel_) return;
  const QSize antes = e->oldSize(), ahora = e->size();
  QRegion bordes;
  for (const QSize& t : {antes, ahora}) {
    bordes += QRect(0, t.height() - 2, t.width(), 2);
    bordes += QRect(t.width() - 2, 0, 2, t.height());
  }
  update(bordes & rect());
}

void Panel::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit mouseMoved(e->modifiers(), e->position().toPoint());
}

void Panel::mousePressEvent(QMouseEvent* e) { e->accept(); }

void Panel::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace platform
