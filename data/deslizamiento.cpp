#include "data/deslizamiento.h"

#include <QWidget>

#include "data/edicion.h"
#include "platform/timer.h"
#include "platform/transicion.h"

void DeslizarPagina(QWidget* panel, int modo, QWidget* pagina, int alto, platform::Timer* timer,
                    const Deslizamiento& d) {
  if (!panel) return;
  if (EdicionLaberinto()) {
    if (panel == pagina) panel->resize(panel->width(), alto);
    platform::TransicionRollo(panel, modo);
    return;
  }
  if (modo == 0) {
    panel->hide();
    return;
  }
  panel->show();
  d.objetivo = alto;
  d.paso = 10;
  d.altura = 0;
  timer->setEnabled(true);
}

void PasoDeslizamiento(QWidget* pagina, platform::Timer* timer, const Deslizamiento& d) {
  pagina->resize(pagina->width(), d.altura);
  if (d.altura < d.objetivo) {
    d.altura += d.paso;
  } else {
    timer->setEnabled(false);
    d.altura = 0;
  }
}
