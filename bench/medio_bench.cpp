// The intermediate-level window on the shipped data folder: the places grid of the
// province with the most places, with all levels, built alone and shown in the window;
// the opening of the most taught title and its dossier.

#include "bench/aplicacion_bench.h"
#include "bench/ventanas_bench.h"

#include <QMap>

#include "platform/gradientbutton.h"
#include "platform/stringgrid.h"
#include "vocational/medio.h"

namespace {

bool Listo(benchmark::State& state) {
  return Listo(state, PrepararVentanas([] {
                 CargarCodigosFP();
                 return Form3 != nullptr;
               }));
}

void BM_ListadoDeLaProvinciaMayor(benchmark::State& state) {
  if (!Listo(state)) return;
  const QString codigo = ProvinciaMayor(LineasDeLugares);  // the province with the most place lines
  const SeccionFP s = SeccionDeLugares(CaracterEn(codigo, 0));
  const QVector<int> filas = FilasDeProvincia(s, CaracterEn(codigo, 1));
  qsizetype lineas = 0;
  for (auto _ : state) {
    const Listado l = ListarLugares(s, filas, true, filas.value(0));
    lineas = l.lineas.size();
    benchmark::DoNotOptimize(lineas);
  }
  state.counters["lugares"] = static_cast<double>(filas.size());
  state.counters["lineas"] = static_cast<double>(lineas);
}
BENCHMARK(BM_ListadoDeLaProvinciaMayor)->Unit(benchmark::kMicrosecond);

// A click on a locality of that province with all levels. Arg 0: the click handler alone
// (the grid built and filled, its slide started, nothing painted). Arg 1: what the screen
// gets, the window shown: the handler, then the event loop and the slide tick by tick
// with the window painted after each tick.
void BM_RejaDeLaProvinciaMayor(benchmark::State& state) {
  if (!Listo(state)) return;
  const bool enPantalla = state.range(0) != 0;
  if (enPantalla) MostrarConRelojManual(Form3);
  int ticks = 0;
  ContadorDePinturas pinturas(Form3->reja->viewport());
  const QString codigo = ProvinciaMayor(LineasDeLugares);  // the province with the most place lines
  for (auto _ : state) {
    ProvinciaElegidaMedio(codigo);
    Form3->ListSelLugFPClick(Form3->ListSelLugFP);
    if (enPantalla) ticks = DeslizarEnPantalla(Form3->TimerSlide);
    benchmark::DoNotOptimize(Form3->reja->rowCount());
  }
  state.counters["filas"] = Form3->reja->rowCount();
  state.counters["ticks"] = ticks;
  // The grid's paints per click: none for the handler alone, at least one on screen.
  state.counters["pinturas_reja"] = benchmark::Counter(double(pinturas.pinturas), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RejaDeLaProvinciaMayor)->ArgName("en_pantalla")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The title taught in the most places of the level.
int TituloMasOfrecido() {
  QMap<int, int> cuenta;
  for (QChar c : {QLatin1Char('1'), QLatin1Char('2'), QLatin1Char('3'), QLatin1Char('4')}) {
    const SeccionFP s = SeccionDeLugares(c);
    for (int r = 1; r <= s.num; ++r)
      for (int k = 1; k <= qMin<int>((*s.gm)[r][0], kMaxTitulosLugar); ++k) ++cuenta[(*s.gm)[r][k]];
  }
  int mejor = 0;
  for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
    if (mejor == 0 || it.value() > cuenta.value(mejor)) mejor = it.key();
  return mejor;
}

// A click on a title of the family lists: its caption, its regions scanned and marked.
void BM_AbrirTitulo(benchmark::State& state) {
  if (!Listo(state)) return;
  const int titulo = TituloMasOfrecido();
  for (auto _ : state) {
    TituloPendiente = 1;
    CarreraPendiente = titulo;
    Form3->ListTitMouseUp(Qt::LeftButton, {}, QPoint(0, 0));
    benchmark::DoNotOptimize(NumRegionesMarcadas());
  }
  state.counters["regiones"] = NumRegionesMarcadas();
}
BENCHMARK(BM_AbrirTitulo)->Unit(benchmark::kMicrosecond);

// The dossier of that title over every region, built and shown (the print dialog says
// no).
void BM_DossierDelTituloMasOfrecido(benchmark::State& state) {
  if (!Listo(state)) return;
  static platform::ServiciosFalsos falsos;
  falsos.confirmarImpresion = false;
  platform::instalarServicios(&falsos);
  ModoPorTitulo = 1;
  ModoPorLugar = 0;
  Form3->TituloGMActual = TituloMasOfrecido();
  for (auto _ : state) {
    SeleccionImpresion = 0;
    Form3->BotImprimirClick(Form3->BotImprimir);
    benchmark::DoNotOptimize(LineaActualImpresion);
  }
  state.counters["lineas"] = LineaActualImpresion;
  platform::instalarServicios(nullptr);
}
BENCHMARK(BM_DossierDelTituloMasOfrecido)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
