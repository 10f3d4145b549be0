// The arts studies and the university statistics on the shipped data folder: reading an
// arts file with its three pages, and the statistics window's two charts and its
// job-insertion view (two files read, the text emphasised, the table filled).

#include <QFileInfo>

#include "bench/aplicacion_bench.h"
#include "data/enlace.h"
#include "data/enlace_artes.h"
#include "data/enlace_insercion.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "support/servicios_falsos.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

// The data unit over the shipped folder with the degrees and statistics windows, made
// once; empty text when they are ready, else why not.
QString Preparar() {
  static QString motivo = [] {
    const QString datos = QString::fromUtf8(SENDARA_DATA_DIR) + QLatin1Char('/');
    for (const char* f :
         {"cas/artesplas", "cas/musica", "cas/danza", "cas/dramatico", "pdf/est/insercion", "pdf/est/resins"})
      if (!QFileInfo::exists(datos + QString::fromLatin1(f)))
        return QStringLiteral("the shipped data folder has no ") + QString::fromLatin1(f);
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(kPrograma);
    auto& app = platform::App::instancia();
    app.createForm(FormEstGra);
    app.createForm(Form1);
    platform::instalarServicios(nullptr);
    if (ErrorArranque || !Form1 || !FormEstGra)
      return QStringLiteral("start-up failed: ") + falsos.mensajes.join(QLatin1Char('|'));
    return QString();
  }();
  return motivo;
}

// One kind's file read, then its introduction, specialities and places.
void BM_PaginasArte(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  const auto tipo = static_cast<TipoArte>(state.range(0));
  for (auto _ : state) {
    LeerArte(tipo, RutaDatos + CarpetaIdioma);
    const int n = LineasDeArte(tipo);
    benchmark::DoNotOptimize(IntroduccionArte(n));
    benchmark::DoNotOptimize(tipo == TipoArte::Plasticas ? CategoriasPlasticas(n) : EspecialidadesArte(n));
    benchmark::DoNotOptimize(LugaresArte(tipo, n));
  }
}
BENCHMARK(BM_PaginasArte)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The window's click handlers of the three views, each drawn or built in full.
void BM_VistasEstadisticas(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  void (TFormEstGra::*vistas[])(QObject*) = {&TFormEstGra::ButtonMatriculaClick, &TFormEstGra::ButtonDificClick,
                                             &TFormEstGra::ButtonTrabajoClick};
  const auto vista = vistas[state.range(0)];
  for (auto _ : state) (FormEstGra->*vista)(FormEstGra);
}
BENCHMARK(BM_VistasEstadisticas)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
