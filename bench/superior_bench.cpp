// The higher-level window on the shipped data folder: a family's titles, the pages of a
// title (requirements with the access heading, jobs and modules) built and shown, the
// places grid of the province with the most places (every level), and the longest title
// dossier of every region.

#include "bench/aplicacion_bench.h"
#include "bench/ventanas_bench.h"

#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/stringgrid.h"
#include "vocational/superior.h"

namespace {

// The degrees window (the loader of the titles) and this one over the shipped folder,
// once; empty text when ready, else why not.
QString Preparar() {
  static QString motivo = [] {
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(CarpetaPrograma());
    if (!ErrorArranque) platform::App::instancia().createForm(Form1);
    if (!ErrorArranque) platform::App::instancia().createForm(Form8);
    platform::instalarServicios(nullptr);
    if (ErrorArranque || !Form8) return QStringLiteral("loading failed: ") + falsos.mensajes.join(QLatin1Char('|'));
    return QString();
  }();
  return motivo;
}


// The family with the most titles.
void BM_TitulosDeFamilia(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  int mayor = 1, k = 0;
  for (int f = 1; f <= NumSeccionesFP; ++f) {
    const int n = TitulosDeFamiliaGS(f);
    if (n > k) k = n, mayor = f;
  }
  for (auto _ : state) benchmark::DoNotOptimize(TitulosDeFamiliaGS(mayor));
  state.counters["titulos"] = k;
}
BENCHMARK(BM_TitulosDeFamilia)->Unit(benchmark::kMicrosecond);

// A page of the first title, built and put into the page list.
void BM_PaginaDeTitulo(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  TituloGSActual = 2;
  const int modo = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Form8->PaginaTituloGS(*RequisitosFP, false, modo);
    benchmark::DoNotOptimize(Form8->listSelFP->count());
  }
  state.counters["lineas"] = Form8->listSelFP->count();
}
BENCHMARK(BM_PaginaDeTitulo)->Arg(PaginaRequisitosGS)->Arg(PaginaAsignaturasGS)->Unit(benchmark::kMicrosecond);

// A click on the first locality of that province with every level. Arg 0: the click
// handler alone (the grid built and filled, its slide started, nothing painted). Arg 1:
// what the screen gets, the window shown: the handler, then the event loop and the slide
// tick by tick with the window painted after each tick.
void BM_RejaDeLaProvinciaMayor(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  const bool enPantalla = state.range(0) != 0;
  if (enPantalla) MostrarConRelojManual(Form8);
  int ticks = 0;
  ContadorDePinturas pinturas(Form8->reja->viewport());
  CargarCodigosFP();
  // The province code (section and letter) with the most place lines.
  const QString codigo = ProvinciaMayor(LineasDeLugares);
  for (auto _ : state) {
    ProvinciaElegidaSuperior(codigo);
    Form8->ListSelLugFPClick(Form8->ListSelLugFP);
    if (enPantalla) ticks = DeslizarEnPantalla(Form8->TimerSlide);
    benchmark::DoNotOptimize(Form8->reja->rowCount());
  }
  state.counters["filas"] = Form8->reja->rowCount();
  state.counters["ticks"] = ticks;
  // The grid's paints per click: none for the handler alone, at least one on screen.
  state.counters["pinturas_reja"] = benchmark::Counter(double(pinturas.pinturas), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RejaDeLaProvinciaMayor)->ArgName("en_pantalla")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The dossier of every region for the title that makes the longest one.
void BM_DossierMasLargo(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  CargarCodigosFP();
  QVector<int> regiones;
  for (int r = 1; r <= kRegiones; ++r) regiones << r;
  int titulo = 1, lineas = -1;
  for (int t = 1; t <= NumTitulosFP && t <= kMaxTitulosNivel; ++t) {
    ConstruirDossierGS(t, regiones);
    if (LineasImpresion > lineas) lineas = LineasImpresion, titulo = t;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ConstruirDossierGS(titulo, regiones));
  state.counters["lineas"] = lineas;
}
BENCHMARK(BM_DossierMasLargo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
