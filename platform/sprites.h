#pragma once
// A small sprite engine drawn with QPainter onto one off-screen surface.
//
// Sprites live in world coordinates (doubles). The engine's offset (EngineX, EngineY) is
// the camera: a sprite is drawn at screen = world + offset. Larger Z is drawn over smaller
// Z; sprites of equal Z keep the order in which they were made. Move(n) runs every
// sprite's DoMove(n) (a sprite class overrides it for its own behaviour), Dead() removes
// the sprites marked dead, Draw() paints the visible ones by Z.
//
// Cambios() tells what changed on the surface since the frame before, so a frame can
// draw and show only that; Draw() on a clipped painter draws only what lies in the clip.
//
// The drawing surface (SuperficieSprites) is the widget that shows the surface: a fixed
// logical size (1024 x 768), scaled to fill its widget and letterboxed when the widget's
// proportions differ; pointer positions are reported in surface coordinates.

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/coleccion.h"

namespace platform {

class SpriteEngine;

class Sprite {
 public:
  explicit Sprite(SpriteEngine* engine);
  virtual ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  double X = 0, Y = 0;
  int Width = 0, Height = 0;
  bool Visible = true;
  // A sprite whose drawing changes by itself (its DoDraw counts) is drawn every frame.
  bool RedibujarSiempre = false;

  int Z() const { return z_; }
  void setZ(int z);
  // Marks the sprite for removal at the engine's next Dead().
  void Dead() { muerto_ = true; }
  bool muerto() const { return muerto_; }
  SpriteEngine* engine() const { return engine_; }

  // The per-move operation: n is the move count.
  virtual void DoMove(int n) { (void)n; }
  // Where it draws, from the corner it is drawn at: its Width x Height, unless it draws
  // beyond them (a sign's words).
  virtual QRect Contorno() const { return QRect(0, 0, Width, Height); }
  // Draws the sprite at (x, y) on the surface (its world position plus the offset).
  virtual void DoDraw(QPainter& p, int x, int y) {
    (void)p;
    (void)x;
    (void)y;
  }

 private:
  SpriteEngine* engine_;
  int z_ = 0;
  bool muerto_ = false;
  friend class SpriteEngine;
  long orden_ = 0;
};

// A sprite that shows one picture of a collection, or one of its patterns; animated
// through the patterns AnimStart .. AnimStart + AnimCount - 1 at AnimSpeed patterns per
// move unit, looping when AnimLooped.
class ImageSprite : public Sprite {
 public:
  using Sprite::Sprite;
  const ImagenColeccion* Image() const { return image_; }
  // The picture; the width and height become its pattern's.
  void setImage(const ImagenColeccion* imagen);
  int AnimStart = 0;
  int AnimCount = 0;
  double AnimSpeed = 0;
  double AnimPos = 0;
  bool AnimLooped = false;
  int patronActual() const;
  // How many more moves of n units it takes until the pattern shown changes (at most
  // `maximo`; `maximo` when it does not change before), counted as DoMove counts them.
  int MovimientosHastaOtroPatron(int n, int maximo) const;

  void DoMove(int n) override;
  void DoDraw(QPainter& p, int x, int y) override;

 private:
  const ImagenColeccion* image_ = nullptr;
};

// A sprite whose picture is repeated over the whole surface, following the camera.
class BackgroundSprite : public ImageSprite {
 public:
  using ImageSprite::ImageSprite;
  bool Tile = true;
  void DoDraw(QPainter& p, int x, int y) override;
};

class SpriteEngine {
 public:
  SpriteEngine(int ancho, int alto) : Width(ancho), Height(alto) {}
  ~SpriteEngine();
  SpriteEngine(const SpriteEngine&) = delete;
  SpriteEngine& operator=(const SpriteEngine&) = delete;

  double EngineX = 0, EngineY = 0;  // the camera
  const int Width, Height;

  void Move(int n);
  void Dead();
  // Draws the visible sprites by Z; on a clipped painter, only those that reach the clip
  // (given `zona`, the region the painter is clipped to: only those that reach one of its
  // parts, not merely the box around them).
  void Draw(QPainter& p, const QRegion& zona = QRegion());
  // The part of the surface that changed since the last call: the places, before and
  // after, of each sprite made, removed, moved, shown, hidden, given another picture,
  // pattern or Z, and of those drawn every frame; the whole surface when the camera moved
  // or `todo` is set (the first frame, or after the surface was drawn over). Empty when
  // nothing changed. Remembers the sprites as they are now.
  QRegion Cambios(bool todo = false);
  // Whether Cambios() would find anything now (it remembers nothing).
  bool HayCambios() const;
  // How many moves of n units it takes until an animated picture shows another pattern
  // (at most `maximo`): the moves before it change nothing that the engine animates.
  int MovimientosHastaAnimacion(int n, int maximo) const;
  // Sprites by Z (equal Z in order of making).
  const std::vector<Sprite*>& sprites() const { return sprites_; }
  int count() const { return int(sprites_.size()); }
  // Deletes every sprite.
  void clear();

 private:
  friend class Sprite;
  void alta(Sprite* s);
  void baja(Sprite* s);
  void ordenar();
  std::vector<Sprite*> sprites_;
  long siguiente_ = 0;
  // What Cambios() saw last.
  struct Huella {
    QRect lugar;  // on the surface; empty when not drawn
    const void* imagen = nullptr;
    int patron = 0;
    int z = 0;
    bool siempre = false;
  };
  Huella huella(const Sprite* s) const;
  static bool distinta(const Huella& antes, const Huella& h);
  std::vector<std::pair<const Sprite*, Huella>> huellas_;
  double camaraX_ = 0, camaraY_ = 0;
  bool visto_ = false;
};

// The drawing surface: a fixed-size off-screen picture shown scaled and letterboxed.
class SuperficieSprites : public QWidget {
  Q_OBJECT
 public:
  explicit SuperficieSprites(QWidget* parent = nullptr, int ancho = 1024, int alto = 768);

  // Initialize makes the surface ready to draw; Finalize releases it.
  void Initialize();
  void Finalize();
  bool CanDraw() const { return listo_; }
  QImage& Surface() { return superficie_; }
  const QImage& Surface() const { return superficie_; }
  // Shows the surface as drawn now: all of it, or the part that changed (surface
  // coordinates; an empty part shows nothing anew and is not counted).
  void Flip();
  void Flip(const QRegion& cambiado);
  int flips() const { return flips_; }

  // The pointer on the surface (last known position, in surface coordinates).
  QPoint cursorPos() const { return cursor_; }
  void setCursorPos(QPoint p) {
    avisarEntrada();
    cursor_ = p;
  }
  // Takes the pointer's real place now (after the surface was hidden or covered, when the
  // last event's position may be stale).
  void leerPuntero();
  // Where the surface lies inside the widget (scaled and letterboxed).
  QRect areaDibujo() const;
  QPoint aSuperficie(QPointF enWidget) const;

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(int key)> OnKeyDown;
  std::function<void(int delta)> OnMouseWheel;
  // Before the pointer's place changes and before a click, key or wheel is handled: what
  // runs on the surface's timer catches up with the moment the pupil acted.
  std::function<void()> OnEntrada;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void avisarEntrada() {
    if (OnEntrada) OnEntrada();
  }
  // Opaque, so showing it is a plain copy; the widget paints straight from it.
  QImage superficie_;
  QPoint cursor_;
  bool listo_ = false;
  int flips_ = 0;
};

}  // namespace platform
