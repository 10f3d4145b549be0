// The degrees module on the shipped data folder: loading its tables, the all-degrees
// list into the grid, the four trees (built and shown in the tree control), the pages of
// every degree, the alphabetical order, the title search and the lists of degrees of
// every university.

#include "bench/aplicacion_bench.h"

#include <QApplication>
#include <QFileInfo>

#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "support/servicios_falsos.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

// The degree tables loaded over the shipped folder through the data unit's loaders,
// once and without any window; empty text when they are ready, else why not.
QString Preparar() {
  static QString motivo = [] {
    const QString datos = QString::fromUtf8(SENDARA_DATA_DIR) + QLatin1Char('/');
    for (const char* f : {"cas/carreran", "cas/carreranb", "cas/activida", "cas/profesio", "datgradosphp", "datcarnphp"})
      if (!QFileInfo::exists(datos + QString::fromLatin1(f)))
        return QStringLiteral("the shipped data folder has no ") + QString::fromLatin1(f);
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(kPrograma);
    const bool cargadas = !ErrorArranque && CargarTablasGrados();
    platform::instalarServicios(nullptr);
    if (!cargadas) return QStringLiteral("loading failed: ") + falsos.mensajes.join(QLatin1Char('|'));
    return QString();
  }();
  return motivo;
}

// The degrees window over the loaded tables, created once for the benchmarks that show
// rows in its grid and tree.
bool VentanaLista(benchmark::State& state) {
  if (!Listo(state, Preparar())) return false;
  static const bool creada = [] {
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    platform::App::instancia().createForm(Form1);
    platform::instalarServicios(nullptr);
    return Form1 != nullptr && !ErrorArranque;
  }();
  if (!creada) state.SkipWithError("the degrees window could not be created");
  return creada;
}

// The language and data folder tables of the degrees module, read again.
void BM_CargarTablasGrados(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  for (auto _ : state) benchmark::DoNotOptimize(CargarTablasGrados());
  state.counters["carreras"] = NumCarreras;
}
BENCHMARK(BM_CargarTablasGrados)->Unit(benchmark::kMillisecond);

// The title search over the shipped degrees: a group and names ("ingenier"), one letter
// that matches nearly everything, a specific title only, and nothing found.
void BM_BuscarGrados(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  static const char* const kTextos[] = {"ingenier", "a", "software", "zzzz"};
  const QString texto = QString::fromLatin1(kTextos[state.range(0)]);
  int filas = 0;
  for (auto _ : state) filas = BuscarGrados(texto).filas;
  state.SetLabel(kTextos[state.range(0)]);
  state.counters["filas"] = filas;
}
BENCHMARK(BM_BuscarGrados)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The list of degrees (and double degrees) of every university, one after another.
void BM_ListasDeUniversidades(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  int filas = 0;
  for (auto _ : state) {
    filas = 0;
    for (int u = 1; u <= NumUniversidades; ++u) filas += ListaDeUniversidad(u).filas();
  }
  state.counters["universidades"] = NumUniversidades;
  state.counters["filas"] = filas;
}
BENCHMARK(BM_ListasDeUniversidades)->Unit(benchmark::kMillisecond);

void BM_ListaDeTodosLosGrados(benchmark::State& state) {
  if (!VentanaLista(state)) return;
  Form1->BotMenuGradosClick(nullptr);
  for (auto _ : state) {
    Form1->Listramas->setItemIndex(5);
    Form1->ListramasClick(nullptr);
    benchmark::DoNotOptimize(Form1->listgrados->rowCount());
  }
  state.counters["filas"] = Form1->listgrados->rowCount();
}
BENCHMARK(BM_ListaDeTodosLosGrados)->Unit(benchmark::kMicrosecond);

void BM_Arbol(benchmark::State& state) {
  if (!VentanaLista(state)) return;
  const int modo = static_cast<int>(state.range(0));
  for (auto _ : state) {
    switch (modo) {
      case 1:
        Form1->ArbolPorGrupos();
        break;
      case 2:
        Form1->ArbolPorActividades();
        break;
      case 3:
        Form1->ArbolPorItinerarios();
        break;
      default:
        Form1->ArbolAlfabetico();
        break;
    }
    benchmark::DoNotOptimize(Form1->Tree->topLevelItemCount());
  }
  state.counters["nodos"] = Form1->Tree->nodeCount();
}
BENCHMARK(BM_Arbol)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The pages of every shipped degree, built and shown by the window: 0 the universities
// page, 1 the requirements page, 2 the profile page (grados.txt read each time), 3 the
// double-degree page. The time of one page is the iteration's divided by "grados".
void BM_PaginasDeCadaGrado(benchmark::State& state) {
  if (!VentanaLista(state)) return;
  const int pagina = static_cast<int>(state.range(0));
  static platform::ServiciosFalsos falsos;
  platform::instalarServicios(&falsos);
  for (auto _ : state) {
    for (int d = 1; d <= NumCarreras; ++d) {
      CarreraActual = d;
      switch (pagina) {
        case 0:
          Form1->BotUniClick(nullptr);
          break;
        case 1:
          Form1->BotReqClick(nullptr);
          break;
        case 2:
          Form1->BotSalClick(nullptr);
          break;
        default:
          Form1->BotDoblesCarMouseUp(nullptr);
          break;
      }
    }
    benchmark::DoNotOptimize(Form1->GridNotas->rowCount());
  }
  platform::instalarServicios(nullptr);
  state.counters["grados"] = NumCarreras;
}
BENCHMARK(BM_PaginasDeCadaGrado)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The alphabetical order alone, as a non-Castilian interface builds it.
void BM_OrdenarPorNombre(benchmark::State& state) {
  if (!Listo(state, Preparar())) return;
  QVector<QString> nombres(NumCarreras + 1);
  for (int i = 1; i <= NumCarreras; ++i) nombres[i] = (*NombresCarreras)[i];
  QVector<int> indice(NumCarreras + 1);
  for (auto _ : state) {
    QVector<QString> copia = nombres;
    OrdenarPorNombre(copia, indice, NumCarreras);
    benchmark::DoNotOptimize(indice.data());
  }
}
BENCHMARK(BM_OrdenarPorNombre)->Unit(benchmark::kMicrosecond);

// The dossier of the degree taught at most universities, built into the print buffer
// (the print dialog answered no, so nothing is printed).
void BM_DossierDelGradoMasExtendido(benchmark::State& state) {
  if (!VentanaLista(state)) return;
  int carrera = 1;
  for (int d = 1; d <= NumCarreras; ++d)
    if ((*UniversidadesDeCarrera)[d][0] > (*UniversidadesDeCarrera)[carrera][0]) carrera = d;
  platform::ServiciosFalsos falsos;
  falsos.confirmarImpresion = false;
  platform::instalarServicios(&falsos);
  Form1->BotMenuGradosClick(nullptr);
  for (auto _ : state) {
    CarreraActual = carrera;
    Form1->BotImprimirNClick(nullptr);
    benchmark::DoNotOptimize(LineasImpresion);
  }
  platform::instalarServicios(nullptr);
  state.counters["lineas"] = LineasImpresion;
}
BENCHMARK(BM_DossierDelGradoMasExtendido)->Unit(benchmark::kMillisecond);

// A click on each of the 19 regions of the region map, listing its universities.
void BM_ClicEnCadaRegion(benchmark::State& state) {
  if (!VentanaLista(state)) return;
  Form1->BotMenuUniClick(nullptr);
  for (auto _ : state)
    for (int r = 1; r <= kRegiones; ++r) {
      RegionActual = r;
      Form1->mapaClick(nullptr);
      benchmark::DoNotOptimize(Form1->ListComunidad->count());
    }
}
BENCHMARK(BM_ClicEnCadaRegion)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
