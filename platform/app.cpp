#include "platform/app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QPointer>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <algorithm>

#include "platform/formbase.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace platform {

namespace {

// The look of the style in force, with the program's hint pause and its scroll bars
// painted in bands.
class EstiloDelPrograma : public QProxyStyle {
 public:
  int pausa = -1;  // below zero: the style's own
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == SH_ToolTip_WakeUpDelay && pausa >= 0) return pausa;
    return QProxyStyle::styleHint(h, o, w, r);
  }
  // A tall scroll bar (a list's) is painted a band of rows at a time, each made apart and
  // then laid in place: painted in one go, each fill down its whole length is handed to
  // the raster engine's worker threads, which costs more than the fill (platform/bandas.h).
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                          const QWidget* w) const override {
    if (cc != CC_ScrollBar || !o || !p || !p->device() || p->device()->devicePixelRatio() != 1 ||
        o->rect.height() <= kFilasPorBanda) {
      QProxyStyle::drawComplexControl(cc, o, p, w);
      return;
    }
    const QRect r = o->rect;
    QImage banda(r.width(), kFilasPorBanda, QImage::Format_ARGB32_Premultiplied);
    for (int y = r.top(); y <= r.bottom(); y += kFilasPorBanda) {
      const int alto = std::min(kFilasPorBanda, r.bottom() + 1 - y);
      banda.fill(Qt::transparent);
      {
        QPainter q(&banda);
        q.translate(-r.left(), -y);
        QProxyStyle::drawComplexControl(cc, o, &q, w);
      }
      p->drawImage(QPoint(r.left(), y), banda, QRect(0, 0, r.width(), alto));
    }
  }

 private:
  static constexpr int kFilasPorBanda = 64;
};

QPointer<EstiloDelPrograma> estiloDelPrograma;

// Inside run()'s event loop.
bool enBucle = false;

// The program's one window: black around pages smaller than itself (the maze edition's
// bands), and a close request handed to the page in front, whose own close path decides.
class VentanaDelPrograma : public QWidget {
 public:
  explicit VentanaDelPrograma(Qt::WindowFlags banderas) : QWidget(nullptr, banderas) {
    setObjectName(QStringLiteral("VentanaDelPrograma"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (FormBase* f = App::instancia().paginaDelante()) f->close();
  }
};

EstiloDelPrograma* Estilo() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  if (!estiloDelPrograma || QApplication::style() != estiloDelPrograma) {
    auto* e = new EstiloDelPrograma;
    estiloDelPrograma = e;
    QApplication::setStyle(e);
  }
  return estiloDelPrograma;
}

}  // namespace

void App::instalarEstilo() { Estilo(); }

void App::setPausaPistas(int ms) {
  if (EstiloDelPrograma* e = Estilo()) e->pausa = qMax(ms, 0);
}

int App::pausaPistas() const {
  return QApplication::style() ? QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) : 0;
}

App& App::instancia() {
  static App a;
  return a;
}

void App::registrar(FormBase* f) {
  forms_.push_back(f);
  const Qt::WindowType tipo = f->windowType();
  if (tipo == Qt::Dialog || tipo == Qt::Sheet) {
    f->papel_ = FormBase::Papel::Dialogo;
    return;
  }
  if (tipo != Qt::Window && tipo != Qt::Tool) return;
  // The window takes its frame from the first page, the main form; full screen it has none.
  if (!ventana_)
    ventana_ = new VentanaDelPrograma(Qt::Window | (pantallaCompleta_ ? Qt::FramelessWindowHint
                                                                      : f->windowFlags() & Qt::FramelessWindowHint));
  f->papel_ = tipo == Qt::Tool ? FormBase::Papel::Superpuesta : FormBase::Papel::Pagina;
  const QPoint sitio = f->pos();
  f->setParent(ventana_, Qt::Widget);
  f->move(sitio);
  f->hide();  // shown when asked to, not with the window
  // A page covers its place whole (its client area fills it), so what lies under it,
  // the pages behind and the window's black, is not painted.
  if (f->papel_ == FormBase::Papel::Pagina) f->setAttribute(Qt::WA_OpaquePaintEvent);
}

QWidget* App::ventana() const { return ventana_; }

FormBase* App::paginaDelante() const {
  if (!ventana_) return nullptr;
  const QObjectList& hijos = ventana_->children();
  for (auto it = hijos.rbegin(); it != hijos.rend(); ++it) {
    auto* f = qobject_cast<FormBase*>(*it);
    if (f && f->papel() == FormBase::Papel::Pagina && f->mostrada()) return f;
  }
  return nullptr;
}

void App::paginaMostrada(FormBase* f) {
  if (!ventana_) return;
  if (f->papel() == FormBase::Papel::Superpuesta) {
    // Laid over the page in front, at its own place in that page's work area.
    FormBase* sobre = paginaDelante();
    QWidget* padre = sobre ? static_cast<QWidget*>(sobre) : ventana_;
    if (f->parentWidget() != padre) {
      const QPoint sitio = f->pos();
      f->setParent(padre, Qt::Widget);
      f->move(sitio);
    }
    return;
  }
  if (!ventana_->isVisible()) {
    colocar(f);
    if (pantallaCompleta_) ventana_->showFullScreen();
    else ventana_->show();
  }
}

void App::paginaOculta(FormBase* f) {
  if (!ventana_ || f->papel() != FormBase::Papel::Pagina) return;
  if (FormBase* delante = paginaDelante()) {
    colocar(delante);  // the page under it is in front again
    return;
  }
  // With no page left the window goes, unless a page comes in the same turn of the
  // event loop (leaving one window for another): the window then stays on the screen.
  QMetaObject::invokeMethod(
      ventana_, [this] {
        if (!paginaDelante()) ventana_->hide();
      },
      Qt::QueuedConnection);
}

void App::colocar(FormBase* f) {
  if (!ventana_ || f->papel() != FormBase::Papel::Pagina) return;
  // The window is as large as the largest page it has shown, centred on the screen, or
  // the screen itself when full screen; a smaller page is centred in it.
  const QSize antes = ventana_->size();
  QScreen* pantalla = ventana_->screen() ? ventana_->screen() : QGuiApplication::primaryScreen();
  QSize tamano = ventana_->testAttribute(Qt::WA_Resized) ? antes.expandedTo(f->size()) : f->size();
  if (pantallaCompleta_ && pantalla) {
    // The desktop's full-screen state sizes it; without a window manager to do so, or
    // before the window is mapped, it is given the screen's place itself.
    tamano = pantalla->geometry().size();
    if (tamano != antes || !ventana_->testAttribute(Qt::WA_Resized)) {
      ventana_->setMinimumSize(0, 0);
      ventana_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      ventana_->setGeometry(pantalla->geometry());
    }
  } else if (tamano != antes || !ventana_->testAttribute(Qt::WA_Resized)) {
    if (f->desplazable()) {
      ventana_->setMinimumSize(0, 0);
      ventana_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      ventana_->resize(tamano);
    } else {
      ventana_->setFixedSize(tamano);
    }
    if (pantalla) {
      const QRect g = pantalla->geometry();
      ventana_->move(g.x() + (g.width() - tamano.width()) / 2, g.y() + (g.height() - tamano.height()) / 2);
    }
  }
  f->move((tamano.width() - f->width()) / 2, (tamano.height() - f->height()) / 2);
  if (f == paginaDelante()) ventana_->setWindowTitle(tituloPara(f));
}

QString App::tituloPara(const FormBase* f) {
  const QString titulo = f ? f->windowTitle() : QString();
  if (titulo.isEmpty() || titulo == f->objectName()) return QGuiApplication::applicationDisplayName();
  return titulo;
}

void App::ventanaAlFrente() {
  if (!ventana_) return;
  if (ventana_->isMinimized()) {
    if (pantallaCompleta_) ventana_->showFullScreen();
    else ventana_->showNormal();
  }
  ventana_->raise();
  if (QWidget* pregunta = QApplication::activeModalWidget()) {
    pregunta->raise();
    pregunta->activateWindow();
  } else {
    ventana_->activateWindow();
  }
}

void App::traerAlFrente() {
  // Not before the window was first on the screen (the splash is still up).
  if (!ventana_ || terminado_ || !ventana_->testAttribute(Qt::WA_WState_Created)) return;
  if (!paginaDelante()) volverAInicio(nullptr);
  ventanaAlFrente();
}

void App::terminate() {
  terminado_ = true;
  TimerClock::instancia().pararTodos();
  // Leaves the event loop run() started, as it is: quit() would first ask every window
  // to close, and the main menu's close asks the quit question, which could keep the
  // program running with its timers stopped. Outside run() there is nothing to leave.
  if (enBucle) QCoreApplication::exit(0);
}

int App::run() {
  if (terminado_ || !mainForm()) return 0;
  mostrar(mainForm());
  if (terminado_) return 0;
  enBucle = true;
  const int r = QCoreApplication::exec();
  enBucle = false;
  return r;
}

void App::mostrar(FormBase* f) {
  if (!f) return;
  f->show();
  // Activated as well as shown: hints only appear over the active window.
  if (!PreguntaEnCurso()) f->activateWindow();
  f->marcarActiva();
}

void App::volverAInicio(FormBase* modulo) {
  if (vuelta_) {
    vuelta_(modulo);
  } else if (modulo) {
    modulo->hide();
  }
}

void App::trasSalir(FormBase* ventana) {
  if (terminado_ || std::find(forms_.begin(), forms_.end(), ventana) == forms_.end()) return;
  for (FormBase* f : forms_)
    if (f != ventana && f->isVisible()) return;
  volverAInicio(ventana);
}

FormBase* App::formActiva() const {
  for (FormBase* f : forms_)
    if (f->activa() && f->isVisible()) return f;
  return nullptr;
}

void App::reiniciar() {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  forms_.clear();
  delete ventana_;
  ventana_ = nullptr;
  terminado_ = false;
  pantallaCompleta_ = false;
}

}  // namespace platform
