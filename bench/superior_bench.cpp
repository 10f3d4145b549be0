// The higher-level window on the shipped data folder: a family's titles, and the pages of
// a title (requirements with the access heading, jobs and modules) built and shown.

#include "bench/aplicacion_bench.h"

#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/services.h"
#include "vocational/superior.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

// The degrees window (the loader of the titles) and this one over the shipped folder,
// once; empty text when ready, else why not.
QString Preparar() {
  static QString motivo = [] {
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(kPrograma);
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

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
