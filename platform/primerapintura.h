#pragma once
// The end of a measured start (bench/arranque.sh): watches the application's paint events
// and, once one has reached the given window, ends the process right after that paint is
// done (the exit is queued behind it), printing the window's size ("ventana 1024 768").
// Header-only on Qt alone, so the bare Qt window the program is measured against ends
// the same way.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace platform {

class FinTrasPrimeraPintura : public QObject {
 public:
  explicit FinTrasPrimeraPintura(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || visto_ || !o->isWidgetType()) return false;
    if (static_cast<QWidget*>(o)->window() != ventana_) return false;
    visto_ = true;
    std::printf("ventana %d %d\n", ventana_->width(), ventana_->height());
    QMetaObject::invokeMethod(
        qApp,
        [] {
          std::fflush(stdout);
          std::_Exit(0);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget* ventana_;
  bool visto_ = false;
};

// Installs the watch on the application for `ventana`.
inline void TerminarTrasPrimeraPintura(QWidget* ventana) {
  qApp->installEventFilter(new FinTrasPrimeraPintura(ventana));
}

}  // namespace platform
