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

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

namespace platform {

struct ImagenColeccion {
  QString nombre;
  // Every pattern, side by side. A picture read from a file is decoded the first time it
  // is drawn (pintura()): until then it holds its PNG bytes and its size.
  mutable QImage imagen;
  int anchoPatron = 0;
  int altoPatron = 0;
  mutable QByteArray png;
  QSize tam;

  QSize size() const { return imagen.isNull() ? tam : imagen.size(); }
  int patrones() const { return anchoPatron > 0 ? size().width() / anchoPatron : 0; }
  // The decoded picture (premultiplied ARGB32); decoded once, then shared by every sprite
  // that shows it. A null image when the PNG does not decode.
  const QImage& pintura() const;
  // Pattern i (taken modulo the count); a null image when there is none.
  QImage patron(int i) const;
};

class ColeccionImagenes {
 public:
  // Reads a collection file; false with the reason in `error` when the file is missing or
  // damaged (the collection is then empty). Each picture's index entry and PNG header are
  // checked here; its pixels are decoded when it is first drawn.
  bool cargar(const QString& ruta, QString* error = nullptr);
  // Writes a collection (the generator); false when the file cannot be written.
  static bool guardar(const QString& ruta, const QList<ImagenColeccion>& imagenes, QString* error = nullptr);

  // The picture of that name, or nullptr.
  const ImagenColeccion* find(const QString& nombre) const;
  int count() const { return int(imagenes_.size()); }
  const QList<ImagenColeccion>& imagenes() const { return imagenes_; }
  void clear() {
    imagenes_.clear();
    porNombre_.clear();
  }

 private:
  QList<ImagenColeccion> imagenes_;
  // The first picture of each name, by its name in lower case.
  QHash<QString, qsizetype> porNombre_;
};

}  // namespace platform
