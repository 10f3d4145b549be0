/*
 * Sprites add themselves to their engine when made and leave it when destroyed. The engine keeps
 * them in one list sorted by Z, with ties broken by order of making. Move and Dead walk that list,
 * and Draw paints from a copy of it. Cambios takes a snapshot of each sprite (place on the
 * surface, picture, pattern, Z) and compares it with the last one to return only the region that
 * needs repainting. Draw can then skip the sprites outside that region. SuperficieSprites owns the
 * off-screen image; Flip turns a changed surface region into widget coordinates, and paintEvent
 * copies or scales the surface into its letterboxed area.
 */
#include "platform/sprites.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/memoria.h"

namespace platform {

// Registration gives the sprite its creation number and sorts it into place; with a null engine
// the sprite is never drawn, moved or deleted by an engine.
Sprite::Sprite(SpriteEngine* engine) : engine_(engine) {
  if (engine_) engine_->alta(this);
}

Sprite::~Sprite() {
  if (engine_) engine_->baja(this);
}

void Sprite::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  // The list is sorted again at once, so sprites() and the next Draw already see the new order.
  if (engine_) engine_->ordenar();
}

void ImageSprite::setImage(const ImagenColeccion* imagen) {
  image_ = imagen;
  if (image_) {
    Width = image_->anchoPatron;
    Height = image_->altoPatron;
  }
}

// Example: with AnimStart 4 and AnimPos 2.7 the pattern is 6; with AnimCount 0 the sprite always
// shows AnimStart.
int ImageSprite::patronActual() const {
  if (!image_) return 0;
  if (AnimCount <= 0) return AnimStart;
  return AnimStart + int(std::floor(AnimPos));
}

namespace {

// One move of the animation: the position after n units.
double Avanzar(double pos, double speed, int n, int count, bool looped) {
  // Example, looped with count 4: pos 3.5 plus speed 0.5 times n 2 gives 4.5, which wraps to 0.5;
  // a negative result of -0.5 wraps to 3.5. When not looped, a position that reaches count stops
  // at count - 1, the last pattern.
  pos += speed * n;
  if (looped) {
    pos = std::fmod(pos, double(count));
    if (pos < 0) pos += count;
  } else if (pos >= count) {
    pos = count - 1;
  }
  return pos;
}

}  // namespace

void ImageSprite::DoMove(int n) {
  if (AnimCount <= 0 || AnimSpeed == 0) return;
  AnimPos = Avanzar(AnimPos, AnimSpeed, n, AnimCount, AnimLooped);
}

// Example: AnimPos 0.2, speed 0.3, n 1: the moves give 0.5, 0.8, 1.1, so it returns 3. An
// imageless, unanimated or stopped sprite gives maximo at once.
int ImageSprite::MovimientosHastaOtroPatron(int n, int maximo) const {
  if (!image_ || AnimCount <= 0 || AnimSpeed == 0 || n == 0) return maximo;
  // The same sums as DoMove, so the count is exact to the last rounding.
  double pos = AnimPos;
  const int patron = int(std::floor(pos));
  for (int k = 1; k < maximo; ++k) {
    pos = Avanzar(pos, AnimSpeed, n, AnimCount, AnimLooped);
    if (int(std::floor(pos)) != patron) return k;
  }
  return maximo;
}

void ImageSprite::DoDraw(QPainter& p, int x, int y) {
  if (!image_) return;
  const int n = image_->patrones();
  if (n <= 1) {
    p.drawImage(x, y, image_->pintura());
    return;
  }
  // The index is clamped because AnimStart and AnimCount are never checked against the picture's
  // pattern count; pattern k is cut from a horizontal strip at k pattern widths.
  const int k = std::clamp(patronActual(), 0, n - 1);
  p.drawImage(QPoint(x, y), image_->pintura(), QRect(k * image_->anchoPatron, 0, image_->anchoPatron, image_->altoPatron));
}

void BackgroundSprite::DoDraw(QPainter& p, int x, int y) {
  if (!Image() || Width <= 0 || Height <= 0) return;
  if (!Tile) {
    ImageSprite::DoDraw(p, x, y);
    return;
  }
  // The surface, or the part of it the painter is clipped to.
  QRect area = p.viewport();
  if (p.hasClipping()) area &= p.clipBoundingRect().toAlignedRect();
  if (area.isEmpty()) return;
  // The first copy that reaches the area's top-left corner, then copies to its end.
  int x0 = x % Width;
  if (x0 > 0) x0 -= Width;
  x0 += (area.left() - x0) / Width * Width;
  int y0 = y % Height;
  if (y0 > 0) y0 -= Height;
  y0 += (area.top() - y0) / Height * Height;
  for (int yy = y0; yy <= area.bottom(); yy += Height)
    for (int xx = x0; xx <= area.right(); xx += Width) ImageSprite::DoDraw(p, xx, yy);
}

SpriteEngine::~SpriteEngine() { clear(); }

// The ever-growing counter gives each sprite a unique rank, so ties in Z always resolve in order
// of making.
void SpriteEngine::alta(Sprite* s) {
  s->orden_ = siguiente_++;
  sprites_.push_back(s);
  ordenar();
}

// Erasing keeps the rest in order, so no new sort is needed.
void SpriteEngine::baja(Sprite* s) { std::erase(sprites_, s); }

void SpriteEngine::ordenar() {
  std::stable_sort(sprites_.begin(), sprites_.end(), [](const Sprite* a, const Sprite* b) {
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->orden_ < b->orden_;
  });
}

void SpriteEngine::Move(int n) {
  // A sprite's move may make new sprites or change a Z: walk over a copy.
  const std::vector<Sprite*> copia = sprites_;
  for (Sprite* s : copia)
    if (std::find(sprites_.begin(), sprites_.end(), s) != sprites_.end() && !s->muerto_) s->DoMove(n);
}

// Dead sprites are collected first because each delete runs ~Sprite, which erases from sprites_
// and would invalidate a loop over it.
void SpriteEngine::Dead() {
  std::vector<Sprite*> muertos;
  for (Sprite* s : sprites_)
    if (s->muerto_) muertos.push_back(s);
  for (Sprite* s : muertos) delete s;
}

void SpriteEngine::Draw(QPainter& p, const QRegion& partes) {
  QRect zona(0, 0, Width, Height);
  if (p.hasClipping()) zona &= p.clipBoundingRect().toAlignedRect();
  // Two small changes far apart (a torch, the mini-map's mark) leave the sprites between
  // them alone.
  const bool porPartes = !partes.isEmpty() && partes.rectCount() > 1;
  const std::vector<Sprite*> copia = sprites_;
  for (Sprite* s : copia) {
    if (!s->Visible || s->muerto_) continue;
    const int x = int(std::lround(s->X + EngineX));
    const int y = int(std::lround(s->Y + EngineY));
    // A background covers the whole surface whatever its Width and Height, so it skips the culling
    // test and is drawn whenever visible.
    const bool fondo = dynamic_cast<BackgroundSprite*>(s) != nullptr;
    if (!fondo) {
      const QRect contorno = s->Contorno().translated(x, y);
      if (!contorno.intersects(zona) || (porPartes && !partes.intersects(contorno))) continue;
    }
    s->DoDraw(p, x, y);
  }
}

// A hidden or dead sprite keeps an empty place, so when it disappears, its old place still counts
// as changed, compared with the snapshot before.
SpriteEngine::Huella SpriteEngine::huella(const Sprite* s) const {
  Huella h;
  h.z = s->z_;
  h.siempre = s->RedibujarSiempre;
  if (!s->Visible || s->muerto_) return h;
  const QRect superficie(0, 0, Width, Height);
  if (dynamic_cast<const BackgroundSprite*>(s)) {
    h.lugar = superficie;
  } else {
    h.lugar = s->Contorno().translated(int(std::lround(s->X + EngineX)), int(std::lround(s->Y + EngineY))) & superficie;
  }
  if (const auto* i = dynamic_cast<const ImageSprite*>(s)) {
    h.imagen = i->Image();
    h.patron = i->patronActual();
  }
  return h;
}

bool SpriteEngine::distinta(const Huella& antes, const Huella& h) {
  return h.siempre || antes.lugar != h.lugar || antes.imagen != h.imagen || antes.patron != h.patron || antes.z != h.z;
}

bool SpriteEngine::HayCambios() const {
  // Same tests as Cambios(), without storing anything: the first call, a camera move or a
  // different sprite count all count as a change.
  if (!visto_ || EngineX != camaraX_ || EngineY != camaraY_ || huellas_.size() != sprites_.size()) return true;
  for (size_t i = 0; i < sprites_.size(); ++i) {
    const Huella h = huella(sprites_[i]);
    if (huellas_[i].first != sprites_[i] || h.siempre) return true;
    // A sprite that came and went unseen leaves no place behind: as Cambios() sees it.
    if (distinta(huellas_[i].second, h) && !(huellas_[i].second.lugar.isEmpty() && h.lugar.isEmpty())) return true;
  }
  return false;
}

int SpriteEngine::MovimientosHastaAnimacion(int n, int maximo) const {
  int menor = maximo;
  for (const Sprite* s : sprites_) {
    if (s->muerto_ || !s->Visible) continue;
    // Passing the best count so far as the limit lets each sprite stop counting as soon as it
    // cannot beat it.
    if (const auto* i = dynamic_cast<const ImageSprite*>(s)) menor = std::min(menor, i->MovimientosHastaOtroPatron(n, menor));
  }
  return menor;
}

QRegion SpriteEngine::Cambios(bool todo) {
  todo = todo || !visto_ || EngineX != camaraX_ || EngineY != camaraY_;
  std::vector<std::pair<const Sprite*, Huella>> ahora;
  ahora.reserve(sprites_.size());
  // When the same sprites stand in the same order, snapshots are compared by index; otherwise they
  // are matched by pointer below.
  bool mismos = huellas_.size() == sprites_.size();
  for (size_t i = 0; i < sprites_.size(); ++i) {
    ahora.emplace_back(sprites_[i], huella(sprites_[i]));
    mismos = mismos && huellas_[i].first == sprites_[i];
  }
  QRegion cambiado;
  auto comparar = [&](const Huella& antes, const Huella& h) {
    if (distinta(antes, h)) {
      cambiado += antes.lugar;
      cambiado += h.lugar;
    }
  };
  if (todo) {
    cambiado = QRegion(0, 0, Width, Height);
  } else if (mismos) {  // the usual frame: the same sprites in the same order
    for (size_t i = 0; i < ahora.size(); ++i) comparar(huellas_[i].second, ahora[i].second);
  } else {
    // Matched sprites are compared as usual, new sprites add their new place, and whatever is left
    // in antes belongs to removed sprites, whose old places are added.
    QHash<const Sprite*, const Huella*> antes;
    for (const auto& [s, h] : huellas_) antes.insert(s, &h);
    for (const auto& [s, h] : ahora) {
      const Huella* a = antes.take(s);
      if (a) {
        comparar(*a, h);
      } else {
        cambiado += h.lugar;
      }
    }
    for (const Huella* a : std::as_const(antes)) cambiado += a->lugar;
  }
  // The snapshot is stored even when everything was reported, so the next call compares against
  // this frame.
  huellas_ = std::move(ahora);
  camaraX_ = EngineX;
  camaraY_ = EngineY;
  visto_ = true;
  return cambiado;
}

// Each delete removes the sprite from sprites_ through ~Sprite, so the list shrinks until it is
// empty.
void SpriteEngine::clear() {
  while (!sprites_.empty()) delete sprites_.back();
}

SuperficieSprites::SuperficieSprites(QWidget* parent, int ancho, int alto)
    : QWidget(parent), superficie_(ImagenNueva(QSize(ancho, alto), QImage::Format_RGB32)) {
  superficie_.fill(Qt::black);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills every pixel it is asked for (black bands and surface), so Qt need not clear
  // the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SuperficieSprites::Initialize() { listo_ = true; }

void SuperficieSprites::Finalize() { listo_ = false; }

void SuperficieSprites::Flip() { Flip(QRegion(superficie_.rect())); }

void SuperficieSprites::Flip(const QRegion& cambiado) {
  // Before Initialize, or with an empty region, nothing is repainted and the flip count stays the
  // same.
  if (!listo_ || cambiado.isEmpty()) return;
  ++flips_;
  const QRect a = areaDibujo();
  // At scale 1 the region only needs the letterbox offset.
  if (a.size() == superficie_.size()) {
    update(cambiado.translated(a.topLeft()));
    return;
  }
  // Scaled: where each changed part lands in the widget, a pixel wider for the smoothing.
  QRegion enWidget;
  // Example: a 1024 x 768 surface in a 1536 x 1152 widget has factor 1.5; a changed rect at (10,
  // 10) sized 20 x 20 maps to 15..45 and is widened to the rect from (14, 14) to (45, 45).
  const double fx = double(a.width()) / superficie_.width();
  const double fy = double(a.height()) / superficie_.height();
  for (const QRect& r : cambiado) {
    const int x0 = a.x() + int(std::floor(r.x() * fx)), y0 = a.y() + int(std::floor(r.y() * fy));
    const int x1 = a.x() + int(std::ceil((r.x() + r.width()) * fx)), y1 = a.y() + int(std::ceil((r.y() + r.height()) * fy));
    enWidget += QRect(QPoint(x0 - 1, y0 - 1), QPoint(x1, y1));
  }
  update(enWidget);
}

QRect SuperficieSprites::areaDibujo() const {
  // Example: a 1024 x 768 surface in a 1200 x 768 widget stays 1024 x 768 and is placed at x 88,
  // leaving two 88-pixel bands.
  const QSize s = superficie_.size().scaled(size(), Qt::KeepAspectRatio);
  return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

QPoint SuperficieSprites::aSuperficie(QPointF p) const {
  const QRect a = areaDibujo();
  // A widget with no drawing area gives (0, 0) instead of dividing by zero.
  if (a.width() <= 0 || a.height() <= 0) return {};
  return QPoint(int(std::floor((p.x() - a.x()) * superficie_.width() / a.width())),
                int(std::floor((p.y() - a.y()) * superficie_.height() / a.height())));
}

void SuperficieSprites::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect a = areaDibujo();
  // Only what is asked for: the black bands beside a letterboxed surface, and the surface.
  for (const QRect& r : (QRegion(rect()) - a) & e->region()) p.fillRect(r, Qt::black);
  if (a.size() == superficie_.size()) {
    // Unscaled, only the asked rectangles are copied from the surface, pixel for pixel.
    for (const QRect& r : e->region() & a) p.drawImage(r.topLeft(), superficie_, r.translated(-a.topLeft()));
  } else {
    // Scaled, the whole surface is drawn through a clip, so only the asked part is actually
    // painted.
    p.setClipRegion(e->region() & a);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(a, superficie_);
  }
}

void SuperficieSprites::mousePressEvent(QMouseEvent* e) {
  // OnEntrada runs before the position is stored, then the position before OnClick, so the handler
  // reads the click's own place from cursorPos().
  avisarEntrada();
  cursor_ = aSuperficie(e->position());
  if (e->button() == Qt::LeftButton && OnClick) OnClick();
}

void SuperficieSprites::mouseDoubleClickEvent(QMouseEvent* e) {
  avisarEntrada();
  cursor_ = aSuperficie(e->position());
  if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick();
}

void SuperficieSprites::leerPuntero() { setCursorPos(aSuperficie(QPointF(mapFromGlobal(QCursor::pos())))); }

void SuperficieSprites::mouseMoveEvent(QMouseEvent* e) { setCursorPos(aSuperficie(e->position())); }

void SuperficieSprites::wheelEvent(QWheelEvent* e) {
  avisarEntrada();
  cursor_ = aSuperficie(e->position());
  // The raw vertical angle delta is passed on, not converted to steps.
  if (OnMouseWheel) OnMouseWheel(e->angleDelta().y());
  e->accept();
}

void SuperficieSprites::keyPressEvent(QKeyEvent* e) {
  avisarEntrada();
  if (OnKeyDown) OnKeyDown(e->key());
  // The key still goes on to QWidget's own handling after OnKeyDown.
  QWidget::keyPressEvent(e);
}

}  // namespace platform
