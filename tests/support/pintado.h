#pragma once
// The pixels a widget is asked to paint, added up over its paint events: a test of what a
// change repaints (a strip, not the whole widget again).

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

class Pintado : public QObject {
 public:
  explicit Pintado(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixeles += qint64(r.width()) * r.height();
    return false;
  }
  qint64 pixeles = 0;
};
