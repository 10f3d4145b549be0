/*
 * A small tool window that shows the region map, with its animated marks, over another window.
 * MostrarSobre attaches it to that window and starts the timer whose ticks draw the marks; hiding
 * the host hides the map too. Pointer moves label the region under them and leave it in
 * RegionActual. A click then scrolls Form1's grid to the region's heading or, in the double-degree
 * view, refills the grid with that region's lines.
 */
#include "degrees/MapaEstrellas.h"

#include <QEvent>
#include <QWindow>

#include "data/enlace.h"
#include "data/enlace_aspecto.h"
#include "data/mapa_areas.h"
#include "data/marcas_regiones.h"
#include "degrees/grados.h"
#include "platform/crear.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"

TForm7* Form7 = nullptr;

namespace {

// The window is as large as the map less the strips that stay outside it.
constexpr int kAnchoMapa = 281, kAltoMapa = 196;

// A MapaAreas holds only pointers and settings, so a new one is built for each move; the area
// itself reaches the click through RegionActual.
MapaAreas areasDe(TForm7* f) { return MapaAreas(f->MapaEstrellas, f->PanelMapa, TipoMapa::Regiones, QPoint(0, 0)); }

}  // namespace

// Sized from the map's design size until FormCreate measures the loaded picture.
TForm7::TForm7() : FormBase(kAnchoMapa - 10, kAltoMapa - 20) {
  setObjectName(QStringLiteral("Form7"));
  // A small tool window with only its close box, kept above the window it is shown over.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  crearComponentes();
  conectar();
}

void TForm7::crearComponentes() {
  using platform::crear;
  QWidget* c = cliente();
  MapaEstrellas = crear<platform::PictureBox>(c, "MapaEstrellas", -15, -8, kAnchoMapa, kAltoMapa);
  MapaEstrellas->setAutoSize(true);
  MapaEstrellas->setCursor(Qt::PointingHandCursor);
  PanelMapa = crear<platform::Panel>(c, "PanelMapa", 52, 131, 93, 17);
  PanelMapa->setFont(FuentePixeles(CaraSerif, 10, true));
  PanelMapa->hide();
  TimerEstrellas = new platform::Timer(this, "TimerEstrellas", 200);
  TimerEstrellas->setEnabled(false);
}

void TForm7::conectar() {
  TimerEstrellas->OnTimer = [this] { TimerEstrellasTimer(TimerEstrellas); };
  connect(MapaEstrellas, &platform::PictureBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { MapaEstrellasMouseMove(m, p); });
  connect(MapaEstrellas, &platform::PictureBox::clicked, this, [this] { MapaEstrellasClick(MapaEstrellas); });
}

void TForm7::FormCreate() {
  AjustesDeVentana(this);
  setWindowTitle(QStringLiteral(" "));
  PanelMapa->setColor(platform::tcolor(ColorAmarillo));
  PanelMapa->setFontColor(Qt::black);
  if (ImagenMapa.reservado()) MapaEstrellas->setPicture(*ImagenMapa);
  const int ancho = MapaEstrellas->width();
  setTamanoCliente(ancho - 10, MapaEstrellas->height() - 20);
  // At the top right of the 1024-pixel work area.
  move(1024 - ancho - 20, 0);
}

void TForm7::MostrarSobre(QWidget* ventana) {
  // The filter moves from the previous host to the new one, so only the current host's Hide closes
  // the map. The transient parent is set after show(), and only when both native windows exist.
  if (ventana != sobre_) {
    if (sobre_) sobre_->removeEventFilter(this);
    sobre_ = ventana;
    if (ventana) ventana->installEventFilter(this);
  }
  if (ImagenMapa.reservado()) MapaEstrellas->setPicture(*ImagenMapa);
  show();
  if (ventana && ventana->windowHandle() && windowHandle()) windowHandle()->setTransientParent(ventana->windowHandle());
  raise();
  TimerEstrellas->setEnabled(true);
}

void TForm7::Ocultar() {
  // The timer stops first, so no tick draws on a hidden map.
  TimerEstrellas->setEnabled(false);
  PanelMapa->hide();
  hide();
}

bool TForm7::eventFilter(QObject* o, QEvent* e) {
  // The map never outlives the pages of the window it stands over; that window's other
  // events are its own.
  if (o == sobre_) {
    // Returning false lets the host handle its own Hide as well.
    if (e->type() == QEvent::Hide) Ocultar();
    return false;
  }
  return FormBase::eventFilter(o, e);
}

void TForm7::TimerEstrellasTimer(QObject*) { PasoMarcasRegiones(MapaEstrellas->canvas()); }

void TForm7::MapaEstrellasMouseMove(Qt::KeyboardModifiers, QPoint pos) { areasDe(this).mover(pos.x(), pos.y()); }

void TForm7::MapaEstrellasClick(QObject*) {
  const int region = RegionActual;
  // Area 0, or a region number outside 1..kRegiones, leaves nothing to act on.
  if (region < 1 || region > kRegiones) return;
  ComunidadSeleccionada = region;
  if (!Form1) return;
  platform::StringGrid* g = Form1->GridNotas;
  if (!VistaDobles) {
    // A first row of 0 means the region has no heading, and a row past the grid's end is ignored.
    if (RegionesMarcadas[region].primeraFila > 0 && RegionesMarcadas[region].primeraFila < g->rowCount())
      g->setTopRow(RegionesMarcadas[region].primeraFila);
    return;
  }
  const QStringList lineas = LineasDobles(CarreraActual, region);
  g->show();
  g->setTopRow(0);
  Form1->ListSel->hide();
  const int n = static_cast<int>(lineas.size());
  // Three heading rows come before the lines, so two lines give five rows, with the lines at rows
  // 3 and 4. Each line's first 47 characters fill its first cell, and the next four, after a
  // space, fill its second.
  g->setRowCount(n + 3);
  const QString cinco(5, QLatin1Char(' '));
  const QString nombre = EsCarrera(CarreraActual) ? NombreCarrera(CarreraActual) : QString();
  const QStringList cabecera{cinco + txt[242] + QStringLiteral(" de..."), QStringLiteral("- ") + nombre,
                             cinco + txt[593] + QStringLiteral("...")};
  for (int r = 0; r < 3; ++r) {
    g->setCell(0, r, cabecera[r]);
    g->setCell(1, r, QString());
  }
  for (int k = 0; k < n; ++k) {
    g->setCell(0, k + 3, lineas[k].left(47));
    g->setCell(1, k + 3, QStringLiteral(" ") + lineas[k].mid(47, 4));
  }
}
