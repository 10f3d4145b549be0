#pragma once
// Windows in tests: bringing the program back to "no window created", and the base of
// every test that creates windows.

#include <gtest/gtest.h>

#include "support/datos_prueba.h"
#include "support/servicios_falsos.h"

void LimpiarVentanas();

// A test on windows: every shared table back to its start-up value and no window before
// and after; timers on the manual clock (unless the test asks for the real one);
// messages and modal answers through the fake services; the small data folder at hand.
class PruebaDeVentanas : public ::testing::Test {
 protected:
  explicit PruebaDeVentanas(bool relojManual = true) : relojManual_(relojManual) {}
  void SetUp() override;
  void TearDown() override;

  // Start-up over the small data folder: the data unit, then every window in its order.
  void crearVentanas();
  static void avanzar(int ms);

  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
  DatosPrueba datos;

 private:
  bool relojManual_;
};
