// The basic-level window on the shipped data folder: the star marks of a title, the
// places of a title in every region, the places grid of the province with the most basic
// places shown in the window, and a title's subjects page.

#include "bench/aplicacion_bench.h"

#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "platform/stringgrid.h"
#include "shell/arranque.h"
#include "support/servicios_falsos.h"
#include "vocational/inipro.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

// Every window created over the shipped folder, once; empty text when it is ready.
QString Preparar() {
  static QString motivo = [] {
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(kPrograma);
    const bool ok = !ErrorArranque && CrearVentanas();
    platform::instalarServicios(nullptr);
    if (!ok || !FIniPro) return QStringLiteral("loading failed: ") + falsos.mensajes.join(QLatin1Char('|'));
    return QString();
  }();
  return motivo;
}

bool Listo(benchmark::State& state) { return Listo(state, Preparar()); }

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

// The province code with the most places that teach a basic title.
QString ProvinciaMayor() {
  QString mejor;
  qsizetype filas = -1;
  for (int k = 1; k <= 64; ++k) {
    const QString codigo = CodigosFP[k];
    const SeccionFP s = SeccionBasica(CaracterEn(codigo, 0));
    if (!s.valida()) continue;
    const qsizetype n = LocalidadesBasicaDe(s, CaracterEn(codigo, 1), false).filas.size();
    if (n > filas) {
      filas = n;
      mejor = codigo;
    }
  }
  return mejor;
}

// A click on a locality of that province: the whole province's grid built and slid in.
void BM_RejaDeLaProvinciaMayor(benchmark::State& state) {
  if (!Listo(state)) return;
  const QString codigo = ProvinciaMayor();
  ModoPorLugar = 1;
  ModoPorTitulo = 0;
  NumProvincias = 1;
  for (auto _ : state) {
    FIniPro->LugaresListados = 1;
    FIniPro->SeccionGuardada = CaracterEn(codigo, 0);
    FIniPro->LetraProvinciaGuardada = CaracterEn(codigo, 1);
    FIniPro->ListSelLugFP->setItemIndex(-1);
    FIniPro->ListSelLugFPClick(FIniPro->ListSelLugFP);
    benchmark::DoNotOptimize(FIniPro->reja->rowCount());
  }
  state.counters["filas"] = FIniPro->reja->rowCount();
}
BENCHMARK(BM_RejaDeLaProvinciaMayor)->Unit(benchmark::kMicrosecond);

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
