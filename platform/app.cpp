#include "platform/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>
#include <algorithm>

#include "platform/formbase.h"
#include "platform/timer.h"

namespace platform {

namespace {

// The look of the style in force, with the hint pause of the program.
class EstiloConPausa : public QProxyStyle {
 public:
  int pausa = 0;
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == SH_ToolTip_WakeUpDelay) return pausa;
    return QProxyStyle::styleHint(h, o, w, r);
  }
};

QPointer<EstiloConPausa> estiloConPausa;

}  // namespace

void App::setPausaPistas(int ms) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (!estiloConPausa || QApplication::style() != estiloConPausa) {
    auto* e = new EstiloConPausa;
    estiloConPausa = e;
    QApplication::setStyle(e);
  }
  estiloConPausa->pausa = qMax(ms, 0);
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
  QCoreApplication::quit();
}

int App::run() {
  if (terminado_ || !mainForm()) return 0;
  mostrar(mainForm());
  if (terminado_) return 0;
  return QCoreApplication::exec();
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
