// The maze's frame as the screen gets it, on the shipped picture collections: the frame
// timer's tick (the 98 sprites moved and drawn, the sign texts written, the flip) and then
// the event loop's turn that paints the shown window and flushes it to the screen. Run it
// offscreen or on X11 (bench/laberinto.sh runs both, on an Xvfb screen of 1024 x 768).
//
// Two cases: walking (the figure walks to and fro along the lower corridor, so the camera
// moves every frame) and still (the opening walk over, nothing moving but the torches and
// the mini-map's blinking mark). Each frame is timed alone; the counters give the CPU time
// (user + system, the whole process) and the wall time of one frame, min / median / max
// and mean, in ms, and how many frames reached the screen (painted) out of those timed.

#include "bench/aplicacion_bench.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "data/edicion.h"
#include "data/enlace.h"
#include "platform/app.h"
#include "platform/timer.h"
#include "shell/arranque.h"
#include "support/servicios_falsos.h"
#include "vcl_edition/animacion.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Counts the paints of the maze's drawing surface.
class ContadorDePinturas : public QObject {
 public:
  int pinturas = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++pinturas;
    return false;
  }
};

void Cifras(benchmark::State& state, const char* nombre, std::vector<double> v) {
  if (v.empty()) return;
  std::sort(v.begin(), v.end());
  double suma = 0;
  for (double x : v) suma += x;
  state.counters[std::string(nombre) + "_mean"] = suma / double(v.size());
  state.counters[std::string(nombre) + "_min"] = v.front();
  state.counters[std::string(nombre) + "_med"] = v[v.size() / 2];
  state.counters[std::string(nombre) + "_max"] = v.back();
}

// The maze shown on the whole screen on the manual clock, its opening walk over and the
// figure in the lower corridor, the pointer resting at (600, 300).
bool MostrarLaberinto(benchmark::State& state, platform::ServiciosFalsos& falsos, ContadorDePinturas& contador) {
  EdicionPrograma = Edicion::Laberinto;
  IniciarEnlace(kPrograma);
  platform::App::instancia().createForm(form9);
  if (!Listo(state, falsos.mensajes.isEmpty() ? QString() : falsos.mensajes.first())) return false;
  platform::TimerClock::instancia().usarManual(true);
  form9->DXDraw->installEventFilter(&contador);
  platform::App::instancia().mostrar(form9);
  // On X11 the window is mapped and exposed by the server: wait for its first paint.
  for (int k = 0; k < 300 && contador.pinturas == 0; ++k) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  if (!Listo(state, contador.pinturas ? QString() : QStringLiteral("the maze was never painted"))) return false;
  Introduccion = false;
  TituloVisible = false;
  form9->Jugador->X = 20;
  form9->Jugador->Y = -400;
  AndaArriba = AndaAbajo = AndaDerecha = AndaIzquierda = false;
  form9->Jugador->Mover(0);
  form9->DXDraw->setCursorPos(QPoint(600, 300));
  // A few frames to settle (the camera on its place, the first full frame shown).
  for (int k = 0; k < 5; ++k) {
    platform::TimerClock::instancia().avanzar(33);
    QCoreApplication::processEvents();
  }
  return true;
}

void Cerrar() {
  platform::TimerClock::instancia().usarManual(false);
  DestruirVentanas();
  LiberarRecursos();
}

void Medir(benchmark::State& state, bool andando) {
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  ContadorDePinturas contador;
  if (!MostrarLaberinto(state, falsos, contador)) return;
  contador.pinturas = 0;
  std::vector<double> cpu, pared;
  for (auto _ : state) {
    if (andando && !AndaDerecha && !AndaIzquierda) {
      form9->despertar();  // as the click that sends the figure walking does
      AndaDerecha = PosJugadorX < 200;
      AndaIzquierda = !AndaDerecha;
      DestinoX = AndaDerecha ? 10000 : -10000;
    }
    const double c0 = CpuMs(), w0 = WallMs();
    platform::TimerClock::instancia().avanzar(33);
    QCoreApplication::processEvents();
    cpu.push_back(CpuMs() - c0);
    pared.push_back(WallMs() - w0);
  }
  form9->DXDraw->removeEventFilter(&contador);
  Cifras(state, "cpu_ms", cpu);
  Cifras(state, "wall_ms", pared);
  state.counters["painted"] = double(contador.pinturas) / double(std::max<size_t>(1, cpu.size()));
  state.counters["sprites"] = form9->DXSpriteEngine->count();
  Cerrar();
}

void BM_FrameAndando(benchmark::State& state) { Medir(state, true); }
void BM_FrameQuieto(benchmark::State& state) { Medir(state, false); }
BENCHMARK(BM_FrameAndando)->Unit(benchmark::kMillisecond)->Iterations(300)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FrameQuieto)->Unit(benchmark::kMillisecond)->Iterations(300)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
