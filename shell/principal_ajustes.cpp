// The main menu's settings panel: the interface language, saved in the settings store.

#include <QDir>
#include <QRadioButton>

#include "data/enlace.h"
#include "platform/panel.h"
#include "platform/services.h"
#include "platform/settingsstore.h"
#include "shell/principal.h"

namespace {
const QString kReiniciar = QStringLiteral("Recuerda que hay que reiniciar el Sendara");
}  // namespace

void Tform0::LabelConfigClick(QObject*) {
  // The buttons show the language in force.
  QRadioButton* radios[] = {cas, cat, gal, eus};
  radios[IdiomaActual <= 3 ? IdiomaActual : 0]->setChecked(true);
  PanelConfig->show();
  PanelConfig->raise();
}

void Tform0::ButtonRetroConfClick(QObject*) { PanelConfig->hide(); }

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

  platform::SettingsStore ajustes(RutaAjustes());
  if (!ajustes.leer()) {
    ajustes.centro = NombreCentro;
    ajustes.animacion = AnimacionInicial;
  }
  ajustes.idioma = elegido;
  if (!ajustes.guardar()) {
    platform::servicios().mensaje(QStringLiteral("No se ha podido guardar el idioma en ") +
                                  QDir::toNativeSeparators(RutaAjustes()) +
                                  QStringLiteral(". Comprueba que se puede escribir en la carpeta del programa."));
    PanelConfig->hide();
    return;
  }
  IdiomaActual = elegido;
  if (IdiomaActual != anterior) platform::servicios().mensaje(kReiniciar);
  PanelConfig->hide();
}

