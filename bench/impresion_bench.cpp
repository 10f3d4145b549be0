// A 1500-line printout to a PDF file: the longest list the print routines take.

#include "bench/aplicacion_bench.h"

#include <QApplication>
#include <QTemporaryDir>

#include "data/enlace.h"
#include "platform/printtarget.h"

namespace {

// Fills the shared print buffer: slot 0 holds the heading and slots 1 to kMaxLineasImpresion hold
// one numbered line each, so each print call below gets the full list.
void llenarBuffer() {
  BufferImpresion[0] = QStringLiteral("Centros que imparten el título");
  // The first number is padded to four characters and the second is i modulo 97: for i = 7 the
  // line starts "   7" and ends "nº 7", and for i = 200 it ends "nº 6".
  for (int i = 1; i <= kMaxLineasImpresion; ++i)
    BufferImpresion[i] = QStringLiteral("%1 Localidad de ejemplo - Centro de formación nº %2").arg(i, 4).arg(i % 97);
  NombreCentro = QStringLiteral("IES de prueba (Localidad)");
}

void BM_ImprimirColumnas1500(benchmark::State& state) {
  // Arg 1 prints with the monospaced flag on and Arg 0 with it off.
  const bool monoespaciado = state.range(0) != 0;
  QTemporaryDir dir;
  for (auto _ : state) {
    // Each iteration makes a new PDF target and unsets it after printing, before the target goes
    // out of scope.
    platform::PdfTarget pdf(dir.filePath(QStringLiteral("columnas.pdf")));
    FijarDestinoImpresion(&pdf);
    // Marks 100 lines bold (15, 30, … 1500), one every fifteen lines.
    for (int k = 1; k <= 100; ++k) MarcarNegrita(k * 15);
    const bool ok = ImprimirColumnas(*BufferImpresion, kMaxLineasImpresion, monoespaciado);
    benchmark::DoNotOptimize(ok);
    FijarDestinoImpresion(nullptr);
  }
  // Items processed are printed lines, so the reported rate is lines per second.
  state.SetItemsProcessed(state.iterations() * kMaxLineasImpresion);
}
BENCHMARK(BM_ImprimirColumnas1500)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ImprimirTexto1500(benchmark::State& state) {
  QTemporaryDir dir;
  for (auto _ : state) {
    platform::PdfTarget pdf(dir.filePath(QStringLiteral("texto.pdf")));
    FijarDestinoImpresion(&pdf);
    const bool ok = ImprimirTexto(*BufferImpresion, kMaxLineasImpresion, true, 10);
    benchmark::DoNotOptimize(ok);
    FijarDestinoImpresion(nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kMaxLineasImpresion);
}
BENCHMARK(BM_ImprimirTexto1500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBenchmarks(
      argc, argv,
      [] {
        ReiniciarEstadoCompartido();
        llenarBuffer();
      },
      [] { LiberarRecursos(); });
}
