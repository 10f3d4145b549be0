#pragma once
// A list of same-sized pictures (frames, icons) drawn by index, with a background
// colour for the frames copied out of it.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QVector>

namespace platform {

class Canvas;

class ImageStrip : public QObject {
  Q_OBJECT
 public:
  explicit ImageStrip(int ancho = 16, int alto = 16, QObject* parent = nullptr);
  // A named list of a window (its member's name), with its frame size.
  ImageStrip(QObject* parent, const char* nombre, int ancho, int alto);

  int width() const { return ancho_; }
  int height() const { return alto_; }
  int count() const { return static_cast<int>(cuadros_.size()); }
  QColor bkColor() const { return fondo_; }
  void setBkColor(const QColor& c) { fondo_ = c; }

  // Cuts a picture into frames of the list's size, left to right, then top to bottom
  // (a partial frame at an edge is left out); appends them and returns how many.
  int anadirTira(const QImage& tira);
  // Loads such a picture from a file or a resource; false when it cannot be read.
  bool cargarTira(const QString& ruta);
  // Appends one frame, scaled to the list's size when it differs.
  void anadir(const QImage& cuadro);
  void clear() { cuadros_.clear(); }

  // Frame i with its transparency; a null picture for an index out of range.
  QImage frame(int i) const;
  // Frame i over the background colour (what copying a frame into a bitmap gives).
  QImage bitmap(int i) const;
  // Draws frame i at (x, y); an index out of range draws nothing.
  void draw(Canvas& lienzo, int x, int y, int i) const;

 private:
  int ancho_, alto_;
  QColor fondo_{Qt::white};
  QVector<QImage> cuadros_;
};

}  // namespace platform
