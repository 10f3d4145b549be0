// The intermediate-level places on the shipped data folder: the places grid of the
// province with the most places, with all levels, built alone and shown in the window.

#include "bench/aplicacion_bench.h"

#include <QApplication>

#include "data/enlace.h"
#include "support/servicios_falsos.h"
#include "platform/stringgrid.h"
#include "shell/arranque.h"
#include "vocational/medio.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

// Every window created over the shipped folder, once; empty text when it is ready.
QString Preparar() {
  static QString motivo = [] {
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(kPrograma);
    const bool ok = !ErrorArranque && CrearVentanas();
    CargarCodigosFP();
    platform::instalarServicios(nullptr);
    if (!ok || !Form3) return QStringLiteral("loading failed: ") + falsos.mensajes.join(QLatin1Char('|'));
    return QString();
  }();
  return motivo;
}

bool Listo(benchmark::State& state) { return Listo(state, Preparar()); }

// The province code (section and letter) with the most place lines.
QString ProvinciaMayor() {
  QString mejor;
  qsizetype filas = -1;
  for (int k = 1; k <= 64; ++k) {
    const QString codigo = CodigosFP[k];
    const SeccionFP s = SeccionDeLugares(CaracterEn(codigo, 0));
    const qsizetype n = FilasDeProvincia(s, CaracterEn(codigo, 1)).size();
    if (n > filas) {
      filas = n;
      mejor = codigo;
    }
  }
  return mejor;
}

void BM_ListadoDeLaProvinciaMayor(benchmark::State& state) {
  if (!Listo(state)) return;
  const QString codigo = ProvinciaMayor();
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

// A click on a locality of that province with all levels: the grid filled and slid in.
void BM_RejaDeLaProvinciaMayor(benchmark::State& state) {
  if (!Listo(state)) return;
  const QString codigo = ProvinciaMayor();
  ModoPorLugar = 1;
  MapaComarcasActivo = MapaZonasActivo = 0;
  NumProvincias = 1;
  TodoFP = 1;
  for (auto _ : state) {
    LugaresDeProvincia = 1;
    TodoFPCambiado = 0;
    SeccionElegida = CaracterEn(codigo, 0);
    LetraProvinciaElegida = CaracterEn(codigo, 1);
    Form3->ListSelLugFP->setItemIndex(0);
    Form3->ListSelLugFPClick(Form3->ListSelLugFP);
    benchmark::DoNotOptimize(Form3->reja->rowCount());
  }
  state.counters["filas"] = Form3->reja->rowCount();
}
BENCHMARK(BM_RejaDeLaProvinciaMayor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
