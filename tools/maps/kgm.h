#pragma once
// Reader of kgeography's colour-coded maps: an XML file (.kgm) that names each colour of
// a PNG picture.

#include <QColor>
#include <QString>
#include <map>

#include "indice.h"

struct MapaKgm {
  QString rutaImagen;
  std::map<QString, QRgb> colores;  // division name -> colour (the ignored ones included)
};

// false (with `error` filled) when the file cannot be read.
bool LeerKgm(const QString& ruta, MapaKgm& mapa, QString& error);

// Builds the source index image: the pixels of each named division get its number from
// `numeros`; `fronteras` names the divisions drawn as frontier lines (kFrontera); every
// other pixel is 0. Fails when a name of `numeros` is not in the map or the picture holds
// a colour that no division names.
bool IndiceDesdeKgm(const MapaKgm& mapa, const std::map<QString, int>& numeros,
                    const std::set<QString>& fronteras, Indice& resultado, QString& error);
