#include "platform/sprites.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace platform {

Sprite::Sprite(SpriteEngine* engine) : engine_(engine) {
  if (engine_) engine_->alta(this);
}

Sprite::~Sprite() {
  if (engine_) engine_->baja(this);
}

void Sprite::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  if (engine_) engine_->ordenar();
}

void ImageSprite::setImage(const ImagenColeccion* imagen) {
  image_ = imagen;
  if (image_) {
    Width = image_->anchoPatron;
    Height = image_->altoPatron;
  }
}

int ImageSprite::patronActual() const {
  if (!image_) return 0;
  if (AnimCount <= 0) return AnimStart;
  return AnimStart + int(std::floor(AnimPos));
}

void ImageSprite::DoMove(int n) {
  if (AnimCount <= 0 || AnimSpeed == 0) return;
  AnimPos += AnimSpeed * n;
  if (AnimLooped) {
    AnimPos = std::fmod(AnimPos, double(AnimCount));
    if (AnimPos < 0) AnimPos += AnimCount;
  } else if (AnimPos >= AnimCount) {
    AnimPos = AnimCount - 1;
  }
}

void ImageSprite::DoDraw(QPainter& p, int x, int y) {
  if (!image_) return;
  const int n = image_->patrones();
  if (n <= 1) {
    p.drawImage(x, y, image_->imagen);
    return;
  }
  const int k = std::clamp(patronActual(), 0, n - 1);
  p.drawImage(QPoint(x, y), image_->imagen, QRect(k * image_->anchoPatron, 0, image_->anchoPatron, image_->altoPatron));
}

void BackgroundSprite::DoDraw(QPainter& p, int x, int y) {
  if (!Image() || Width <= 0 || Height <= 0) return;
  if (!Tile) {
    ImageSprite::DoDraw(p, x, y);
    return;
  }
  const QRect area = p.viewport();
  // The first copy that reaches the surface's top-left corner, then copies to its end.
  int x0 = x % Width;
  if (x0 > 0) x0 -= Width;
  int y0 = y % Height;
  if (y0 > 0) y0 -= Height;
  for (int yy = y0; yy < area.height(); yy += Height)
    for (int xx = x0; xx < area.width(); xx += Width) ImageSprite::DoDraw(p, xx, yy);
}

SpriteEngine::~SpriteEngine() { clear(); }

void SpriteEngine::alta(Sprite* s) {
  s->orden_ = siguiente_++;
  sprites_.push_back(s);
  ordenar();
}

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

void SpriteEngine::Dead() {
  std::vector<Sprite*> muertos;
  for (Sprite* s : sprites_)
    if (s->muerto_) muertos.push_back(s);
  for (Sprite* s : muertos) delete s;
}

void SpriteEngine::Draw(QPainter& p) {
  const std::vector<Sprite*> copia = sprites_;
  for (Sprite* s : copia) {
    if (!s->Visible || s->muerto_) continue;
    const int x = int(std::lround(s->X + EngineX));
    const int y = int(std::lround(s->Y + EngineY));
    const bool fondo = dynamic_cast<BackgroundSprite*>(s) != nullptr;
    if (!fondo && (x >= Width || y >= Height || x + s->Width <= 0 || y + s->Height <= 0)) continue;
    s->DoDraw(p, x, y);
  }
}

void SpriteEngine::clear() {
  while (!sprites_.empty()) delete sprites_.back();
}

SuperficieSprites::SuperficieSprites(QWidget* parent, int ancho, int alto)
    : QWidget(parent), superficie_(ancho, alto, QImage::Format_ARGB32_Premultiplied) {
  superficie_.fill(Qt::black);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SuperficieSprites::Initialize() { listo_ = true; }

void SuperficieSprites::Finalize() { listo_ = false; }

void SuperficieSprites::Flip() {
  if (!listo_) return;
  mostrada_ = superficie_;
  ++flips_;
  update();
}

QRect SuperficieSprites::areaDibujo() const {
  const QSize s = superficie_.size().scaled(size(), Qt::KeepAspectRatio);
  return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

QPoint SuperficieSprites::aSuperficie(QPointF p) const {
  const QRect a = areaDibujo();
  if (a.width() <= 0 || a.height() <= 0) return {};
  return QPoint(int(std::floor((p.x() - a.x()) * superficie_.width() / a.width())),
                int(std::floor((p.y() - a.y()) * superficie_.height() / a.height())));
}

void SuperficieSprites::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (mostrada_.isNull()) return;
  const QRect a = areaDibujo();
  if (a.size() == mostrada_.size()) {
    p.drawImage(a.topLeft(), mostrada_);
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(a, mostrada_);
  }
}

void SuperficieSprites::mousePressEvent(QMouseEvent* e) {
  cursor_ = aSuperficie(e->position());
  if (e->button() == Qt::LeftButton && OnClick) OnClick();
}

void SuperficieSprites::mouseDoubleClickEvent(QMouseEvent* e) {
  cursor_ = aSuperficie(e->position());
  if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick();
}

void SuperficieSprites::leerPuntero() { cursor_ = aSuperficie(QPointF(mapFromGlobal(QCursor::pos()))); }

void SuperficieSprites::mouseMoveEvent(QMouseEvent* e) { cursor_ = aSuperficie(e->position()); }

void SuperficieSprites::wheelEvent(QWheelEvent* e) {
  cursor_ = aSuperficie(e->position());
  if (OnMouseWheel) OnMouseWheel(e->angleDelta().y());
  e->accept();
}

void SuperficieSprites::keyPressEvent(QKeyEvent* e) {
  if (OnKeyDown) OnKeyDown(e->key());
  QWidget::keyPressEvent(e);
}

}  // namespace platform
