#pragma once
// What the benchmarks of the vocational windows share: the shipped data folder's program
// folder, every window created over it, and the province with the most place lines.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QString>
#include <functional>

#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "platform/app.h"
#include "platform/formbase.h"
#include "platform/timer.h"
#include "shell/arranque.h"
#include "support/servicios_falsos.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

// The folder that holds the shipped data folder, as a program folder.
inline QString CarpetaPrograma() { return QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2); }

// Every window created over the shipped folder, once, then `despues` (under the same fake
// services), which says whether the measured window is there; empty text when ready, else
// why not.
inline QString PrepararVentanas(const std::function<bool()>& despues) {
  static const QString motivo = [&] {
    static platform::ServiciosFalsos falsos;
    platform::instalarServicios(&falsos);
    IniciarEnlace(CarpetaPrograma());
    const bool ok = !ErrorArranque && CrearVentanas();
    const bool ventana = despues();
    platform::instalarServicios(nullptr);
    if (!ok || !ventana) return QStringLiteral("loading failed: ") + falsos.mensajes.join(QLatin1Char('|'));
    return QString();
  }();
  return motivo;
}

// The province code of CodigosFP (section and letter) with the most lines as `lineas`
// counts them; a negative count is never taken.
inline QString ProvinciaMayor(const std::function<qsizetype(QChar seccion, QChar letra)>& lineas) {
  QString mejor;
  qsizetype filas = -1;
  for (int k = 1; k <= 64; ++k) {
    const QString codigo = CodigosFP[k];
    const qsizetype n = lineas(CaracterEn(codigo, 0), CaracterEn(codigo, 1));
    if (n > filas) {
      filas = n;
      mejor = codigo;
    }
  }
  return mejor;
}

// The province code with the most places that teach a basic title.
inline QString ProvinciaBasicaMayor() {
  return ProvinciaMayor([](QChar seccion, QChar letra) -> qsizetype {
    const SeccionFP s = SeccionBasica(seccion);
    return s.valida() ? LocalidadesBasicaDe(s, letra, false).filas.size() : -1;
  });
}

// The place lines of a province in the places tables of the intermediate and higher levels.
inline qsizetype LineasDeLugares(QChar seccion, QChar letra) {
  return FilasDeProvincia(SeccionDeLugares(seccion), letra).size();
}

// What the screen gets after a click that slides a page in: the event loop run (layout and
// paint of the shown window), then the slide stepped tick by tick on the manual clock with
// the event loop run after each tick, until the slide's timer stops. Returns the ticks.
inline int DeslizarEnPantalla(platform::Timer* slide) {
  QCoreApplication::processEvents();
  int ticks = 0;
  while (slide->Enabled() && ticks < 10000) {
    platform::TimerClock::instancia().avanzar(qMax(1, slide->Interval()));
    QCoreApplication::processEvents();
    ++ticks;
  }
  return ticks;
}

// Counts the paints a widget gets (the grid's viewport: whether the screen really drew it).
class ContadorDePinturas : public QObject {
 public:
  explicit ContadorDePinturas(QWidget* w) : QObject(w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++pinturas;
    return false;
  }
  long long pinturas = 0;
};

// The window shown on the manual clock, for the benchmarks that time what the screen gets.
inline void MostrarConRelojManual(platform::FormBase* f) {
  platform::TimerClock::instancia().usarManual(true);
  platform::App::instancia().mostrar(f);
  QCoreApplication::processEvents();
}

// What a click on a province's row of a level's places list (section and letter in
// `codigo`) finds set, so that the list's click handler lists that province's places in the
// level's grid. Called before every click: each sets what the click before it used up.
inline void ProvinciaElegidaMedio(const QString& codigo) {
  ModoPorLugar = 1;
  MapaComarcasActivo = MapaZonasActivo = 0;
  NumProvincias = 1;
  TodoFP = 1;
  LugaresDeProvincia = 1;
  TodoFPCambiado = 0;
  SeccionElegida = CaracterEn(codigo, 0);
  LetraProvinciaElegida = CaracterEn(codigo, 1);
  Form3->ListSelLugFP->setItemIndex(0);
}

inline void ProvinciaElegidaSuperior(const QString& codigo) {
  ModoPorLugarGS = 1;
  ModoComarcas = ModoZonas = 0;
  TodaFPGS = 1;
  Form8->ListSelLugFP->clear();  // one row stands for the province
  Form8->ListSelLugFP->addItem(QStringLiteral("x"));
  LugaresListados = 1;
  RelistarLugares = 0;
  SeccionGuardada = CaracterEn(codigo, 0);
  LetraProvinciaGuardada = CaracterEn(codigo, 1);
  Form8->ListSelLugFP->setItemIndex(0);
}

inline void ProvinciaElegidaBasica(const QString& codigo) {
  ModoPorLugar = 1;
  ModoPorTitulo = 0;
  NumProvincias = 1;
  FIniPro->LugaresListados = 1;
  FIniPro->SeccionGuardada = CaracterEn(codigo, 0);
  FIniPro->LetraProvinciaGuardada = CaracterEn(codigo, 1);
  FIniPro->ListSelLugFP->setItemIndex(-1);
}
