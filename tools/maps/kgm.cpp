/*
 * Loads a kgeography map and turns its colour-coded picture into an index image. LeerKgm streams
 * the XML, collecting the picture path and a colour per division name. IndiceDesdeKgm then maps
 * each colour to an area number, to kFrontera or to 0, and converts every pixel. LeerKgm must
 * succeed first, because IndiceDesdeKgm relies on its rutaImagen and colores.
 */
#include "kgm.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

bool LeerKgm(const QString& ruta, MapaKgm& mapa, QString& error) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot open %1").arg(ruta);
    return false;
  }
  QXmlStreamReader xml(&f);
  QString nombre;
  int rgb[3] = {0, 0, 0};
  bool enDivision = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto n = xml.name();
      if (n == QLatin1String("mapFile")) {
        // The picture path is taken relative to the folder of the .kgm file. readElementText
        // consumes up to the element's end tag.
        mapa.rutaImagen = QFileInfo(ruta).dir().filePath(xml.readElementText().trimmed());
      } else if (n == QLatin1String("division")) {
        enDivision = true;
        nombre.clear();
      } else if (enDivision && n == QLatin1String("name")) {
        nombre = xml.readElementText().trimmed();
      } else if (enDivision && n == QLatin1String("red")) {
        rgb[0] = xml.readElementText().toInt();
      } else if (enDivision && n == QLatin1String("green")) {
        rgb[1] = xml.readElementText().toInt();
      } else if (enDivision && n == QLatin1String("blue")) {
        rgb[2] = xml.readElementText().toInt();
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("division")) {
      enDivision = false;
      // Some maps name two frontier colours alike: keep both under distinct keys.
      QString clave = nombre;
      // The first copy keeps the plain name, and later ones become "name #2", "name #3" and so on.
      for (int k = 2; mapa.colores.count(clave); ++k) clave = nombre + QStringLiteral(" #%1").arg(k);
      mapa.colores[clave] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
  }
  if (xml.hasError()) {
    error = QStringLiteral("%1: %2").arg(ruta, xml.errorString());
    return false;
  }
  if (mapa.rutaImagen.isEmpty()) {
    error = QStringLiteral("%1 names no picture").arg(ruta);
    return false;
  }
  return true;
}

bool IndiceDesdeKgm(const MapaKgm& mapa, const std::map<QString, int>& numeros,
                    const std::set<QString>& fronteras, Indice& resultado, QString& error) {
  QImage img(mapa.rutaImagen);
  if (img.isNull()) {
    error = QStringLiteral("cannot read %1").arg(mapa.rutaImagen);
    return false;
  }
  img = img.convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> porColor;
  for (const auto& [nombre, color] : mapa.colores) {
    // Alpha is forced to opaque here and when pixels are looked up, so only RGB decides a match.
    const QRgb c = color | 0xff000000u;
    // The base name drops a " #k" suffix, so duplicated frontier names still count as frontier.
    // Region numbers are matched on the full name only.
    QString base = nombre.section(QStringLiteral(" #"), 0, 0);
    if (numeros.count(nombre)) porColor[c] = numeros.at(nombre);
    else if (fronteras.count(base)) porColor[c] = kFrontera;
    else porColor[c] = 0;
  }
  // Every requested region must exist before any pixel is read, so a misspelt name fails early.
  for (const auto& [nombre, n] : numeros)
    if (!mapa.colores.count(nombre)) {
      error = QStringLiteral("%1 has no division %2").arg(mapa.rutaImagen, nombre);
      return false;
    }
  resultado = Indice(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // The scan stops at the first colour that no division names, reporting its position.
      const auto it = porColor.find(img.pixel(x, y) | 0xff000000u);
      if (it == porColor.end()) {
        error = QStringLiteral("%1: colour %2 at (%3, %4) is not named")
                    .arg(mapa.rutaImagen, QColor(img.pixel(x, y)).name())
                    .arg(x)
                    .arg(y);
        return false;
      }
      resultado.at(x, y) = it->second;
    }
  return true;
}
