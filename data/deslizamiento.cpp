#include "data/deslizamiento.h"

#include <QWidget>

#include "data/edicion.h"
#include "platform/timer.h"
#include "platform/transicion.h"

void Deslizamiento::preparar(QWidget* pagina, int alto, platform::Timer* timer, Aparece aparece) {
  pagina_ = pagina;
  alto_ = alto;
  timer_ = timer;
  aparece_ = aparece;
}

void Deslizamiento::deslizar(QWidget* panel, int modo) {
  if (!panel || panel != pagina_) return;
  if (EdicionLaberinto()) {
    pagina_->resize(pagina_->width(), alto_);
    platform::TransicionRollo(pagina_, modo);
    return;
  }
  if (modo == 0) {
    pagina_->hide();
    return;
  }
  objetivo_ = alto_;
  paso_ = kPaso;
  altura_ = 0;
  if (aparece_ == Aparece::AlEmpezar) pagina_->show();
  if (timer_) timer_->setEnabled(true);
}

void Deslizamiento::paso() {
  if (!pagina_) return;
  pagina_->resize(pagina_->width(), altura_);
  if (aparece_ == Aparece::AlPrimerPaso) {
    pagina_->show();
    pagina_->raise();
  }
  if (altura_ < objetivo_) {
    altura_ += paso_;
  } else {
    if (timer_) timer_->setEnabled(false);
    altura_ = 0;
  }
}

void Deslizamiento::parar() {
  if (timer_) timer_->setEnabled(false);
  altura_ = 0;
}
