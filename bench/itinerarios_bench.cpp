// The itineraries questionnaire on the shipped data folder: scoring the complete test and
// building a group's titles and degrees.

#include "bench/aplicacion_bench.h"

#include <QFileInfo>

#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "support/servicios_falsos.h"
#include "questionnaires/itinerarios.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

// The degrees and itineraries windows created over the shipped folder, once, with every
// question loaded and answered; empty text when ready, else why not.
QString Preparar() {
  static QString motivo = [] {
    const QString datos = QString::fromUtf8(SENDARA_DATA_DIR) + QLatin1Char('/');
    for (const char* f : {"cas/cuestion", "cas/itinerar", "cuestioeso", "datfpsphp", "datgradosphp"})
      if (!QFileInfo::exists(datos + QString::fromLatin1(f)))
        return QStringLiteral("the shipped data folder has no ") + QString::fromLatin1(f);
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(kPrograma);
    if (!ErrorArranque) platform::App::instancia().createForm(Form1);
    if (!ErrorArranque) platform::App::instancia().createForm(Form2);
    platform::instalarServicios(nullptr);
    if (ErrorArranque || !Form2) return QStringLiteral("loading failed: ") + falsos.mensajes.join(QLatin1Char('|'));
    for (int i = 1; i <= NumPreguntas; ++i) {
      CargarPregunta(i);
      PreguntasItinerario[i].Respuesta = 1 + i % 4;
    }
    PreguntasEnCurso = NumPreguntas;
    CuestionarioCorto = 0;
    return QString();
  }();
  return motivo;
}

bool Listo(benchmark::State& state) { return ::Listo(state, Preparar()); }

void BM_PuntuarCuestionarioCompleto(benchmark::State& state) {
  if (!Listo(state)) return;
  int lineas = 0;
  for (auto _ : state) {
    lineas = PuntuarCuestionario().lineas;
    benchmark::DoNotOptimize(lineas);
  }
  state.counters["lineas"] = lineas;
}
BENCHMARK(BM_PuntuarCuestionarioCompleto)->Unit(benchmark::kMicrosecond);

void BM_LineasDeGrupo(benchmark::State& state) {
  if (!Listo(state)) return;
  int lineas = 0;
  for (auto _ : state)
    for (int g = 1; g <= 13; ++g) lineas = LineasDeGrupo(g);
  state.counters["lineas"] = lineas;
}
BENCHMARK(BM_LineasDeGrupo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
