#pragma once
// Work queued behind a window's first paint: the watch sees the application's paint
// events and, once one has reached the given window, queues the work behind that paint
// (it runs from the event loop once the paint is done and flushed to the window system).
// The program builds its module windows this way once the main form is on screen; a
// measured start (bench/arranque.sh) ends the process the same way, printing the window's
// size ("ventana 1024 768"), at its first frame or once it is ready for a click.
// Header-only on Qt alone, so the bare Qt window the program is measured against ends the
// same way.
//
// Application event filters installed later see an event first: of two watches on the
// same window, the one installed later queues its work first.

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace platform {

class TrasPrimeraPintura : public QObject {
 public:
  TrasPrimeraPintura(QWidget* ventana, std::function<void()> trabajo)
      : QObject(ventana), ventana_(ventana), trabajo_(std::move(trabajo)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || visto_ || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w != ventana_ && !ventana_->isAncestorOf(w)) return false;
    visto_ = true;
    QMetaObject::invokeMethod(qApp, trabajo_, Qt::QueuedConnection);
    qApp->removeEventFilter(this);
    return false;
  }

 private:
  QWidget* ventana_;
  std::function<void()> trabajo_;
  bool visto_ = false;
};

// Queues `trabajo` behind the first paint of `ventana` (the watch lives as long as the
// window).
inline void AlPintarPorPrimeraVez(QWidget* ventana, std::function<void()> trabajo) {
  qApp->installEventFilter(new TrasPrimeraPintura(ventana, std::move(trabajo)));
}

// Waits until the X server has handled every request sent so far, so what was flushed is
// on the screen: one round trip, without handling any event meanwhile. The xcb library is
// the one Qt's X11 plugin has loaded, so nothing here links it; other platforms draw in
// the process and have nothing to wait for.
inline void EsperarAlServidorX() {
#if QT_CONFIG(xcb)
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  // xcb_get_input_focus and its reply; the cookie is one unsigned sequence number.
  using Pedir = unsigned (*)(xcb_connection_t*);
  using Esperar = void* (*)(xcb_connection_t*, unsigned, void**);
  auto pedir = reinterpret_cast<Pedir>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
  auto esperar = reinterpret_cast<Esperar>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
  if (!pedir || !esperar) return;
  std::free(esperar(x11->connection(), pedir(x11->connection()), nullptr));
#endif
}

// The end of a measured start: waits until the frame is on the screen, prints the
// window's size and ends the process at once.
inline void TerminarMedida(QWidget* ventana) {
  EsperarAlServidorX();
  std::printf("ventana %d %d\n", ventana->width(), ventana->height());
  std::fflush(stdout);
  std::_Exit(0);
}

// A measured start that ends right after the window's first paint.
inline void TerminarTrasPrimeraPintura(QWidget* ventana) {
  AlPintarPorPrimeraVez(ventana, [ventana] { TerminarMedida(ventana); });
}

}  // namespace platform
