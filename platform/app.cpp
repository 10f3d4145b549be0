#include "platform/app.h"

#include <QCoreApplication>

#include "platform/formbase.h"
#include "platform/timer.h"

namespace platform {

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
  f->marcarActiva();
}

void App::volverAInicio(FormBase* modulo) {
  if (vuelta_) {
    vuelta_(modulo);
  } else if (modulo) {
    modulo->hide();
  }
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
