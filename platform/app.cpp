#include "platform/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <algorithm>

#include "platform/formbase.h"
#include "platform/timer.h"

namespace platform {

namespace {

// The look of the style in force, with the program's hint pause and its scroll bars
// painted in bands.
class EstiloDelPrograma : public QProxyStyle {
 public:
  int pausa = -1;  // below zero: the style's own
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == SH_ToolTip_WakeUpDelay && pausa >= 0) return pausa;
    return QProxyStyle::styleHint(h, o, w, r);
  }
  // A tall scroll bar (a list's) is painted a band of rows at a time, each made apart and
  // then laid in place: painted in one go, each fill down its whole length is handed to
  // the raster engine's worker threads, which costs more than the fill (platform/bandas.h).
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                          const QWidget* w) const override {
    if (cc != CC_ScrollBar || !o || !p || !p->device() || p->device()->devicePixelRatio() != 1 ||
        o->rect.height() <= kFilasPorBanda) {
      QProxyStyle::drawComplexControl(cc, o, p, w);
      return;
    }
    const QRect r = o->rect;
    QImage banda(r.width(), kFilasPorBanda, QImage::Format_ARGB32_Premultiplied);
    for (int y = r.top(); y <= r.bottom(); y += kFilasPorBanda) {
      const int alto = std::min(kFilasPorBanda, r.bottom() + 1 - y);
      banda.fill(Qt::transparent);
      {
        QPainter q(&banda);
        q.translate(-r.left(), -y);
        QProxyStyle::drawComplexControl(cc, o, &q, w);
      }
      p->drawImage(QPoint(r.left(), y), banda, QRect(0, 0, r.width(), alto));
    }
  }

 private:
  static constexpr int kFilasPorBanda = 64;
};

QPointer<EstiloDelPrograma> estiloDelPrograma;

// Inside run()'s event loop.
bool enBucle = false;

EstiloDelPrograma* Estilo() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  if (!estiloDelPrograma || QApplication::style() != estiloDelPrograma) {
    auto* e = new EstiloDelPrograma;
    estiloDelPrograma = e;
    QApplication::setStyle(e);
  }
  return estiloDelPrograma;
}

}  // namespace

void App::instalarEstilo() { Estilo(); }

void App::setPausaPistas(int ms) {
  if (EstiloDelPrograma* e = Estilo()) e->pausa = qMax(ms, 0);
}

int App::pausaPistas() const {
  return QApplication::style() ? QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) : 0;
}

App& App::instancia() {
  static App a;
  return a;
}

void App::registrar(FormBase* f) { forms_.push_back(f); }

void App::terminate() {
  terminado_ = true;
  TimerClock::instancia().pararTodos();
  // Leaves the event loop run() started, as it is: quit() would first ask every window
  // to close, and the main menu's close asks the quit question, which could keep the
  // program running with its timers stopped. Outside run() there is nothing to leave.
  if (enBucle) QCoreApplication::exit(0);
}

int App::run() {
  if (terminado_ || !mainForm()) return 0;
  mostrar(mainForm());
  if (terminado_) return 0;
  enBucle = true;
  const int r = QCoreApplication::exec();
  enBucle = false;
  return r;
}

void App::mostrar(FormBase* f) {
  if (!f) return;
  f->show();
  // Activated as well as shown: hints only appear over the active window.
  f->activateWindow();
  f->marcarActiva();
}

void App::volverAInicio(FormBase* modulo) {
  if (vuelta_) {
    vuelta_(modulo);
  } else if (modulo) {
    modulo->hide();
  }
}

void App::trasSalir(FormBase* ventana) {
  if (terminado_ || std::find(forms_.begin(), forms_.end(), ventana) == forms_.end()) return;
  for (FormBase* f : forms_)
    if (f != ventana && f->isVisible()) return;
  volverAInicio(ventana);
}

FormBase* App::formActiva() const {
  for (FormBase* f : forms_)
    if (f->activa() && f->isVisible()) return f;
  return nullptr;
}

void App::reiniciar() {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  forms_.clear();
  terminado_ = false;
}

}  // namespace platform
