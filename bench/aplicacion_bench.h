#pragma once
// What every benchmark program does around its benchmarks: an offscreen Qt application
// without screen scaling, then Google Benchmark with the command line.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <functional>

inline int EjecutarBenchmarks(int argc, char** argv, const std::function<void()>& preparar = {},
                              const std::function<void()>& terminar = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (preparar) preparar();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (terminar) terminar();
  return 0;
}

// A benchmark runs when its set-up gave no reason against it (an empty text); otherwise
// it is skipped with that reason.
inline bool Listo(benchmark::State& state, const QString& motivo) {
  if (motivo.isEmpty()) return true;
  state.SkipWithError(motivo.toUtf8().constData());
  return false;
}
