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
  // While it slides, growing paints only the strip it uncovers: what it showed above that
  // stays on the screen as it was (a page of a few hundred cells is not written again at
  // every step).
  pagina_->setAttribute(Qt::WA_StaticContents, true);
  if (aparece_ == Aparece::AlEmpezar) pagina_->show();
  if (timer_) timer_->setEnabled(true);
}

void Deslizamiento::paso() {
  if (!pagina_) return;
  const int antes = pagina_->height();
  pagina_->resize(pagina_->width(), altura_);
  // The row of the old bottom edge too: a panel draws its border there.
  if (altura_ > antes && antes > 0) pagina_->update(0, antes - 1, pagina_->width(), 1);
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
  // Other resizes of the page repaint it whole, as any widget's.
  if (pagina_) pagina_->setAttribute(Qt::WA_StaticContents, false);
}
