#include "platform/transicion.h"

#include <QHash>
#include <cmath>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "platform/timer.h"

namespace platform {

namespace {

enum class Efecto { Rollo, RolloArriba, Circulo };

constexpr int kPaso = 25;  // ms between pictures

// The overlay: the picture before under the picture after, the part of the second that
// shows growing with the time gone.
class Transicion : public QWidget {
 public:
  Transicion(QWidget* padre, const QRect& lugar, QPixmap antes, QPixmap despues, Efecto efecto)
      : QWidget(padre), antes_(std::move(antes)), despues_(std::move(despues)), efecto_(efecto) {
    setObjectName(QStringLiteral("transicion"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(lugar);
    reloj_ = new Timer(this, "reloj", kPaso, true);
    reloj_->OnTimer = [this] {
      transcurrido_ += kPaso;
      if (transcurrido_ >= kDuracionTransicion) {
        reloj_->setEnabled(false);
        deleteLater();
        hide();
        return;
      }
      update();
    };
    raise();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawPixmap(0, 0, antes_);
    const double t = double(transcurrido_) / kDuracionTransicion;
    const int w = width(), h = height();
    switch (efecto_) {
      case Efecto::Rollo:
        p.setClipRect(0, 0, w, int(h * t));
        break;
      case Efecto::RolloArriba:
        p.setClipRect(0, h - int(h * t), w, int(h * t));
        break;
      case Efecto::Circulo: {
        QPainterPath circulo;
        const double r = std::hypot(w, h) / 2 * t;
        circulo.addEllipse(QPointF(w / 2.0, h / 2.0), r, r);
        p.setClipPath(circulo);
        break;
      }
    }
    p.drawPixmap(0, 0, despues_);
  }

 private:
  QPixmap antes_, despues_;
  Efecto efecto_;
  Timer* reloj_ = nullptr;
  int transcurrido_ = 0;
};

// The pictures of panels' places kept between step 0 and step 1.
QHash<const QWidget*, QPixmap>& preparadas() {
  static QHash<const QWidget*, QPixmap> h;
  return h;
}

QPixmap lugarEnElPadre(QWidget* panel) {
  QWidget* padre = panel->parentWidget();
  return padre ? padre->grab(panel->geometry()) : QPixmap();
}

void transicion(QWidget* panel, int paso, Efecto efecto) {
  if (!panel) return;
  if (paso == 0) {
    panel->hide();
    preparadas().insert(panel, lugarEnElPadre(panel));
    return;
  }
  const QPixmap antes = preparadas().take(panel);  // released whatever happens next
  panel->show();
  panel->raise();
  if (antes.isNull() || !panel->parentWidget() || !panel->parentWidget()->isVisible()) return;
  new Transicion(panel->parentWidget(), panel->geometry(), antes, panel->grab(), efecto);
}

}  // namespace

void TransicionRollo(QWidget* panel, int paso) { transicion(panel, paso, Efecto::Rollo); }

void TransicionCirculo(QWidget* panel, int paso) { transicion(panel, paso, Efecto::Circulo); }

void OcultarPanelRollo(QWidget* panel) {
  if (!panel) return;
  QWidget* padre = panel->parentWidget();
  const bool animar = padre && padre->isVisible() && panel->isVisible();
  const QPixmap antes = animar ? panel->grab() : QPixmap();
  panel->hide();
  if (!animar) return;
  new Transicion(padre, panel->geometry(), antes, lugarEnElPadre(panel), Efecto::RolloArriba);
}

QWidget* TransicionEnCurso(const QWidget* panel) {
  if (!panel || !panel->parentWidget()) return nullptr;
  for (QWidget* w : panel->parentWidget()->findChildren<QWidget*>(QStringLiteral("transicion"), Qt::FindDirectChildrenOnly))
    if (w->geometry() == panel->geometry() && w->isVisible()) return w;
  return nullptr;
}

}  // namespace platform
