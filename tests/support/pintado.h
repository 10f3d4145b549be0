#pragma once
// The pixels a widget is asked to paint, added up over its paint events: a test of what a
// change repaints (a strip, not the whole widget again); and the resizes of a panel whose
// screen is compared with a full repaint, offscreen and on X.

#include <QEvent>
#include <QSize>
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

// A panel resized as a slide's tick resizes a page (Qt::WA_StaticContents set around the
// one resize()): with and without its bevel and caption, larger and smaller. After each,
// the panel on the screen is what a full repaint of it draws.
struct PanelRedimensionado {
  const char* que;
  bool bisel;
  const char* caption;
  QSize antes, despues;
};
inline const PanelRedimensionado kPanelesRedimensionados[] = {
    {"bevel, a slide's tick", true, "", {200, 100}, {200, 110}},
    {"bevel, narrower and shorter", true, "", {200, 140}, {160, 100}},
    {"caption and bevel, a slide's tick", true, "Universidades", {200, 100}, {200, 110}},
    {"caption, wider and taller", false, "Universidades", {160, 100}, {200, 140}},
    {"caption and bevel, shorter", true, "Universidades", {200, 140}, {200, 100}},
};
