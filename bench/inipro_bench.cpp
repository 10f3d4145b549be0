// The basic-level window on the shipped data folder: the star marks of a title, the
// places of a title in every region, the places grid of the province with the most basic
// places shown in the window, and a title's subjects page.

#include "bench/aplicacion_bench.h"
#include "bench/ventanas_bench.h"

#include "data/enlace_basica.h"
#include "platform/stringgrid.h"
#include "vocational/inipro.h"

namespace {

bool Listo(benchmark::State& state) {
  return Listo(state, PrepararVentanas([] { return FIniPro != nullptr; }));
}

// The titles of fpba.
QVector<int> Titulos() {
  QVector<int> t;
  for (int i = 1; i <= NumLineasFpba; ++i)
    if (EsTituloBasica(i)) t << i;
  return t;
}

// A title click marks the regions that offer the title.
void BM_MarcasDeCadaTitulo(benchmark::State& state) {
  if (!Listo(state)) return;
  const QVector<int> titulos = Titulos();
  for (auto _ : state)
    for (int t : titulos) benchmark::DoNotOptimize(RegionesConTituloBasica(t));
  state.counters["titulos"] = static_cast<double>(titulos.size());
}
BENCHMARK(BM_MarcasDeCadaTitulo)->Unit(benchmark::kMicrosecond);

// A region click in title mode, for every title and region.
void BM_LugaresDeCadaTituloYRegion(benchmark::State& state) {
  if (!Listo(state)) return;
  const QVector<int> titulos = Titulos();
  for (auto _ : state)
    for (int t : titulos)
      for (int r = 1; r <= kRegiones; ++r) benchmark::DoNotOptimize(ListarLugaresRegionBasica(r, t).lineas.size());
  state.counters["listados"] = static_cast<double>(titulos.size() * kRegiones);
}
BENCHMARK(BM_LugaresDeCadaTituloYRegion)->Unit(benchmark::kMicrosecond);

// A click on a locality of that province. Arg 0: the click handler alone (the whole
// province's grid built and filled, its slide started, nothing painted). Arg 1: what the
// screen gets, the window shown: the handler, then the event loop and the slide tick by
// tick with the window painted after each tick.
void BM_RejaDeLaProvinciaMayor(benchmark::State& state) {
  if (!Listo(state)) return;
  const bool enPantalla = state.range(0) != 0;
  if (enPantalla) MostrarConRelojManual(FIniPro);
  int ticks = 0;
  ContadorDePinturas pinturas(FIniPro->reja->viewport());
  const QString codigo = ProvinciaBasicaMayor();
  for (auto _ : state) {
    ProvinciaElegidaBasica(codigo);
    FIniPro->ListSelLugFPClick(FIniPro->ListSelLugFP);
    if (enPantalla) ticks = DeslizarEnPantalla(FIniPro->TimerSlide);
    benchmark::DoNotOptimize(FIniPro->reja->rowCount());
  }
  state.counters["filas"] = FIniPro->reja->rowCount();
  state.counters["ticks"] = ticks;
  // The grid's paints per click: none for the handler alone, at least one on screen.
  state.counters["pinturas_reja"] = benchmark::Counter(double(pinturas.pinturas), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RejaDeLaProvinciaMayor)->ArgName("en_pantalla")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The subjects page of a title on screen.
void BM_PaginaDeAsignaturas(benchmark::State& state) {
  if (!Listo(state)) return;
  FIniPro->TituloBasicaActual = Titulos().value(0);
  for (auto _ : state) {
    FIniPro->botAsigClick(FIniPro);
    benchmark::DoNotOptimize(FIniPro->Listsel->count());
  }
}
BENCHMARK(BM_PaginaDeAsignaturas)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
