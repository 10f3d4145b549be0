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
  if (EdicionLaberinto()) platform::ReservarTransicion(pagina_, alto_);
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
  // The tick's resize paints only the strip it uncovers: what the page showed above that
  // stays on the screen as it was (a page of a few hundred cells is not written again at
  // every step); the page repaints itself what depends on its height (a panel its bevel).
  // The page has static contents for this resize only: no other resize, hide or paint of
  // it, during the slide or after it, keeps anything old.
  pagina_->setAttribute(Qt::WA_StaticContents, true);
  pagina_->resize(pagina_->width(), altura_);
  pagina_->setAttribute(Qt::WA_StaticContents, false);
  if (aparece_ == Aparece::AlPrimerPaso) {
    pagina_->show();
    pagina_->raise();
  }
  if (altura_ < objetivo_) {
    altura_ += paso_;
  } else {
    terminar();
  }
}

void Deslizamiento::parar() { terminar(); }

void Deslizamiento::terminar() {
  if (timer_) timer_->setEnabled(false);
  altura_ = 0;
}
