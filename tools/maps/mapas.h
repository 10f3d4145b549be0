#pragma once
// The three maps of the data folder. Each builder returns the index image at the
// picture's size (area numbers as the data files use them) and the colours of its areas;
// `informe` collects what the builder checked.

#include <QStringList>

#include "data/limites.h"
#include "indice.h"

struct MapaFuente {
  Indice indice;
  std::map<int, QColor> relleno;
  std::vector<std::pair<QPoint, QPoint>> lineas;  // decorative lines on the background
};

constexpr int kAnchoMapas = 281;
constexpr int kAltoMapa = 196;     // mapa
constexpr int kAltoMapaCM = 220;   // mapac, mapam

// Regions 1..kRegiones of the region list, fitted to the fixed region points.
bool MapaEspana(const QString& carpetaKgeography, MapaFuente& mapa, QStringList& informe, QString& error);
// The 41 districts of Catalonia (Barcelonès = 37).
bool MapaCataluna(const QString& carpetaKgeography, MapaFuente& mapa, QStringList& informe, QString& error);
// The 28 zones of the Comunidad de Madrid (drawn here, no source map).
bool MapaMadrid(MapaFuente& mapa, QStringList& informe, QString& error);

// The fixed points of the regions (pixel coordinates of mapa, 1-based) are
// kPuntosRegionX/Y of data/limites.h.

// Shared look of the maps.
QColor ColorFondoMapa();
QColor ColorBordeMapa();

// "NN name" of each zone of the zone map, in number order.
QStringList NombresZonasMadrid();
