/*
 * Replaces every tool tip in the application with a speech-bubble window. One event filter on the
 * application catches each ToolTip event for a widget that has a tip. It turns the tip into plain
 * text, sizes the bubble with CalcHintRect, places it just below the pointer and inside the
 * screen, then shows it through ActivateHintData. A timer hides the bubble after kVisible
 * milliseconds, and so do leaving or hiding its control, a click, a key or the wheel. The static
 * sizing, shape and painting are shared by paintEvent and rendered(), so a test image matches what
 * the screen shows.
 */
#include "platform/bocadillo.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

#include "platform/app.h"
#include "platform/timer.h"

namespace platform {

namespace {

constexpr int kFranja = 20;        // strip above the box
constexpr int kEsquina = 30;       // corner ellipse
constexpr int kMargen = 5;         // text inset
constexpr int kMargenArriba = 22;  // further inset at the top
constexpr int kPausa = 400;        // hint pause once a bubble has been painted
constexpr int kVisible = 2500;     // how long a bubble stays
const QColor kMarcoOscuro(0x60, 0x60, 0x60);
const QColor kMarcoClaro(0xA0, 0xA0, 0xA0);

constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The hint as the pupil reads it: tool tips are kept as rich text.
QString textoPlano(const QString& pista) {
  // A plain hint is returned untouched. A rich-text hint is parsed by QTextDocument so that
  // measuring and drawing both see the same characters without markup.
  if (!Qt::mightBeRichText(pista)) return pista;
  QTextDocument d;
  d.setHtml(pista);
  return d.toPlainText();
}

// The fill follows the tool tip palette, so the bubble takes the platform's tool tip background.
QColor colorDePistas() { return QToolTip::palette().color(QPalette::ToolTipBase); }

}  // namespace

// A frameless tool tip window that is shown without taking focus and receives no mouse events. It
// uses the tool tip font, so text is sized as for a plain tip.
TMonHint::TMonHint() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TMonHint"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(QToolTip::font());
}

TMonHint::~TMonHint() = default;

// The width argument is ignored and kAnchoMaximo is always used. For example, a block measured at
// 200 by 30 gives a bubble of 214 by 64.
QRect TMonHint::CalcHintRect(int, const QString& texto, const QFont& fuente) {
  const QFontMetrics fm(fuente);
  // The text block as the library measures a hint: 2 + text + 2 across, 2 + text + 2 down.
  const QRect bloque = fm.boundingRect(QRect(0, 0, kAnchoMaximo, 100000), kFlags, texto);
  return QRect(0, 0, bloque.width() + 4 + 10, bloque.height() + 4 + 30);
}

// The box begins kFranja below the top and has radius 15, half of the 30-pixel corner ellipse. The
// pointer triangle overlaps the box's top edge, and uniting and simplifying the two gives one
// outline, so the frame is not drawn across the pointer's base.
QPainterPath TMonHint::FormaBocadillo(const QRect& c) {
  QPainterPath caja;
  caja.addRoundedRect(QRectF(c.left(), c.top() + kFranja, c.width(), c.height() - kFranja), kEsquina / 2.0,
                      kEsquina / 2.0);
  QPainterPath pico;
  pico.moveTo(c.left() + 18, c.top() + kFranja);
  pico.lineTo(c.left() + 23, c.top());
  pico.lineTo(c.left() + 33, c.top() + kFranja);
  pico.closeSubpath();
  return caja.united(pico).simplified();
}

// Clipping to the shape keeps only the inner half of each pen, since the pen is centred on the
// path. The 4-pixel dark pen leaves 2 pixels inside, and the 2-pixel light pen then covers the
// outer one of them.
void TMonHint::Pintar(QPainter& p, const QRect& c, const QString& texto, const QFont& fuente, const QColor& fondo) {
  const QPainterPath forma = FormaBocadillo(c);
  p.save();
  p.setClipPath(forma);
  p.fillPath(forma, fondo);
  // The frame lies inside the shape: 2 pixels dark, then its outermost pixel light.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kMarcoOscuro, 4));
  p.drawPath(forma);
  p.setPen(QPen(kMarcoClaro, 2));
  p.drawPath(forma);
  p.setPen(QToolTip::palette().color(QPalette::ToolTipText));
  p.setFont(fuente);
  p.drawText(c.adjusted(kMargen, kMargen + kMargenArriba, -kMargen, -kMargen), kFlags, texto);
  p.restore();
}

// The window may have a new size here, so its mask is only flagged for rebuilding and paintEvent
// rebuilds it.
void TMonHint::ActivateHintData(const QRect& r, const QString& texto) {
  texto_ = texto;
  setGeometry(r);
  rehacerForma_ = true;
  show();
  update();
}

// The image is cleared to transparent first, and Pintar's clip leaves everything outside the
// bubble transparent.
QImage TMonHint::rendered() const {
  QImage img(size(), QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  Pintar(p, rect(), texto_, font(), colorDePistas());
  return img;
}

// The window mask is the shape's fill polygon rounded to whole points. It is rebuilt only after
// ActivateHintData has flagged it, then the hint pause is set on every paint.
void TMonHint::paintEvent(QPaintEvent*) {
  if (rehacerForma_) {
    setMask(QRegion(FormaBocadillo(rect()).toFillPolygon().toPolygon()));
    rehacerForma_ = false;
  }
  QPainter p(this);
  Pintar(p, rect(), texto_, font(), colorDePistas());
  App::instancia().setPausaPistas(kPausa);
}

namespace {

// Shows the bubble for the tool tip events of the whole application.
class FiltroBocadillos : public QObject {
 public:
  // The timer is a child of the filter, so it is freed with the filter.
  FiltroBocadillos() : ocultar_(new Timer(this, "ocultarBocadillo", kVisible)) {
    ocultar_->OnTimer = [this] { esconder(); };
  }
  // The bubble has no parent, so the filter deletes it. If the bubble is already gone, the
  // QPointer is null and the delete does nothing.
  ~FiltroBocadillos() override { delete bocadillo_; }
  TMonHint* visible() const { return bocadillo_ && bocadillo_->isVisible() ? bocadillo_.data() : nullptr; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      // Only a widget with a non-empty tip gets a bubble. Returning true consumes the event, so
      // Qt's own tool tip is not shown as well.
      case QEvent::ToolTip: {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->toolTip().isEmpty()) return false;
        mostrar(w, static_cast<QHelpEvent*>(e)->globalPos());
        return true;
      }
      // Only the control whose bubble is showing can hide it by leaving or hiding. The same events
      // from other widgets are ignored.
      case QEvent::Leave:
      case QEvent::Hide:
        if (o == control_) esconder();
        break;
      // These events hide the bubble wherever they happen in the application. They are not
      // consumed, so they still reach their targets.
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Wheel:
        esconder();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void mostrar(QWidget* w, const QPoint& puntero) {
    if (!bocadillo_) bocadillo_ = new TMonHint;
    const QString texto = textoPlano(w->toolTip());
    QRect r = TMonHint::CalcHintRect(TMonHint::kAnchoMaximo, texto, bocadillo_->font());
    // The pointer's tip just below the mouse pointer, the bubble kept on the screen.
    r.moveTopLeft(puntero + QPoint(-23, 18));
    if (const QScreen* s = QGuiApplication::screenAt(puntero)) {
      const QRect pantalla = s->availableGeometry();
      // A bubble that would overflow the bottom is flipped above the pointer, with its bottom 4
      // pixels over it. The left check comes last, so a bubble wider than the screen keeps its
      // left edge visible. Without a screen at the pointer, no clamping is done.
      if (r.right() > pantalla.right()) r.moveRight(pantalla.right());
      if (r.bottom() > pantalla.bottom()) r.moveBottom(puntero.y() - 4);
      if (r.left() < pantalla.left()) r.moveLeft(pantalla.left());
    }
    control_ = w;
    bocadillo_->ActivateHintData(r, texto);
    ocultar_->setEnabled(false);
    ocultar_->setEnabled(true);
  }
  // Clearing the control makes later Leave or Hide events from it ignored.
  void esconder() {
    ocultar_->setEnabled(false);
    control_ = nullptr;
    if (bocadillo_) bocadillo_->hide();
  }

  QPointer<TMonHint> bocadillo_;
  QPointer<QWidget> control_;
  Timer* ocultar_;
};

FiltroBocadillos* filtro = nullptr;

}  // namespace

void InstalarBocadillos() {
  // A second call does nothing, and nothing is installed until a QApplication exists.
  if (filtro || !qApp) return;
  filtro = new FiltroBocadillos;
  qApp->installEventFilter(filtro);
}

void QuitarBocadillos() {
  if (!filtro) return;
  // The filter is removed before it is deleted, so the application never calls a destroyed filter.
  qApp->removeEventFilter(filtro);
  delete filtro;
  filtro = nullptr;
}

TMonHint* BocadilloVisible() { return filtro ? filtro->visible() : nullptr; }

}  // namespace platform
