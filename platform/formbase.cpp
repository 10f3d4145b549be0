#include "platform/formbase.h"

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <QChildEvent>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>

#include "platform/app.h"
#include "platform/services.h"

namespace platform {

FormBase::FormBase(int ancho, int alto, QWidget* parent) : QWidget(parent, Qt::Window) {
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidgetResizable(false);
  cliente_ = new QWidget;
  cliente_->setObjectName(QStringLiteral("cliente"));
  cliente_->setAutoFillBackground(true);
  scroll_->setWidget(cliente_);
  setTamanoCliente(ancho, alto);
  cliente_->installEventFilter(this);
}

FormBase::~FormBase() {
  // A tool window laid over this page is the application object's, which deletes it.
  for (FormBase* f : findChildren<FormBase*>(Qt::FindDirectChildrenOnly)) f->setParent(nullptr);
}

void FormBase::setTamanoCliente(int ancho, int alto) {
  cliente_->setFixedSize(ancho, alto);
  if (desplazable_) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(ancho, alto);
  }
  scroll_->setGeometry(0, 0, width(), height());
}

void FormBase::usarDesplazamiento(bool on) {
  desplazable_ = on;
  const QSize c = cliente_->size();
  if (on) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      const QRect a = s->availableGeometry();
      resize(qMin(c.width(), a.width()), qMin(c.height(), a.height()));
    }
  } else {
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(c);
  }
  scroll_->setGeometry(0, 0, width(), height());
}

void FormBase::centrar() {
  // A page has its place in the program's window, which is centred itself.
  if (papel_ == Papel::Pagina || papel_ == Papel::Superpuesta) return;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect a = s->geometry();
    move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
  }
}

void FormBase::marcarActiva() {
  if (activa_) return;
  for (FormBase* otra : App::instancia().forms())
    if (otra != this && otra->activa_) {
      otra->activa_ = false;
      otra->FormDeactivate();
    }
  activa_ = true;
  FormActivate();
}

void FormBase::bringToFront() {
  raise();
  if (isWindow()) {
    if (!PreguntaEnCurso()) activateWindow();
  } else {
    App::instancia().ventanaAlFrente();
  }
  marcarActiva();
}

void FormBase::setVisible(bool visible) {
  if (papel_ == Papel::Ventana || papel_ == Papel::Dialogo) {
    QWidget::setVisible(visible);
    return;
  }
  App& app = App::instancia();
  mostrada_ = visible;
  if (visible) {
    app.paginaMostrada(this);
    QWidget::setVisible(true);
    raise();
    app.colocar(this);
    // The keys go to the page in front (to its own control with the focus, or to it).
    QWidget* foco = QApplication::focusWidget();
    if (papel_ == Papel::Pagina && (!foco || !isAncestorOf(foco))) setFocus(Qt::OtherFocusReason);
  } else {
    const bool estaba = isVisible();
    // The keys go on to what is in front once this form is gone: the page under a tool
    // window, the next page of the window, or the window itself. Handed over here, the
    // focus leaves at once; left inside, it would look for the next control that takes
    // the focus along every control of every page.
    QWidget* foco = QApplication::focusWidget();
    if (estaba && foco && (foco == this || isAncestorOf(foco))) {
      QWidget* sigue = parentWidget();
      if (papel_ == Papel::Pagina && sigue) {
        const QObjectList& hermanos = sigue->children();
        for (auto it = hermanos.rbegin(); it != hermanos.rend(); ++it) {
          auto* f = qobject_cast<FormBase*>(*it);
          if (f && f != this && f->papel_ == Papel::Pagina && f->mostrada_) {
            sigue = f;
            break;
          }
        }
      }
      if (sigue) sigue->setFocus(Qt::OtherFocusReason);
    }
    QWidget::setVisible(false);
    if (estaba) app.paginaOculta(this);
  }
}

// A dialog shown modally is owned by the program's window and put in front whenever it
// shows; the form it is asked over stays the active one (no activation runs again when
// it closes).
int FormBase::ShowModal() {
  modalResult_ = 0;
  setWindowModality(Qt::ApplicationModal);
  AlFrenteAlMostrarse(this);
  show();
  QEventLoop bucle;
  bucleModal_ = &bucle;
  enModal_ = true;
  if (modalResult_ == 0 && !App::instancia().terminated()) bucle.exec();
  enModal_ = false;
  bucleModal_ = nullptr;
  hide();
  setWindowModality(Qt::NonModal);
  return modalResult_;
}

void FormBase::setModalResult(int r) {
  modalResult_ = r;
  if (r != 0 && enModal_ && bucleModal_) bucleModal_->quit();
}

bool FormBase::FormKeyDown(int, Qt::KeyboardModifiers) { return false; }

void FormBase::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void FormBase::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (e->spontaneous()) return;  // minimised: still the active form once restored
  activa_ = false;
}

void FormBase::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  scroll_->setGeometry(0, 0, width(), height());
  if (papel_ == Papel::Pagina && mostrada_ && isVisible()) App::instancia().colocar(this);
}

void FormBase::closeEvent(QCloseEvent* e) {
  if (!FormCloseQuery()) {
    e->ignore();
    return;
  }
  CloseAction accion = App::instancia().esPrincipal(this) ? CloseAction::caFree : CloseAction::caHide;
  FormClose(accion);
  if (accion == CloseAction::caNone) {
    e->ignore();
    return;
  }
  if (enModal_) {
    if (modalResult_ == 0) modalResult_ = mrCancel;
    if (bucleModal_) bucleModal_->quit();
  }
  e->accept();
  if (accion == CloseAction::caFree && App::instancia().esPrincipal(this)) {
    App::instancia().terminate();
  } else if (!enModal_ && !App::instancia().esPrincipal(this)) {
    hide();
    App::instancia().trasSalir(this);
  }
}

bool FormBase::event(QEvent* e) {
  // The desktop's activation enters a window of its own (the splash); a page is entered
  // by the navigation, and a dialog never takes the activation from the form it is asked
  // over. Losing the desktop's activation leaves the form active.
  if (e->type() == QEvent::WindowActivate && papel_ == Papel::Ventana && !enModal_ && !activa_) {
    activa_ = true;
    FormActivate();
  }
  if (e->type() == QEvent::WindowTitleChange && papel_ == Papel::Pagina && mostrada_ && isVisible())
    App::instancia().colocar(this);
  return QWidget::event(e);
}

void FormBase::keyPressEvent(QKeyEvent* e) {
  if (!tecla(e)) QWidget::keyPressEvent(e);
}

bool FormBase::tecla(QKeyEvent* ke) {
  const int k = ke->key();
  if (keyPreview_ && FormKeyDown(k, ke->modifiers())) return true;
  if (k == Qt::Key_Escape && cancel_ && visibleFlag(cancel_) && cancel_->isEnabled()) {
    cancel_->click();
    return true;
  }
  // Esc leaves a window that has no use of its own for it: back to the window under it,
  // or home when none is on screen. The main form and a modal window keep Esc to
  // themselves.
  const auto& formas = App::instancia().forms();
  if (k == Qt::Key_Escape && !enModal_ && !App::instancia().esPrincipal(this) && isVisible() &&
      std::find(formas.begin(), formas.end(), this) != formas.end()) {
    hide();
    App::instancia().trasSalir(this);
    return true;
  }
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && default_ && visibleFlag(default_) && default_->isEnabled()) {
    default_->click();
    return true;
  }
  return false;
}

void FormBase::filtrarHijos(QObject* o) {
  o->installEventFilter(this);
  for (QObject* h : o->children()) filtrarHijos(h);
}

bool FormBase::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::ChildAdded) {
    auto* ce = static_cast<QChildEvent*>(e);
    if (ce->child()) filtrarHijos(ce->child());
  } else if (e->type() == QEvent::KeyPress && o != this) {
    if (tecla(static_cast<QKeyEvent*>(e))) return true;
  }
  return QWidget::eventFilter(o, e);
}

}  // namespace platform
