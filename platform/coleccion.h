#pragma once
// Picture collections: a file of named pictures that a sprite looks up by name (names
// compared without regard to case, so "puertab" and "puertaB" are one picture). A picture
// may hold several patterns of one size side by side, left to right, the frames of an
// animation.
//
// The file format (".DXG", this program's own):
//
//   SENDARA-DXG 1\n
//   <n>\n
//   <name> <pattern width> <pattern height> <bytes>\n      n index lines, in file order
//   <the n PNG files, one after another, each of its <bytes> bytes>
//
// Names are ASCII letters and digits; the PNG's width is a whole number of pattern widths
// and its height the pattern height. A file that breaks any of these rules is refused
// whole.

#include <QImage>
#include <QList>
#include <QString>

namespace platform {

struct ImagenColeccion {
  QString nombre;
  QImage imagen;  // every pattern, side by side
  int anchoPatron = 0;
  int altoPatron = 0;
  int patrones() const { return anchoPatron > 0 ? imagen.width() / anchoPatron : 0; }
  // Pattern i (taken modulo the count); a null image when there is none.
  QImage patron(int i) const;
};

class ColeccionImagenes {
 public:
  // Reads a collection file; false with the reason in `error` when the file is missing or
  // damaged (the collection is then empty).
  bool cargar(const QString& ruta, QString* error = nullptr);
  // Writes a collection (the generator); false when the file cannot be written.
  static bool guardar(const QString& ruta, const QList<ImagenColeccion>& imagenes, QString* error = nullptr);

  // The picture of that name, or nullptr.
  const ImagenColeccion* find(const QString& nombre) const;
  int count() const { return int(imagenes_.size()); }
  const QList<ImagenColeccion>& imagenes() const { return imagenes_; }
  void clear() { imagenes_.clear(); }

 private:
  QList<ImagenColeccion> imagenes_;
};

}  // namespace platform
