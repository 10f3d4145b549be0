/*
 * Each test begins and ends with shared state reset and no windows. Timers are stopped before the
 * windows are destroyed, and the real clock returns only after that.
 */
#include "support/ventanas.h"

#include "data/enlace.h"
#include "platform/timer.h"
#include "shell/arranque.h"

void LimpiarVentanas() { DestruirVentanas(); }

void PruebaDeVentanas::SetUp() {
  ReiniciarEstadoCompartido();
  LimpiarVentanas();
  if (relojManual_) platform::TimerClock::instancia().usarManual(true);
}

void PruebaDeVentanas::TearDown() {
  platform::TimerClock::instancia().pararTodos();
  LimpiarVentanas();
  platform::TimerClock::instancia().usarManual(false);
  ReiniciarEstadoCompartido();
}

void PruebaDeVentanas::crearVentanas() {
  IniciarEnlace(datos.programa());
  // These asserts end only this helper, so a caller must check HasFatalFailure() before going on.
  ASSERT_EQ(ErrorArranque, 0);
  ASSERT_TRUE(CrearVentanas());
}

void PruebaDeVentanas::avanzar(int ms) { platform::TimerClock::instancia().avanzar(ms); }
