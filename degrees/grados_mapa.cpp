// The universities by region: the module menu's entry, the region map of the window (the
// region under the pointer, and what a click on it lists in each view), and the star map
// over the window while a degree's universities or double degrees are on show.

#include <QPushButton>

#include "data/enlace_impresion.h"
#include "data/enlace_mapa_grados.h"
#include "data/enlace_numeros.h"
#include "data/mapa_areas.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "platform/enlaceweb.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/texto.h"

namespace {

// The region label of the window's map stands at the pointer's map position, 130 pixels
// lower, in the work area's coordinates.
MapaAreas areasDe(TForm1* f) { return MapaAreas(f->mapa, f->PanelMapa, TipoMapa::Regiones, QPoint(0, 130)); }

int lineasArtesPlasticas() { return qBound(0, NumLineasArtesPlasticas, kMaxLineas); }

}  // namespace

void TForm1::mapaEstrellas(bool encendido) {
  if (!Form7) return;
  if (encendido)
    Form7->MostrarSobre(this);
  else
    Form7->Ocultar();
}

void TForm1::BotMenuUniClick(QObject*) {
  HayCarreraPendiente = false;
  // The higher-level window is not in use while this window shows its map.
  EnUsoFPS = 0;
  VistaGrados = 1;
  VistaCarrera = VistaDeportes = VistaArtesPlasticas = VistaDobles = 0;
  PanelMenu->hide();
  // The page panel and its title wait for a university: no empty page under the name of
  // a degree seen before.
  for (QWidget* w : std::initializer_list<QWidget*>{PanelEstrellas, BotRetroceder}) w->show();
  PanelSelTit->setCaption(QString());
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit}) w->hide();
  ListSel->setCursor(Qt::PointingHandCursor);
  PanelMenu2->hide();
}

void TForm1::PanelinicioMouseMove(Qt::KeyboardModifiers, QPoint) { PanelMapa->hide(); }

void TForm1::mapaMouseMove(Qt::KeyboardModifiers, QPoint pos) { areasDe(this).mover(pos.x(), pos.y()); }

void TForm1::mapaClick(QObject*) {
  // The plastic-arts printout lists every region.
  const bool listadoArtes = VistaArtesPlasticas && ModoImpresion;
  if (EnUsoFPS && !listadoArtes) return;
  if (listadoArtes) RegionActual = 1;
  const int region = areasDe(this).pulsar();
  if (region < 1 || region > kRegiones) return;
  ComunidadSeleccionada = region;
  PanelMapa->hide();

  if (VistaArtesPlasticas) {
    const ArtesPlasticas artes = LeerArtesPlasticas(*LineasTrabajo, lineasArtesPlasticas());
    if (ModoImpresion) {
      PanelSelTit->setCaption(QString());
      for (const QString& l : EscuelasParaImprimir(artes))
        if (!AnadirLineaImpresion(*BufferImpresion, LineasImpresion, l)) break;
      return;
    }
    PanelSelTit->setCaption(NombreArea(TipoMapa::Regiones, region));
    PanelSelTit->setVisible(!PanelSelTit->caption().isEmpty());
    ListSel->clear();
    ListSel->show();
    ListSel->addItems(EscuelasDeRegion(artes, region));
    ListSel->setTopIndex(0);
    ListSel->setCursor(Qt::PointingHandCursor);
    return;
  }

  const bool dobles = !VistaGrados && VistaDobles;
  const UniversidadesRegion lista = UniversidadesDeRegion(region, dobles);
  FilaAUniversidad = QVector<int>{0} + lista.universidades;
  if (lista.universidades.isEmpty()) {
    if (VistaGrados) {
      PanelMapa->hide();
      ListComunidad->clear();
      ListComunidad->show();
      PanelEstrellas->hide();
      ListComunidad->addItem(txt[292]);
    } else if (dobles) {
      ListSel->show();
      ListSel->clear();
      ListSel->addItem(txt[292]);
      ListSel->setTopIndex(0);
    }
    return;
  }
  ListComunidad->clear();
  ListComunidad->show();
  PanelEstrellas->hide();
  ListComunidad->addItems(lista.nombres);
}

void TForm1::BotIntUniMouseUp(QObject*) {
  if (UniversidadActual < 1 || UniversidadActual > NumUniversidades) return;
  const QString web = platform::TrimPas(WebUniversidadesCompleta[UniversidadActual]);
  if (web.isEmpty()) return;
  // A university's address is a host without "www." and a scheme; a value that names a
  // scheme, a share or a path of its own is taken as written, and only http and https open.
  const bool propia = web.contains(QLatin1Char(':')) || web.startsWith(QLatin1Char('\\')) ||
                      web.startsWith(QLatin1Char('/'));
  platform::AbrirDireccionWeb(propia ? web : QStringLiteral("http://www.") + web);
}
