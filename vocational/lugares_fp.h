#pragma once
// What the places pages of the intermediate and higher levels share: the region of the
// district map and the one of the zone map, the provinces of a clicked region, the code of
// a chosen province, the district that opens a sub-district list, and the lines of a places
// listing kept for printing and for the titles of the grid's rows.

#include <QPoint>
#include <QString>

#include "data/enlace_medio.h"

class QWidget;

namespace platform {
class ListBox;
class StringGrid;
}

constexpr int kRegionComarcas = 9;  // the region of the district map
constexpr int kRegionZonas = 13;    // the region of the zone map
constexpr int kComarcaConSubcomarcas = 37;

// The region's provinces into ProvinciasRegion and LineasLista (cut to the list's width),
// their number into NumProvincias, the region's first code into PrimerCodigoRegion.
void PrepararProvincias(int region);

// The prepared provinces in `lista`, shown unless the district map (`comarcas`) or the zone
// map (`zonas`) takes its place; the map in use is shown.
void MostrarProvincias(platform::ListBox* lista, QWidget* mapac, QWidget* mapam, bool comarcas, bool zonas);

// The places code of the region's k-th province (CodigosFP from PrimerCodigoRegion): the
// section in its first character, the province letter in its second. Empty when the region
// has no first code or the index falls outside the codes.
QString CodigoProvincia(int k);

// The district with sub-districts shows their list and its close button over the map;
// any other district returns false and is searched at once.
bool AbrirSubcomarcas(int comarca, QWidget* lista, QWidget* cerrar);

// A line of a places-list printout: the first column in its 44 characters followed by
// the second; a line without a second column (a title) is kept whole.
QString UnirColumnasLugar(const QString& primera, const QString& segunda);

// The listing's lines from line base + 1 on into the print buffers (text and second
// column), and the title of each line into `titulos`, emptied first.
void GuardarListado(const Listado& l, int base, Tabla<int, 1, kMaxLineasListado>& titulos);

// The hint of a list or grid under the pointer at p (viewport coordinates): the whole
// text of the row or first-column cell there when it does not fit, drawn `sangria` pixels
// in; no hint over a text that fits or over no row.
void PistaFilaCortada(platform::ListBox* lista, QPoint p, int sangria);
void PistaCeldaCortada(platform::StringGrid* reja, QPoint p, int sangria);
