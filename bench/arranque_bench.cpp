// Start-up on the shipped data folder: the data unit's initialisation and the creation
// of every window (without the splash's three one-second pauses).

#include "bench/aplicacion_bench.h"

#include <QApplication>

#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "data/enlace_grados.h"
#include "support/servicios_falsos.h"
#include "shell/arranque.h"

namespace {

// The shipped folder lies in the source tree; IniciarEnlace wants the program folder.
const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

void BM_IniciarEnlace(benchmark::State& state) {
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  for (auto _ : state) {
    IniciarEnlace(kPrograma);
    benchmark::DoNotOptimize(ErrorArranque);
    state.PauseTiming();
    LiberarRecursos();
    state.ResumeTiming();
  }
  if (!falsos.mensajes.isEmpty()) state.SkipWithError(falsos.mensajes.first().toUtf8().constData());
}
BENCHMARK(BM_IniciarEnlace)->Unit(benchmark::kMillisecond);

void BM_IniciarYCrearVentanas(benchmark::State& state) {
  platform::ServiciosFalsos falsos;  // the pauses are recorded, not slept
  platform::ConServicios con(falsos);
  for (auto _ : state) {
    IniciarEnlace(kPrograma);
    const bool ok = CrearVentanas();
    benchmark::DoNotOptimize(ok);
    state.PauseTiming();
    DestruirVentanas();
    LiberarRecursos();
    state.ResumeTiming();
  }
  if (!falsos.mensajes.isEmpty()) state.SkipWithError(falsos.mensajes.first().toUtf8().constData());
}
BENCHMARK(BM_IniciarYCrearVentanas)->Unit(benchmark::kMillisecond);

// The readers of the shared tables alone, without the pictures and captions of the
// initialisation nor any window: the degrees tables (line, subject-block and number
// tables, the largest share of a start-up's reading) and the vocational ones.
void BM_LectoresDeTablas(benchmark::State& state) {
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  IniciarEnlace(kPrograma);
  for (auto _ : state) {
    CargarTablasIdiomaGrados(RutaDatos + CarpetaIdioma);
    CargarTablasRaizGrados(RutaDatos);
    CargarTablasMedio();
    CargarTablasBasica();
    benchmark::DoNotOptimize(ErrorArranque);
  }
  LiberarRecursos();
  if (!falsos.mensajes.isEmpty()) state.SkipWithError(falsos.mensajes.first().toUtf8().constData());
}
BENCHMARK(BM_LectoresDeTablas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
