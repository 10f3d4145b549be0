#include "platform/transicion.h"

#include <QHash>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/timer.h"

namespace platform {

namespace {

enum class Efecto { Rollo, RolloArriba, Circulo };

constexpr int kPaso = 25;  // ms between pictures

// The pictures of panels' places, kept from one transition to the next: a transition takes
// one at least as large as its place and gives it back when it ends, so a click makes no
// new picture of a page's size (each new one is hundreds of fresh pages to touch).
class Reserva {
 public:
  QImage tomar(const QSize& tam, qreal dpr) {
    const QSize pixeles = (QSizeF(tam) * dpr).toSize().expandedTo(QSize(1, 1));
    auto it = std::find_if(libres_.begin(), libres_.end(), [&](const QImage& i) {
      return i.width() >= pixeles.width() && i.height() >= pixeles.height();
    });
    QImage imagen;
    if (it != libres_.end()) {
      imagen = std::move(*it);
      libres_.erase(it);
    } else {
      imagen = nueva(pixeles);
    }
    imagen.setDevicePixelRatio(dpr);
    return imagen;
  }
  // One picture of at least `tam` ready in the reserve, its memory touched now.
  void reservar(const QSize& tam) {
    const bool hay = std::any_of(libres_.begin(), libres_.end(), [&](const QImage& i) {
      return i.width() >= tam.width() && i.height() >= tam.height();
    });
    if (hay || tam.isEmpty()) return;
    QImage imagen = nueva(tam);
    imagen.fill(Qt::transparent);
    devolver(std::move(imagen));
  }
  void devolver(QImage imagen) {
    if (imagen.isNull()) return;
    libres_.push_back(std::move(imagen));
    if (libres_.size() <= kMaximo) return;
    // The smallest goes: a larger one serves its places too.
    libres_.erase(std::min_element(libres_.begin(), libres_.end(), [](const QImage& a, const QImage& b) {
      return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
    }));
  }

 private:
  // Rounded up, so that the pages of one window share a few sizes.
  static QImage nueva(const QSize& pixeles) {
    const auto redondear = [](int n) { return (n + 127) / 128 * 128; };
    return QImage(QSize(redondear(pixeles.width()), redondear(pixeles.height())), QImage::Format_ARGB32_Premultiplied);
  }
  static constexpr std::size_t kMaximo = 3;
  std::vector<QImage> libres_;
};

Reserva& reserva() {
  static Reserva r;
  return r;
}

// What `w` paints over `zona` (its own coordinates), its background and its children,
// into a picture from the reserve, at the picture's top-left corner.
QImage captura(QWidget* w, const QRect& zona) {
  QImage imagen = reserva().tomar(zona.size(), w->devicePixelRatioF());
  QPainter p(&imagen);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(QRect(QPoint(), zona.size()), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  w->render(&p, QPoint(), QRegion(zona), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return imagen;
}

// The overlay over a panel's place: the picture before, on the part of the place that the
// change has not reached yet; the rest of the place shows what is there now (the shown
// panel, or the parent where the panel went). The part reached grows with the time gone.
//
// A roll's overlay is opaque and covers only the part not reached: it shrinks by the rows
// reached, so each tick the place paints only those rows (the panel's cells in them,
// once), and nothing under the overlay is painted before it gives way. The circle keeps
// the whole place and leaves its middle unpainted, the place painted under it each tick.
class Transicion : public QWidget {
 public:
  Transicion(QWidget* padre, const QRect& lugar, QImage antes, Efecto efecto)
      : QWidget(padre), antes_(std::move(antes)), efecto_(efecto), lugar_(lugar) {
    setObjectName(QStringLiteral("transicion"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A roll's overlay is opaque; the circle's lets the place show through its middle.
    setAttribute(Qt::WA_OpaquePaintEvent, efecto != Efecto::Circulo);
    setGeometry(lugar);
    reloj_ = new Timer(this, "reloj", kPaso, true);
    reloj_->OnTimer = [this] { paso(); };
    raise();
    show();
  }
  ~Transicion() override { reserva().devolver(std::move(antes_)); }

  // The panel's place on the parent, whatever part of it the overlay still covers.
  QRect lugar() const { return lugar_; }

  // Gone at once (a new transition over the same place): what it covered is painted again.
  void quitar() { irse(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (antes_.isNull()) return;
    QPainter p(this);
    if (!hueco_.isEmpty()) p.setClipRegion(QRegion(rect()) - hueco_);
    const qreal dpr = antes_.devicePixelRatio();
    // The picture stays where it was on the screen: the overlay's top is `arriba_` rows
    // down the place.
    p.drawImage(QRectF(rect()), antes_, QRectF(0, arriba_ * dpr, width() * dpr, height() * dpr));
  }

 private:
  void paso() {
    transcurrido_ += kPaso;
    const bool fin = transcurrido_ >= kDuracionTransicion;
    const double t = fin ? 1.0 : double(transcurrido_) / kDuracionTransicion;
    const int w = lugar_.width(), h = lugar_.height();
    const int alcanzado = int(h * t);
    switch (efecto_) {
      case Efecto::Rollo:
        arriba_ = alcanzado;
        setGeometry(lugar_.adjusted(0, alcanzado, 0, 0));
        break;
      case Efecto::RolloArriba:
        setGeometry(lugar_.adjusted(0, 0, 0, -alcanzado));
        break;
      case Efecto::Circulo: {
        const double r = std::hypot(w, h) / 2 * t;
        const QRect caja = QRectF(w / 2.0 - r, h / 2.0 - r, 2 * r, 2 * r).toRect();
        hueco_ = caja.isEmpty() ? QRegion() : QRegion(caja, QRegion::Ellipse);
        update();
        break;
      }
    }
    if (!fin) return;
    irse();  // a roll has shrunk to nothing by now
  }

  // Hidden, its picture back in the reserve for the next transition (which may start in
  // the same turn of the event loop), and deleted once the loop turns.
  void irse() {
    reloj_->setEnabled(false);
    hide();
    reserva().devolver(std::move(antes_));
    antes_ = QImage();
    deleteLater();
  }

  QImage antes_;
  Efecto efecto_;
  QRect lugar_;
  Timer* reloj_ = nullptr;
  int transcurrido_ = 0;
  int arriba_ = 0;
  QRegion hueco_;  // the circle's middle, where the place shows through
};

// The pictures of panels' places kept between step 0 and step 1.
QHash<const QWidget*, QImage>& preparadas() {
  static QHash<const QWidget*, QImage> h;
  return h;
}

Transicion* enCurso(const QWidget* panel) {
  if (!panel || !panel->parentWidget()) return nullptr;
  for (QWidget* w : panel->parentWidget()->findChildren<QWidget*>(QStringLiteral("transicion"), Qt::FindDirectChildrenOnly)) {
    auto* t = dynamic_cast<Transicion*>(w);
    if (t && t->lugar() == panel->geometry() && t->isVisible()) return t;
  }
  return nullptr;
}

// A transition still running over the panel's place gives way to the new one.
void quitarEnCurso(const QWidget* panel) {
  if (Transicion* t = enCurso(panel)) t->quitar();
}

void transicion(QWidget* panel, int paso, Efecto efecto) {
  if (!panel) return;
  QWidget* padre = panel->parentWidget();
  if (paso == 0) {
    quitarEnCurso(panel);
    panel->hide();
    reserva().devolver(preparadas().take(panel));
    if (padre) preparadas().insert(panel, captura(padre, panel->geometry()));
    return;
  }
  QImage antes = preparadas().take(panel);
  panel->show();
  panel->raise();
  if (antes.isNull() || !padre || !padre->isVisible()) {
    reserva().devolver(std::move(antes));
    return;
  }
  new Transicion(padre, panel->geometry(), std::move(antes), efecto);
}

}  // namespace

void TransicionRollo(QWidget* panel, int paso) { transicion(panel, paso, Efecto::Rollo); }

void TransicionCirculo(QWidget* panel, int paso) { transicion(panel, paso, Efecto::Circulo); }

void OcultarPanelRollo(QWidget* panel) {
  if (!panel) return;
  QWidget* padre = panel->parentWidget();
  const bool animar = padre && padre->isVisible() && panel->isVisible();
  quitarEnCurso(panel);
  QImage antes = animar ? captura(panel, panel->rect()) : QImage();
  panel->hide();
  if (!animar) return;
  new Transicion(padre, panel->geometry(), std::move(antes), Efecto::RolloArriba);
}

QWidget* TransicionEnCurso(const QWidget* panel) { return enCurso(panel); }

void ReservarTransicion(const QWidget* panel, int alto) {
  if (!panel) return;
  reserva().reservar((QSizeF(panel->width(), alto) * panel->devicePixelRatioF()).toSize());
}

}  // namespace platform
