// The professions questionnaire on the shipped data folder: the study lists of every
// profession, the rounds of three long sentences, the scoring of a final review and the
// studies shown for every profession (the hover over the results).

#include "bench/aplicacion_bench.h"

#include <QFileInfo>

#include "data/enlace.h"
#include "data/enlace_profesiones.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "questionnaires/itinerarios.h"
#include "support/servicios_falsos.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

// The degrees and itineraries windows created over the shipped folder (their tables feed
// the study lists), then the questionnaire's own files; empty text when ready.
QString Preparar() {
  static QString motivo = [] {
    const QString datos = QString::fromUtf8(SENDARA_DATA_DIR) + QLatin1Char('/');
    for (const char* f : {"cas/fracortas", "cas/fralargas", "cas/profesio", "datgradosphp"})
      if (!QFileInfo::exists(datos + QString::fromLatin1(f)))
        return QStringLiteral("the shipped data folder has no ") + QString::fromLatin1(f);
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(kPrograma);
    if (!ErrorArranque) platform::App::instancia().createForm(Form1);
    if (!ErrorArranque) platform::App::instancia().createForm(Form2);
    if (!ErrorArranque) CargarTablasProfesiones();
    platform::instalarServicios(nullptr);
    if (ErrorArranque) return QStringLiteral("loading failed: ") + falsos.mensajes.join(QLatin1Char('|'));
    return QString();
  }();
  return motivo;
}

bool Listo(benchmark::State& state) { return ::Listo(state, Preparar()); }

void BM_IndicesActividades(benchmark::State& state) {
  if (!Listo(state)) return;
  for (auto _ : state) {
    IndicesActividades();
    benchmark::DoNotOptimize(CarrerasPorProfesion[1][0]);
  }
}
BENCHMARK(BM_IndicesActividades)->Unit(benchmark::kMicrosecond);

void BM_RondasYPuntuacion(benchmark::State& state) {
  if (!Listo(state)) return;
  int frases = 0;
  for (auto _ : state) {
    const QVector<int> recogidas = FrasesDeCodigos(CodigosDeLargas({0, 1, 2}));
    const RepartoRondas r = RepartirRondas(recogidas);
    const QVector<ActividadPuntuada> o = OrdenarActividades(PuntosActividades(recogidas, 0));
    frases = static_cast<int>(recogidas.size());
    benchmark::DoNotOptimize(r.NumRondas);
    benchmark::DoNotOptimize(o.size());
  }
  state.counters["frases"] = frases;
}
BENCHMARK(BM_RondasYPuntuacion)->Unit(benchmark::kMicrosecond);

void BM_EstudiosDeCadaProfesion(benchmark::State& state) {
  if (!Listo(state)) return;
  int lineas = 0;
  for (auto _ : state)
    for (int p = 1; p <= NumProfesiones; ++p) lineas = static_cast<int>(LineasEstudios(p).size());
  state.counters["lineas"] = lineas;
}
BENCHMARK(BM_EstudiosDeCadaProfesion)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
