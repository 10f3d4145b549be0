// The main menu's settings panel: the interface language, and in the maze edition the
// animated start, saved in the settings store.

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/fichero_texto.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/services.h"
#include "platform/settingsstore.h"
#include "platform/transicion.h"
#include "shell/principal.h"
#include "vcl_edition/animacion.h"

using platform::Panel;

namespace {
const QString kReiniciar = QStringLiteral("Recuerda que hay que reiniciar el Sendara");

// The maze edition offers the animated start only when both picture collections exist.
bool OpcionAnimacionDisponible() {
  return EdicionLaberinto() && QFileInfo::exists(RutaColeccionFigura()) && QFileInfo::exists(RutaColeccionEscenario());
}
}  // namespace

void Tform0::LabelConfigClick(QObject*) {
  Panel* panel = panelAjustes();
  // The help panel stands beside the settings panel's place: its figure would stand cut by
  // the panel's edge.
  if (!PanelAyuda->isHidden()) {
    ayudaApartada_ = true;
    PanelAyuda->hide();
  }
  if (EdicionLaberinto()) platform::TransicionRollo(panel, 0);
  // The buttons show the language in force.
  QRadioButton* radios[] = {cas, cat, gal, eus};
  radios[IdiomaActual <= 3 ? IdiomaActual : 0]->setChecked(true);
  if (EdicionLaberinto()) {
    casClick(radios[IdiomaActual <= 3 ? IdiomaActual : 0]);
    const bool opcion = OpcionAnimacionDisponible();
    PanelCofigu2->setVisible(opcion);
    LabelSINO->setVisible(opcion);
    // The saved option, not this run's command line.
    (AnimacionInicial ? si : no)->setChecked(true);
    siClick(AnimacionInicial ? si : no);
    platform::TransicionRollo(panel, 1);
  } else {
    panel->show();
  }
  panel->raise();
}

void Tform0::siClick(QObject*) { LabelSINO->setCaption(si->isChecked() ? si->text() : no->text()); }

void Tform0::casClick(QObject*) {
  for (QRadioButton* b : {cas, cat, gal, eus})
    if (b->isChecked()) LabelIdiomaSel->setCaption(b->text());
}

void Tform0::ButtonRetroConfClick(QObject*) {
  if (EdicionLaberinto())
    platform::OcultarPanelRollo(panelAjustes());
  else
    panelAjustes()->hide();
  devolverAyuda();
}

bool Tform0::ajustesAbiertos() const { return !panelAjustes()->isHidden(); }

void Tform0::devolverAyuda() {
  if (ayudaApartada_) PanelAyuda->show();
  ayudaApartada_ = false;
}

void Tform0::ButtonGrabarClick(QObject*) {
  const Byte anterior = IdiomaActual;
  Byte elegido = anterior;
  if (cas->isChecked())
    elegido = 0;
  else if (cat->isChecked())
    elegido = 1;
  else if (gal->isChecked())
    elegido = 2;
  else if (eus->isChecked())
    elegido = 3;
  // The option as the panel shows it, set from the saved one when the panel opened (also
  // when the collections are missing and the option is hidden).
  const bool animacionAnterior = AnimacionInicial;
  const bool animacion = EdicionLaberinto() ? si->isChecked() : AnimacionInicial;

  platform::SettingsStore ajustes(RutaAjustes());
  if (!ajustes.leer()) ajustes.centro = NombreCentro;
  ajustes.animacion = animacion;
  ajustes.idioma = elegido;
  platform::FalloEscritura fallo;
  if (!ajustes.guardar(&fallo)) {
    platform::servicios().mensaje(MensajeFalloEscritura(fallo));
    panelAjustes()->hide();
    devolverAyuda();
    return;
  }
  IdiomaActual = elegido;
  AnimacionInicial = animacion;
  // Both changes take effect at the next start.
  if (IdiomaActual != anterior || animacion != animacionAnterior)
    platform::servicios().mensaje(EdicionLaberinto() ? txt[607] : kReiniciar);
  panelAjustes()->hide();
  devolverAyuda();
}
