/*
 * Hit tests, area names and the print choice of the places maps, plus MapaAreas, which ties one
 * map picture to its label. The free functions dispatch on TipoMapa to each map's mask lookup and
 * name table. mover leaves the area under the pointer in RegionActual, and pulsar reads it back,
 * so a click acts on the area of the last move.
 */
#include "data/mapa_areas.h"

#include <QFontMetrics>

#include "data/enlace.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"

int AreaBajoPuntero(TipoMapa tipo, int X, int Y) {
  switch (tipo) {
    case TipoMapa::Regiones:
      return AreaEnMapa(X, Y);
    case TipoMapa::Comarcas:
      return AreaEnMapaC(X, Y);
    case TipoMapa::Zonas:
      return AreaEnMapaM(X, Y);
  }
  return -1;
}

int NumAreas(TipoMapa tipo) {
  switch (tipo) {
    case TipoMapa::Regiones:
      return 19;
    case TipoMapa::Comarcas:
      return kComarcasMapa;
    case TipoMapa::Zonas:
      return kMaxZonas;
  }
  return 0;
}

bool AreaValida(TipoMapa tipo, int area) { return area >= 1 && area <= NumAreas(tipo); }

// Regions above NumComunidades have no list line and give an empty name. A zone joins two or three
// district names: with e[1] = 4, e[2] = 7 and e[3] = 0, the names of districts 4 and 7 are joined
// by " - " with no third part.
QString NombreArea(TipoMapa tipo, int area) {
  if (!AreaValida(tipo, area)) return {};
  switch (tipo) {
    case TipoMapa::Regiones:
      return area <= NumComunidades ? QuitarBlancosFinales(platform::CopyPas((*Comunidades)[area], 3, 45))
                                    : QString();
    case TipoMapa::Comarcas:
      return NombresComarcas[area];
    case TipoMapa::Zonas: {
      const auto& e = ComarcasPorGrupo[area];
      QString s = NombresComarcasM[e[1]] + QStringLiteral(" - ") + NombresComarcasM[e[2]];
      if (e[3] > 0) s += QStringLiteral(" - ") + NombresComarcasM[e[3]];
      return s;
    }
  }
  return {};
}

bool ElegirRegionImprimir(platform::ListBox* lista, int region) {
  // Refused when the region lies outside RegionMarcada's bounds, is already marked, or the list
  // already holds kRegiones names. The position is read after addItem, so the third region added
  // is stored at RegionesImprimir[3].
  if (!RegionMarcada.dentro(region) || RegionMarcada[region] || lista->count() >= kRegiones) return false;
  RegionMarcada[region] = 1;
  lista->addItem(platform::CopyPas((*Comunidades)[region], 3, AnchoLinea));
  RegionesImprimir[lista->count()] = region;
  return true;
}

void QuitarRegionImprimir(platform::ListBox* lista) {
  // itemIndex counts from 0 (-1 with nothing selected, giving i = 0 and an early return), while
  // RegionesImprimir counts from 1. Example: with a, b and c listed and the second removed, the
  // table becomes a, c, 0.
  const int i = lista->itemIndex() + 1;
  const int n = lista->count();
  if (i < 1 || i > n) return;
  delete lista->takeItem(i - 1);
  if (RegionMarcada.dentro(RegionesImprimir[i])) RegionMarcada[RegionesImprimir[i]] = 0;
  for (int j = i; j < n; ++j) RegionesImprimir[j] = RegionesImprimir[j + 1];
  RegionesImprimir[n] = 0;
}

int AnchoEtiquetaMapa(TipoMapa tipo) { return tipo == TipoMapa::Zonas ? 250 : AnchoEtiquetaRegion; }

MapaAreas::MapaAreas(platform::PictureBox* mapa, platform::Panel* etiqueta, TipoMapa tipo, QPoint desplazamiento)
    : mapa_(mapa), etiqueta_(etiqueta), tipo_(tipo), desplazamiento_(desplazamiento) {}

int MapaAreas::mover(int X, int Y) {
  const int area = AreaBajoPuntero(tipo_, X, Y);
  if (area < 0) return -1;
  etiqueta_->show();
  if (tipo_ != TipoMapa::Zonas) etiqueta_->resize(AnchoEtiquetaRegion, etiqueta_->height());
  // Set even over area 0, so a pulsar after such a move returns 0.
  RegionActual = area;
  etiqueta_->move(X + desplazamiento_.x(), Y + desplazamiento_.y());
  if (!AreaValida(tipo_, area)) {
    etiqueta_->setCaption(QString());
    mapa_->setCursor(Qt::ArrowCursor);
  } else {
    // A zone gets its 250-pixel label only over a valid area; over area 0 it keeps its last width.
    if (tipo_ == TipoMapa::Zonas) etiqueta_->resize(AnchoEtiquetaMapa(tipo_), etiqueta_->height());
    const QString nombre = NombreArea(tipo_, area);
    // A name longer than the label widens it, so that it shows whole.
    const int ancho = QFontMetrics(etiqueta_->font()).horizontalAdvance(nombre) + 12;
    if (ancho > etiqueta_->width()) etiqueta_->resize(ancho, etiqueta_->height());
    etiqueta_->setCaption(nombre);
    mapa_->setCursor(Qt::PointingHandCursor);
  }
  // The label stays inside its window.
  if (const QWidget* padre = etiqueta_->parentWidget(); padre && etiqueta_->x() + etiqueta_->width() > padre->width())
    etiqueta_->move(qMax(0, padre->width() - etiqueta_->width()), etiqueta_->y());
  etiqueta_->raise();
  return area;
}

int MapaAreas::pulsar() {
  if (!AreaValida(tipo_, RegionActual)) return 0;
  etiqueta_->hide();
  return RegionActual;
}
