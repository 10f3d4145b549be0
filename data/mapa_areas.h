#pragma once
// The clickable places maps of the vocational windows: the region map (19 regions), the
// district map (41 districts) and the zone map (28 zones). Each map picture has a mask
// with one area number per pixel; moving the pointer over the map finds the area under
// it, remembers it in RegionActual and shows its name in a small label near the pointer;
// a click then acts on that area.
//
// The hit test and the names are window-free; MapaAreas ties them to a window's map
// picture and label.

#include <QPoint>
#include <QString>

namespace platform {
class ListBox;
class Panel;
class PictureBox;
}  // namespace platform

enum class TipoMapa { Regiones, Comarcas, Zonas };

// Area under the pointer at (X, Y) of the map picture; -1 outside the mask (the first
// pixel row and column included), 0 where no area lies.
int AreaBajoPuntero(TipoMapa tipo, int X, int Y);
// Areas that name something: regions 1..19, districts 1..41, zones 1..28.
bool AreaValida(TipoMapa tipo, int area);
int NumAreas(TipoMapa tipo);
// The label of an area: the region's name, the district's name, or the names of the
// zone's entries joined by " - "; empty for an area that is not valid.
QString NombreArea(TipoMapa tipo, int area);
// Width of the label over the map: 250 for zones, AnchoEtiquetaRegion otherwise.
int AnchoEtiquetaMapa(TipoMapa tipo);

// The choice of regions to print on the region map, kept in a list of region names and
// in RegionesImprimir (click order) with RegionMarcada. A region is added once; false
// when it already was (or the list is full).
bool ElegirRegionImprimir(platform::ListBox* lista, int region);
// The list's selected entry leaves the choice; the later entries move up one place.
// Nothing happens with no entry selected.
void QuitarRegionImprimir(platform::ListBox* lista);

class MapaAreas {
 public:
  // The label lands at the pointer's map coordinates plus `desplazamiento`, in the
  // label's parent's coordinates.
  MapaAreas(platform::PictureBox* mapa, platform::Panel* etiqueta, TipoMapa tipo,
            QPoint desplazamiento = QPoint(0, 220));

  // The pointer moved to (X, Y) of the map: outside the mask nothing changes; otherwise
  // the label is shown (empty over no area, with the area's name over one), RegionActual
  // takes the area and the map's pointer becomes the hand over a valid area, the arrow
  // elsewhere. Returns the area, or -1 outside.
  int mover(int X, int Y);
  // The area of the last move when it is valid, else 0; the label is hidden when it is.
  int pulsar();

  TipoMapa tipo() const { return tipo_; }
  platform::PictureBox* mapa() const { return mapa_; }

 private:
  platform::PictureBox* mapa_;
  platform::Panel* etiqueta_;
  TipoMapa tipo_;
  QPoint desplazamiento_;
};
