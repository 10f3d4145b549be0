/*
 * Implements the picture control, whose picture may be deferred: it is held as a screen paint
 * function plus a factory for the real image until something needs its pixels. Those callers are a
 * canvas drawing or read, a transparent showing, or a rescaled one. LienzoDeCaja draws straight
 * into imagen_, calls materializar before each drawing, pixel read or text measure, and runs
 * cambiado through its callback. cambiado drops the transparency cache, recomputes the
 * opaque-paint flag and schedules a repaint. One pintar serves both paintEvent and rendered.
 * RellenarMosaico and RellenarColor install deferred pictures, with tilings reused through a small
 * shared cache.
 */
#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/bandas.h"
#include "platform/imagen.h"
#include "platform/memoria.h"

namespace platform {

// The control's canvas: a deferred picture is made before the canvas draws on it, reads it
// or measures text against it.
class LienzoDeCaja : public ImageCanvas {
 public:
  // The canvas keeps a pointer to the control and to its imagen_, so it relies on the control
  // owning it through canvas_ and going with it.
  explicit LienzoDeCaja(PictureBox* caja) : ImageCanvas(&caja->imagen_, [caja] { caja->cambiado(); }), caja_(caja) {}
  QColor pixel(int x, int y) const override {
    caja_->materializar();
    return ImageCanvas::pixel(x, y);
  }

 protected:
  QPainter* comenzar() override {
    caja_->materializar();
    return ImageCanvas::comenzar();
  }
  const QPaintDevice* dispositivoMetricas() const override {
    caja_->materializar();
    return ImageCanvas::dispositivoMetricas();
  }

 private:
  PictureBox* caja_;
};

// Mouse tracking lets mouseMoved fire with no button held; the opaque-paint flag starts off and
// marcarOpaco turns it on once the picture covers the control.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  canvas_ = std::make_unique<LienzoDeCaja>(this);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

PictureBox::~PictureBox() = default;

const QImage& PictureBox::picture() const {
  materializar();
  return imagen_;
}

void PictureBox::setPicture(const QImage& imagen) {
  // The deferred picture is dropped first, or a later materializar would overwrite the image just
  // set with what crear returns.
  olvidarDiferida();
  imagen_ = imagen;
  ajustarTamano();
  cambiado();
}

void PictureBox::setPictureDiferida(const QSize& tam, std::function<void(QPainter&)> pintar,
                                    std::function<QImage()> crear, bool opaca) {
  // imagen_ stays null while deferred; picture(), canvas() or a showing that needs pixels fills it
  // from crear.
  imagen_ = QImage();
  pintarDiferida_ = std::move(pintar);
  crearDiferida_ = std::move(crear);
  tamDiferida_ = tam;
  opacaDiferida_ = opaca;
  ajustarTamano();
  cambiado();
}

void PictureBox::olvidarDiferida() {
  pintarDiferida_ = nullptr;
  crearDiferida_ = nullptr;
}

// The factory is moved out and both members cleared before crear runs, so diferida() is already
// false and a nested call returns at once; no repaint follows, since pintar and crear must give
// the same pixels.
void PictureBox::materializar() const {
  if (!crearDiferida_) return;
  const auto crear = std::move(crearDiferida_);
  crearDiferida_ = nullptr;
  pintarDiferida_ = nullptr;
  imagen_ = crear();
  transparenteValida_ = false;
}

bool PictureBox::loadPicture(const QString& ruta) {
  QImage img;
  if (!CargarImagen(img, ruta)) return false;
  setPicture(img);
  return true;
}

void PictureBox::clear() { setPicture(QImage()); }

Canvas& PictureBox::canvas() {
  // A deferred picture is left for LienzoDeCaja to make; only a control with no picture and a
  // nonzero size gets a white one, and a zero-sized control gets a canvas over a null image.
  if (!diferida() && imagen_.isNull() && width() > 0 && height() > 0) {
    imagen_ = ImagenNueva(size(), QImage::Format_RGB32);
    imagen_.fill(Qt::white);
    transparenteValida_ = false;
  }
  return *canvas_;
}

void PictureBox::setStretch(bool on) {
  stretch_ = on;
  marcarOpaco();
  update();
}

void PictureBox::setCenter(bool on) {
  center_ = on;
  marcarOpaco();
  update();
}

void PictureBox::setTransparent(bool on) {
  transparent_ = on;
  cambiado();
}

void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  ajustarTamano();
}

void PictureBox::ajustarTamano() {
  // With autoSize off nothing moves; with it on, an empty, non-deferred picture leaves the size
  // unchanged.
  if (!autoSize_) return;
  if (diferida()) {
    resize(tamDiferida_);
  } else if (!imagen_.isNull()) {
    resize(imagen_.size());
  }
}

void PictureBox::cambiado() {
  transparenteValida_ = false;
  marcarOpaco();
  update();
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A new size can change whether the picture covers the control, so the opaque flag is
  // recomputed.
  marcarOpaco();
}

// Example: a 100x50 opaque picture in a 120x50 control, neither stretched nor centred, leaves a
// 20-pixel strip, so false; centred, only an exact size match counts.
bool PictureBox::cubreOpaco() const {
  if (transparent_) return false;
  if (diferida()) return opacaDiferida_ && tamDiferida_.width() >= width() && tamDiferida_.height() >= height();
  if (imagen_.isNull() || imagen_.hasAlphaChannel()) return false;
  if (stretch_) return true;
  if (center_) return imagen_.size() == size();
  return imagen_.width() >= width() && imagen_.height() >= height();
}

void PictureBox::marcarOpaco() {
  const bool opaco = cubreOpaco();
  // The attribute is written only when it changes.
  if (testAttribute(Qt::WA_OpaquePaintEvent) != opaco) setAttribute(Qt::WA_OpaquePaintEvent, opaco);
}

void PictureBox::pintar(QPainter& p) const {
  // At its own size and without key colour the deferred picture paints straight to the painter;
  // transparency or rescaling need pixels, so it is made first.
  if (diferida()) {
    if (!transparent_ && ((!stretch_ && !center_) || size() == tamDiferida_)) {
      pintarDiferida_(p);
      return;
    }
    materializar();
  }
  if (imagen_.isNull()) return;
  const QImage* fuente = &imagen_;
  if (transparent_) {
    if (!transparenteValida_) {
      // Every pixel equal to the bottom-left one becomes 0, fully transparent; a picture with a
      // white bottom-left corner loses all its white. The result stays cached until cambiado or
      // materializar clear transparenteValida_.
      transparente_ = imagen_.convertToFormat(QImage::Format_ARGB32);
      const QRgb clave = transparente_.pixel(0, transparente_.height() - 1);
      for (int y = 0; y < transparente_.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(transparente_.scanLine(y));
        for (int x = 0; x < transparente_.width(); ++x)
          if (fila[x] == clave) fila[x] = 0;
      }
      transparenteValida_ = true;
    }
    fuente = &transparente_;
  }
  // A stretched picture already at the control's size falls through and is drawn unscaled.
  if (stretch_ && fuente->size() != size()) {
    p.drawImage(QRect(0, 0, width(), height()), *fuente);
  } else if (center_) {
    // Example: a 60x40 picture in a 100x100 control goes at (20, 30); a 160-wide one gets x = -30
    // and is clipped on both sides.
    DibujarPorBandas(p, QPoint((width() - fuente->width()) / 2, (height() - fuente->height()) / 2), *fuente);
  } else {
    DibujarPorBandas(p, QPoint(0, 0), *fuente);
  }
}

QImage PictureBox::rendered() const {
  // The transparent ground leaves the parts the picture does not cover at alpha 0.
  QImage r(size(), QImage::Format_ARGB32);
  r.fill(Qt::transparent);
  QPainter p(&r);
  pintar(p);
  return r;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  pintar(p);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit mousePressed(e->button(), e->modifiers(), e->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const QPoint pos = e->position().toPoint();
  emit mouseReleased(e->button(), e->modifiers(), pos);
  // clicked is emitted only when clic_ accepts the release; whether the pointer is still inside
  // the control is passed to it.
  if (clic_.soltar(e, rect().contains(pos))) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  clic_.dobleClic();
  emit doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit mouseMoved(e->modifiers(), e->position().toPoint());
}

namespace {

// The tiles of a picture over a size, as a fresh control's canvas would take them: a white
// picture of that size, the copies drawn row by row over it. An opaque tile covers every
// pixel, so its white ground is never seen and is not painted.
QImage Teselado(const QImage& tesela, const QSize& tam) {
  QImage r = ImagenNueva(tam, QImage::Format_RGB32);
  if (tesela.hasAlphaChannel()) r.fill(Qt::white);
  QPainter p(&r);
  for (int y = 0; y < tam.height(); y += tesela.height())
    for (int x = 0; x < tam.width(); x += tesela.width()) p.drawImage(QPoint(x, y), tesela);
  return r;
}

// The last tilings made. Several windows tile the same picture over the same full-screen
// size; they share one image (QImage shares its pixels until a control draws on its own
// copy), which saves both the drawing and the memory. A few entries are enough; the oldest
// goes first.
struct Mosaico {
  // The tile's QImage cacheKey, which changes when its pixels are modified, so an edited tile is
  // not matched to an old tiling.
  qint64 tesela;
  QSize tam;
  QImage imagen;
};
QList<Mosaico>& mosaicos() {
  static QList<Mosaico> m;
  return m;
}
constexpr int kMosaicosGuardados = 8;

}  // namespace

void RellenarMosaico(PictureBox* control, const QImage& imagen) {
  if (!control || imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0) return;
  const QSize tam = control->size();
  // With a picture already there, deferred or real, tiles are drawn through the canvas, which
  // makes a deferred one first. With an empty size the loops draw nothing. Only a blank control of
  // nonzero size gets the deferred tiling.
  if (control->diferida() || !control->picture().isNull() || tam.isEmpty()) {
    // Drawn over what the control already shows.
    Canvas& lienzo = control->canvas();
    for (int y = 0; y < tam.height(); y += imagen.height())
      for (int x = 0; x < tam.width(); x += imagen.width()) lienzo.draw(x, y, imagen);
    return;
  }
  // Shown by painting the tiles straight onto the screen; the tiled picture itself is made
  // only when someone asks for it.
  const QBrush teselas(imagen);
  const bool alfa = imagen.hasAlphaChannel();
  control->setPictureDiferida(
      tam,
      [teselas, alfa, tam](QPainter& p) {
        const QRect r(QPoint(0, 0), tam);
        // With alpha the white ground is painted first, matching Teselado's white-filled image
        // pixel for pixel.
        if (alfa) RellenarPorBandas(p, r, Qt::white);
        RellenarPorBandas(p, r, teselas);
      },
      [imagen, tam] {
        // Lookup by tile key and size; on a miss with kMosaicosGuardados entries the oldest is
        // removed before the new tiling is appended, and the returned QImage shares pixels with
        // the cached one.
        QList<Mosaico>& guardados = mosaicos();
        for (const Mosaico& m : guardados)
          if (m.tesela == imagen.cacheKey() && m.tam == tam) return m.imagen;
        if (guardados.size() >= kMosaicosGuardados) guardados.removeFirst();
        guardados.append({imagen.cacheKey(), tam, Teselado(imagen, tam)});
        return guardados.last().imagen;
      },
      !alfa);
}

void RellenarColor(PictureBox* control, const QColor& color) {
  if (!control) return;
  const QSize tam = control->size();
  // The picture counts as opaque only for a colour with alpha 255.
  control->setPictureDiferida(
      tam, [tam, color](QPainter& p) { RellenarPorBandas(p, QRect(QPoint(0, 0), tam), color); },
      [tam, color] {
        QImage r = ImagenNueva(tam, QImage::Format_RGB32);
        r.fill(color);
        return r;
      },
      color.alpha() == 255);
}

}  // namespace platform
