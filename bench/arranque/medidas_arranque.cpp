// The in-process figures of the start-up measurement (bench/arranque.sh), on the shipped
// data folder, offscreen:
//
//   medidas_arranque carga [veces]
//     The data loading of a start-up: the data unit's initialisation and every reader the
//     windows call at their creation. The first run of the process is the real start-up's
//     (cold-ish: first use of everything, files in the page cache); then the same loading
//     again, warm, and a plain read (open, read whole, close) of the very files the loading
//     opened, each `veces` times, interleaved; prints the medians.
//
//   medidas_arranque ventanas
//     The start-up (pauses not slept), each module window's creation as the start-up
//     builds them after the menu, then the first opening of each module window from the
//     main menu: its entry, the events that show and paint it; then home again. Last, the
//     peak RSS of the whole run.
//
//   medidas_arranque aperturas [laberinto] [NOMBRE...]
//     Every window built, then two rounds of openings, each opening timed in CPU time of
//     the process and page faults: every door of the main menu (of the maze with
//     `laberinto`, whose return to the maze counts as the maze's opening), the cut-off
//     window and the star map over the degrees window, the degrees statistics, the
//     higher-level statistics and the LOMCE questionnaire. An opening is its entry and the
//     event loop until its page is on the screen (a fixed wait, which costs no CPU).
//     Lines "cpu1_X ms", "fallos1_X n" (first round) and "cpu2_X", "fallos2_X".
//     With names, only those openings. Each opening's start and end on the monotonic clock
//     go to the error output ("tramo X vuelta inicio fin", seconds), so that a profile
//     taken on that clock (perf record -k mono) can be cut to one opening (--time).
//
//   medidas_arranque clics [laberinto] [NOMBRE...]
//     Every window built, each timer on the manual clock; then two rounds of the clicks
//     that show a page inside a window, each entered by its door (the maze's with
//     `laberinto`): a degree row of the all-degrees list (its universities page and the
//     star map), the universities page button, and a locality's places grid in each of
//     the three vocational windows (the province with the most places). The click is
//     timed as an opening is ("cpu1_X", "fallos1_X"), its slide or panel transition
//     standing still; then the slide or transition is stepped tick by tick, each tick
//     with the event loop that paints it timed alike: "tic1_X" the first tick's CPU ms,
//     "ticmax1_X" the costliest tick's, "ticfallos1_X" the page faults of all the ticks
//     (and "...2_X" for the second round).
//
//   medidas_arranque creacion
//     The creation of the windows as the start-up makes them, once per process (nothing
//     decoded or cached yet): the splash with its steps and the main menu together, then
//     each module window.
//
// Lines of output: "clave valor".

#include <sys/inotify.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "data/enlace_certificados.h"
#include "data/enlace_consejo.h"
#include "data/enlace_cursos.h"
#include "data/enlace_estadistica.h"
#include "data/enlace_grados.h"
#include "data/enlace_profesiones.h"
#include "data/edicion.h"
#include "data/entradas.h"
#include "data/ordenes.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/memoria.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "platform/transicion.h"
#include "shell/arranque.h"
#include "support/servicios_falsos.h"
#include "bench/ventanas_bench.h"

#include "degrees/MapaEstrellas.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "questionnaires/formlomce.h"
#include "shell/aviso.h"
#include "shell/modulos.h"
#include "vcl_edition/animacion.h"
#include "shell/bienvenidaU.h"
#include "vocational/estadistica.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

const QString kPrograma = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// CPU time of this thread, in ms: on a busy machine it shows the work apart from the waits.
double msCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long fallosDePagina() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Everything a start-up loads from the data folder, in the order the windows load it.
void CargarComoElArranque() {
  IniciarEnlace(kPrograma);
  CargarCursosEspe(RutaDatos + CarpetaIdioma + QStringLiteral("cursespe"));
  CargarTablasIdiomaGrados(RutaDatos + CarpetaIdioma);
  CargarTablasRaizGrados(RutaDatos);
  auto titulos = std::make_unique<LineasEstad>();
  auto familias = std::make_unique<EnterosEstad>();
  auto lineas = std::make_unique<LineasEstad>();
  auto valores = std::make_unique<LineasEstad>();
  int n = 0;
  LeerTitulosFamilias(RutaDatos + CarpetaIdioma + QStringLiteral("fp"), *titulos, *familias, n);
  LeerLineasSimples(RutaDatos + CarpetaIdioma + QStringLiteral("familias"), *lineas, n);
  LeerLineasSimples(RutaDatos + QStringLiteral("fami_estad.txt"), *valores, n);
  CargarFicherosConsejo();
  CargarFicherosItinerarios();
  CargarTablasMedio();
  CargarGruposFamiliasGM();
  CargarComarcasFP();
  CargarTablasBasica();
  CargarCodigosFP();
  CargarCertificados();
  CargarTablasProfesiones();
}

// The files opened in the data folder and its language folders while `trabajo` runs.
QStringList FicherosAbiertos(const std::function<void()>& trabajo) {
  const int fd = inotify_init1(IN_NONBLOCK);
  const QString raiz = kPrograma + QStringLiteral("/sendara21_22/");
  QStringList carpetas{raiz};
  for (const QString& c : QDir(raiz).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) carpetas << raiz + c + '/';
  std::vector<std::pair<int, QString>> vigilancias;
  for (const QString& c : carpetas)
    vigilancias.emplace_back(inotify_add_watch(fd, QFile::encodeName(c).constData(), IN_OPEN), c);
  trabajo();
  QSet<QString> vistos;
  QStringList orden;
  alignas(inotify_event) char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    for (char* p = buf; p < buf + n;) {
      const auto* ev = reinterpret_cast<const inotify_event*>(p);
      p += sizeof(inotify_event) + ev->len;
      if (ev->len == 0 || (ev->mask & IN_ISDIR)) continue;
      for (const auto& [w, c] : vigilancias) {
        if (w != ev->wd) continue;
        const QString ruta = c + QFile::decodeName(ev->name);
        if (!vistos.contains(ruta)) orden << ruta;
        vistos.insert(ruta);
      }
    }
  }
  close(fd);
  return orden;
}

qint64 LecturaSimple(const QStringList& ficheros) {
  qint64 total = 0;
  for (const QString& r : ficheros) {
    QFile f(r);
    if (f.open(QIODevice::ReadOnly)) total += f.readAll().size();
  }
  return total;
}

int Carga(int veces) {
  QElapsedTimer t;
  QStringList ficheros;
  double fria = 0;
  ficheros = FicherosAbiertos([&] {
    t.start();
    CargarComoElArranque();
    fria = ms(t);
  });
  if (ErrorArranque) {
    std::fprintf(stderr, "la carga fallo\n");
    return 1;
  }
  std::vector<double> caliente, simple;
  qint64 bytes = 0;
  for (int i = 0; i < veces; ++i) {
    LiberarRecursos();
    t.start();
    CargarComoElArranque();
    caliente.push_back(ms(t));
    t.start();
    bytes = LecturaSimple(ficheros);
    simple.push_back(ms(t));
  }
  std::printf("carga_fria_ms %.3f\n", fria);
  std::printf("carga_caliente_ms %.3f\n", mediana(caliente));
  std::printf("lectura_simple_ms %.3f\n", mediana(simple));
  std::printf("ficheros %lld\n", static_cast<long long>(ficheros.size()));
  std::printf("bytes %lld\n", static_cast<long long>(bytes));
  return 0;
}

// The module windows as a start-up builds them once the menu is on screen: one at a
// time, each a pause of the event loop; the time of each.
void CrearModulosMidiendo() {
  while (VentanasPendientes() > 0) {
    QElapsedTimer t;
    t.start();
    CrearSiguienteVentana();
    std::printf("crear_%s_ms %.3f\n", qPrintable(platform::App::instancia().forms().back()->objectName()), ms(t));
  }
}

int Ventanas() {
  IniciarEnlace(kPrograma);
  if (!CrearVentanasDeArranque()) return 1;
  CrearModulosMidiendo();
  platform::App::instancia().mostrar(form0);
  QCoreApplication::processEvents();
  struct Modulo {
    const char* nombre;
    Entrada entrar;
    platform::FormBase* ventana;
  };
  const Modulo modulos[] = {
      {"Form1", EntrarEnGrados, Form1},         {"FormCat", EntrarEnCatalogo, FormCat},
      {"Form8", EntrarEnSuperior, Form8},       {"Form2", EntrarEnItinerarios, Form2},
      {"Form3", EntrarEnMedio, Form3},          {"FIniPro", EntrarEnIniPro, FIniPro},
      {"profe", EntrarEnProfesiones, profe},    {"FormCon", EntrarEnConsejo, FormCon},
      {"Certifica", EntrarEnCertificados, Certifica}, {"Form5", EntrarEnAsistente, Form5},
  };
  for (const Modulo& m : modulos) {
    QElapsedTimer t;
    t.start();
    const double cpu = msCpu();
    const long fallos = fallosDePagina();
    form0->hide();
    m.entrar(Origen::Menu);
    QCoreApplication::processEvents();
    std::printf("abrir_%s_ms %.3f\n", m.nombre, ms(t));
    std::fprintf(stderr, "cpu_abrir_%s_ms %.3f\n", m.nombre, msCpu() - cpu);
    std::fprintf(stderr, "fallos_abrir_%s %ld\n", m.nombre, fallosDePagina() - fallos);
    ModoAsistente = 0;  // home is the main menu, also from the wizard
    Programa().volverAInicio(m.ventana);
    QCoreApplication::processEvents();
  }
  // The peak memory of a run that has built every window and opened each module once.
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  std::printf("rss_todas_kib %ld\n", uso.ru_maxrss);
  return 0;
}

// CPU time of the whole process (the X connection's reader thread included), in ms.
double msCpuProceso() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The event loop for `ms` milliseconds: what a shown window asks of it (its paint, the X
// server's exposure and the copy to the screen) is done by then; the waiting costs no CPU.
void Asentar(int ms = 60) {
  QEventLoop bucle;
  QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
  bucle.exec();
}

struct Apertura {
  const char* nombre;
  std::function<void()> antes;  // to the opener, not measured
  std::function<void()> abrir;  // measured
};

double segundosMonotonos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

int Aperturas(bool laberinto, const QStringList& solo) {
  if (laberinto) EdicionPrograma = Edicion::Laberinto;
  IniciarEnlace(kPrograma);
  if (laberinto) ArranqueAnimado = true;
  if (!CrearVentanas()) return 1;
  if (laberinto && !form9) {
    std::fprintf(stderr, "sin laberinto\n");
    return 1;
  }
  auto& app = platform::App::instancia();
  // Home: every page put away and the main menu, or the maze, shown.
  auto casa = [&] {
    for (platform::FormBase* f : app.forms())
      if (f->isVisible()) f->hide();
    ModoAsistente = 0;
    if (laberinto) {
      app.mostrar(form9);
    } else {
      app.mostrar(form0);
    }
  };
  // A door of the menu, or the maze's label of the same section.
  auto puerta = [&](Entrada e, void (Tform9::*clic)()) {
    return [e, clic, laberinto] {
      if (laberinto) {
        (form9->*clic)();
      } else {
        form0->hide();
        e(Origen::Menu);
      }
    };
  };
  // The way to a secondary form's opener: its door, as a pupil takes it (the maze's door
  // stops the maze's animation; hiding the maze alone would leave it drawing unseen).
  auto grados = puerta(EntrarEnGrados, &Tform9::LabelCarrerasClick);
  std::vector<Apertura> aperturas = {
      {"Form1", {}, puerta(EntrarEnGrados, &Tform9::LabelCarrerasClick)},
      {"FormCat", {}, puerta(EntrarEnCatalogo, &Tform9::LabelCatClick)},
      {"Form8", {}, puerta(EntrarEnSuperior, &Tform9::LabelFpSClick)},
      {"Form2", {}, puerta(EntrarEnItinerarios, &Tform9::LabelItiClick)},
      {"Form3", {}, puerta(EntrarEnMedio, &Tform9::LabelFPMClick)},
      {"FIniPro", {}, puerta(EntrarEnIniPro, &Tform9::LabelFPipClick)},
      {"profe", {}, puerta(EntrarEnProfesiones, &Tform9::LabelProfeClick)},
      {"FormCon", {}, puerta(EntrarEnConsejo, &Tform9::LabelCuesBClick)},
      {"Form2_cuestionario", {}, puerta(EntrarEnCuestionarioItinerarios, &Tform9::LabelCuesEClick)},
      {"Certifica", {}, puerta(EntrarEnCertificados, &Tform9::LabelDejarClick)},
      {"Form6", grados, [] { Form1->BotCorteMouseUp(Form1); }},
      {"Form7", grados, [] { Form7->MostrarSobre(Form1); }},
      {"FormEstGra", grados, [] { Form1->ButEstadisticasClick(Form1); }},
      {"Estadisticas", puerta(EntrarEnSuperior, &Tform9::LabelFpSClick), [] { Form8->ButtonEstad1Click(Form8); }},
      {"Flomce", puerta(EntrarEnItinerarios, &Tform9::LabelItiClick), [] { Form2->BotLOMCEClick(Form2); }},
  };
  if (laberinto) {
    aperturas.push_back({"form9", puerta(EntrarEnCatalogo, &Tform9::LabelCatClick),
                         [] { Programa().volverAInicio(FormCat); }});
  } else {
    aperturas.push_back({"Form5", {}, [] {
                           form0->hide();
                           EntrarEnAsistente(Origen::Menu);
                         }});
  }
  if (!solo.isEmpty())
    std::erase_if(aperturas, [&](const Apertura& a) { return !solo.contains(QString::fromLatin1(a.nombre)); });
  for (int vuelta = 1; vuelta <= 2; ++vuelta) {
    for (const Apertura& a : aperturas) {
      casa();
      Asentar();
      if (a.antes) {
        a.antes();
        Asentar();
      }
      const double inicio = segundosMonotonos();
      const double cpu = msCpuProceso();
      const long fallos = fallosDePagina();
      a.abrir();
      Asentar();
      std::fprintf(stderr, "tramo %s %d %.6f %.6f\n", a.nombre, vuelta, inicio, segundosMonotonos());
      std::printf("cpu%d_%s %.3f\n", vuelta, a.nombre, msCpuProceso() - cpu);
      std::printf("fallos%d_%s %ld\n", vuelta, a.nombre, fallosDePagina() - fallos);
    }
  }
  casa();
  return 0;
}

// The timer that moves a page in after a click: the window's slide timer while it runs,
// or the clock of the panel transition over the page (the maze edition); nullptr when
// nothing moves.
platform::Timer* Movimiento(QWidget* pagina, platform::Timer* slide) {
  if (slide && slide->Enabled()) return slide;
  QWidget* t = platform::TransicionEnCurso(pagina);
  return t ? t->findChild<platform::Timer*>() : nullptr;
}

struct Clic {
  const char* nombre;
  std::function<void()> antes;  // to the window and the state the click starts from
  std::function<void()> clic;   // measured
  std::function<QWidget*()> pagina;
  std::function<platform::Timer*()> slide;
};

int Clics(bool laberinto, const QStringList& solo) {
  if (laberinto) EdicionPrograma = Edicion::Laberinto;
  IniciarEnlace(kPrograma);
  if (laberinto) ArranqueAnimado = true;
  if (!CrearVentanas()) return 1;
  if (laberinto && !form9) {
    std::fprintf(stderr, "sin laberinto\n");
    return 1;
  }
  CargarCodigosFP();
  auto& app = platform::App::instancia();
  platform::TimerClock::instancia().usarManual(true);
  // A window entered by its door from home, as a pupil enters it.
  auto entrar = [&](Entrada e, void (Tform9::*clic)(), platform::FormBase* ventana) {
    if (ventana->isVisible()) return;
    for (platform::FormBase* f : app.forms())
      if (f->isVisible()) f->hide();
    ModoAsistente = 0;
    if (laberinto) {
      app.mostrar(form9);
      Asentar();
      (form9->*clic)();
    } else {
      app.mostrar(form0);
      Asentar();
      form0->hide();
      e(Origen::Menu);
    }
  };
  const QString provincia = ProvinciaMayor(LineasDeLugares);
  const QString provinciaBasica = ProvinciaBasicaMayor();
  const std::vector<Clic> todos = {
      {"fila_grado",
       [&] {
         entrar(EntrarEnGrados, &Tform9::LabelCarrerasClick, Form1);
         Form1->BotMenuGradosClick(Form1);
         Form1->Listramas->setItemIndex(5);  // every degree
         Form1->ListramasClick(Form1->Listramas);
       },
       [] {
         // The second row: the first may be a heading.
         const QRect celda = Form1->listgrados->cellRect(0, 1);
         Form1->listgradosMouseUp(Qt::LeftButton, {}, celda.center());
       },
       [] { return Form1->deslizamiento.pagina(); }, [] { return Form1->TimerSlide; }},
      {"pagina_universidades", [&] { entrar(EntrarEnGrados, &Tform9::LabelCarrerasClick, Form1); },
       [] { Form1->BotUniClick(Form1->BotUni); }, [] { return Form1->deslizamiento.pagina(); },
       [] { return Form1->TimerSlide; }},
      {"lugares_medio",
       [&] {
         entrar(EntrarEnMedio, &Tform9::LabelFPMClick, Form3);
         ProvinciaElegidaMedio(provincia);
       },
       [] { Form3->ListSelLugFPClick(Form3->ListSelLugFP); }, [] { return Form3->deslizamiento.pagina(); },
       [] { return Form3->TimerSlide; }},
      {"lugares_superior",
       [&] {
         entrar(EntrarEnSuperior, &Tform9::LabelFpSClick, Form8);
         ProvinciaElegidaSuperior(provincia);
       },
       [] { Form8->ListSelLugFPClick(Form8->ListSelLugFP); }, [] { return Form8->deslizamiento.pagina(); },
       [] { return Form8->TimerSlide; }},
      {"lugares_basica",
       [&] {
         entrar(EntrarEnIniPro, &Tform9::LabelFPipClick, FIniPro);
         ProvinciaElegidaBasica(provinciaBasica);
       },
       [] { FIniPro->ListSelLugFPClick(FIniPro->ListSelLugFP); }, [] { return FIniPro->deslizamiento.pagina(); },
       [] { return FIniPro->TimerSlide; }},
  };
  std::vector<Clic> clics;
  for (const Clic& c : todos)
    if (solo.isEmpty() || solo.contains(QString::fromLatin1(c.nombre))) clics.push_back(c);
  for (int vuelta = 1; vuelta <= 2; ++vuelta) {
    for (const Clic& c : clics) {
      c.antes();
      Asentar();
      const double inicio = segundosMonotonos();
      const double cpu = msCpuProceso();
      const long fallos = fallosDePagina();
      c.clic();
      Asentar();
      std::fprintf(stderr, "tramo %s %d %.6f %.6f\n", c.nombre, vuelta, inicio, segundosMonotonos());
      std::printf("cpu%d_%s %.3f\n", vuelta, c.nombre, msCpuProceso() - cpu);
      std::printf("fallos%d_%s %ld\n", vuelta, c.nombre, fallosDePagina() - fallos);
      // The slide or the transition, tick by tick, each with the event loop that paints it.
      double primero = -1, peor = 0;
      long fallosTics = 0;
      for (int k = 0; k < 400; ++k) {
        platform::Timer* t = Movimiento(c.pagina(), c.slide());
        if (!t) break;
        const double cpuTic = msCpuProceso();
        const long fallosTic = fallosDePagina();
        platform::TimerClock::instancia().avanzar(std::max(1, t->Interval()));
        Asentar(5);
        const double gasto = msCpuProceso() - cpuTic;
        if (primero < 0) primero = gasto;
        peor = std::max(peor, gasto);
        fallosTics += fallosDePagina() - fallosTic;
      }
      std::printf("tic%d_%s %.3f\n", vuelta, c.nombre, std::max(0.0, primero));
      std::printf("ticmax%d_%s %.3f\n", vuelta, c.nombre, peor);
      std::printf("ticfallos%d_%s %ld\n", vuelta, c.nombre, fallosTics);
    }
  }
  return 0;
}

int Creacion() {
  IniciarEnlace(kPrograma);
  if (ErrorArranque) return 1;
  QElapsedTimer t;
  t.start();
  if (!CrearVentanasDeArranque()) return 1;
  std::printf("crear_arranque_ms %.3f\n", ms(t));
  CrearModulosMidiendo();
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  platform::AjustarMemoria();  // as the program sets it
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::App::instancia().instalarEstilo();  // as the program does
  platform::ServiciosFalsos falsos;  // the pauses are recorded, not slept; no dialog waits
  platform::ConServicios con(falsos);
  const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  int r = 2;
  if (modo == QLatin1String("carga")) r = Carga(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20);
  if (modo == QLatin1String("ventanas")) r = Ventanas();
  if (modo == QLatin1String("creacion")) r = Creacion();
  if (modo == QLatin1String("aperturas") || modo == QLatin1String("clics")) {
    bool laberinto = false;
    QStringList solo;
    for (int i = 2; i < argc; ++i) {
      const QString a = QString::fromLocal8Bit(argv[i]);
      if (i == 2 && a == QLatin1String("laberinto"))
        laberinto = true;
      else
        solo << a;
    }
    r = modo == QLatin1String("clics") ? Clics(laberinto, solo) : Aperturas(laberinto, solo);
  }
  if (r == 2) std::fprintf(stderr, "uso: medidas_arranque carga [veces] | ventanas | creacion | aperturas [laberinto] [NOMBRE...] | clics [laberinto] [NOMBRE...]\n");
  for (const QString& m : falsos.mensajes) std::fprintf(stderr, "mensaje: %s\n", qPrintable(m));
  std::fflush(stdout);
  std::_Exit(r);
}
