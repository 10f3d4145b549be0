#pragma once
// What the region maps of the vocational windows share about the chosen higher-level
// title: which regions teach it (the marks over the region map and their animation
// phase), and the test of one province's places for it.
//
// The district and zone codes of every place (CodigoComarcaLugar, CodigoZonaLugar) and
// the window-free places searches live in data/enlace_medio.h; the higher-level window
// calls them with NivelFP::Superior.

#include <QChar>

#include "data/enlace.h"
#include "data/marcas_regiones.h"

// TituloEnProvincia (one province's places for a title): data/enlace_medio.h.

// Marks the regions that teach higher-level title `titulo`: a region's codes are the
// CodigosFP entries from its first one up to the one before the next region's first
// (region 19 has its first code only); the first code whose province teaches the title
// marks it. Returns the number of marked regions.
int MarcarRegionesDelTituloGS(int titulo);
