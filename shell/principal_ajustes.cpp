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

namespace {
const QString kReiniciar = QStringLiteral("Recuerda que hay que reiniciar el Sendara");

// The maze edition offers the animated start only when both picture collections exist.
bool OpcionAnimacionDisponible() {
  return EdicionLaberinto() && QFileInfo::exists(RutaColeccionFigura()) && QFileInfo::exists(RutaColeccionEscenario());
}
}  // namespace

void Tform0::LabelConfigClick(QObject*) {
  if (EdicionLaberinto()) platform::TransicionRollo(PanelConfig, 0);
  // The buttons show the language in force.
  QRadioButton* radios[] = {cas, cat, gal, eus};
  radios[IdiomaActual <= 3 ? IdiomaActual : 0]->setChecked(true);
  const bool opcion = OpcionAnimacionDisponible();
  PanelCofigu2->setVisible(opcion);
  LabelSINO->setVisible(opcion);
  Label12->move(Label12->x(), opcion ? 204 : 178);
  // The saved option, not this run's command line.
  (AnimacionInicial ? si : no)->setChecked(true);
  siClick(AnimacionInicial ? si : no);
  if (EdicionLaberinto()) {
    platform::TransicionRollo(PanelConfig, 1);
  } else {
    PanelConfig->show();
  }
  PanelConfig->raise();
}

void Tform0::siClick(QObject*) { LabelSINO->setCaption(si->isChecked() ? si->text() : no->text()); }

void Tform0::ButtonRetroConfClick(QObject*) {
  if (EdicionLaberinto())
    platform::OcultarPanelRollo(PanelConfig);
  else
    PanelConfig->hide();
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
    PanelConfig->hide();
    return;
  }
  IdiomaActual = elegido;
  AnimacionInicial = animacion;
  // Both changes take effect at the next start.
  if (IdiomaActual != anterior || animacion != animacionAnterior)
    platform::servicios().mensaje(EdicionLaberinto() ? txt[607] : kReiniciar);
  PanelConfig->hide();
}
