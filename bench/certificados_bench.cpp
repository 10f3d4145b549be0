// The certificates on the shipped data: reading both files, the lists behind every group
// click and family hover, and the printout of the longest family.

#include "bench/aplicacion_bench.h"

#include "data/enlace.h"
#include "data/enlace_certificados.h"
#include "support/servicios_falsos.h"

namespace {

platform::ServiciosFalsos falsos;

void BM_CargarCertificados(benchmark::State& state) {
  for (auto _ : state) CargarCertificados();
}
BENCHMARK(BM_CargarCertificados)->Unit(benchmark::kMicrosecond);

// Every group, then every family of it: what the window builds on clicks and hovers.
void BM_GruposYFamilias(benchmark::State& state) {
  for (auto _ : state)
    for (int g = 1; g <= kGruposCert; ++g)
      for (int f : FamiliasDeGrupoCert(g, 200)) benchmark::DoNotOptimize(CertificadosDeFamiliaCert(f, 200));
}
BENCHMARK(BM_GruposYFamilias)->Unit(benchmark::kMicrosecond);

void BM_ImpresionFamiliaMasLarga(benchmark::State& state) {
  QVector<int> mayor;
  int familia = 0;
  for (int g = 1; g <= kGruposCert; ++g)
    for (int f : FamiliasDeGrupoCert(g, 200)) {
      const QVector<int> c = CertificadosDeFamiliaCert(f, 200);
      if (c.size() > mayor.size()) mayor = c, familia = f;
    }
  for (auto _ : state) ConstruirImpresionCertificados(mayor, familia);
}
BENCHMARK(BM_ImpresionFamiliaMasLarga)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBenchmarks(
      argc, argv,
      [] {
        platform::instalarServicios(&falsos);
        ReiniciarEstadoCompartido();
        RutaDatos = QStringLiteral(SENDARA_DATA_DIR "/");
        CargarCertificados();
      },
      [] {
        LiberarRecursos();
        platform::instalarServicios(nullptr);
      });
}
