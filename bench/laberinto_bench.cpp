// One frame of the maze start screen on the shipped picture collections: the 98 sprites
// moved and drawn, the sign texts written, the pointer followed. A frame comes every 33 ms.

#include "bench/aplicacion_bench.h"

#include "data/edicion.h"
#include "data/enlace.h"
#include "platform/app.h"
#include "shell/arranque.h"
#include "support/servicios_falsos.h"
#include "vcl_edition/animacion.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

void BM_FrameDelLaberinto(benchmark::State& state) {
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  IniciarEnlace(kPrograma);
  platform::App::instancia().createForm(form9);
  if (!Listo(state, falsos.mensajes.isEmpty() ? QString() : falsos.mensajes.first())) return;
  form9->DXDrawInitialize();
  form9->DXTimer->setEnabled(false);
  Introduccion = false;
  form9->Jugador->X = 20;
  form9->Jugador->Y = -400;
  form9->DXDraw->setCursorPos(QPoint(600, 300));
  for (auto _ : state) {
    // The figure walks to and fro along the lower corridor between its walls, so every
    // frame moves it and the camera.
    if (!AndaDerecha && !AndaIzquierda) {
      AndaDerecha = PosJugadorX < 200;
      AndaIzquierda = !AndaDerecha;
      DestinoX = AndaDerecha ? 10000 : -10000;
    }
    form9->DXTimerTimer();
    benchmark::DoNotOptimize(form9->DXDraw->Surface().bits());
  }
  state.counters["sprites"] = form9->DXSpriteEngine->count();
  DestruirVentanas();
  LiberarRecursos();
}
BENCHMARK(BM_FrameDelLaberinto)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
