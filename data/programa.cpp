/*
 * Holds the installed Entorno and falls back on SinPrograma when none is installed, so Programa()
 * always returns a door that can be called.
 */
#include "data/programa.h"

#include "data/edicion.h"

#include "platform/app.h"
#include "platform/formbase.h"
#include "platform/services.h"

QString NombreConsejo;

namespace {

// No program around the window: nobody to say yes, no name, no strip; home is only away.
class SinPrograma final : public Entorno {
 public:
  void volverAInicio(platform::FormBase* modulo) override {
    if (modulo) modulo->hide();
  }
  void irAlMenu(platform::FormBase* modulo) override { volverAInicio(modulo); }
  bool confirmarSalida() override { return false; }
  int preguntaSiNo(const QString&, const QString&) override { return platform::mrNo; }
  bool pedirNombreAlumno(bool) override { return false; }
  bool pedirNombreConsejo() override { return false; }
  platform::ImageStrip* iconosFamilias() override { return nullptr; }
  platform::ImageStrip* figuraAyuda() override { return nullptr; }
  platform::ImageStrip* iconosGrados() override { return nullptr; }
  platform::FormBase* ventana(Ventana) override { return nullptr; }
};

SinPrograma sinPrograma;
Entorno* instalado = nullptr;

}  // namespace

// The maze edition takes the common way home; the classic one calls irAlMenu.
void Entorno::volverPorCierre(platform::FormBase* modulo) {
  if (EdicionLaberinto())
    volverAInicio(modulo);
  else
    irAlMenu(modulo);
}

Entorno& Programa() { return instalado ? *instalado : sinPrograma; }

void InstalarEntorno(Entorno* entorno) {
  instalado = entorno;
  // The lambda looks the door up at each call, so a later InstalarEntorno, nullptr included, takes
  // effect without touching the application again.
  platform::App::instancia().setVueltaAInicio([](platform::FormBase* f) { Programa().volverAInicio(f); });
}
