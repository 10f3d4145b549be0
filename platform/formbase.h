#pragma once
// The form base of every window: a fixed 1024 x 768 client area at absolute positions,
// the creation handler run after the whole form exists and its global is set, show,
// activation, close query and close events (each with the rules given at its member
// below), key preview, default and cancel buttons, and modal showing.
//
// A form the application object makes is a page of the program's one window, or a tool
// window laid over a page, or a dialog of its own (platform/app.h); a form made apart
// (the splash) is a window of its own. Show and hide mean the same for all of them.

#include <QWidget>

class QAbstractButton;
class QEventLoop;
class QScrollArea;

namespace platform {

enum class CloseAction { caNone, caHide, caFree, caMinimize };

class FormBase : public QWidget {
  Q_OBJECT
 public:
  explicit FormBase(int ancho = 1024, int alto = 768, QWidget* parent = nullptr);
  ~FormBase() override;

  // The client area: every component is created with it as its parent.
  QWidget* cliente() const { return cliente_; }
  void setTamanoCliente(int ancho, int alto);

  // Creation handler: runs once, after the components exist and the global is set.
  virtual void FormCreate() {}

  // Activation: a form is active from the moment it is entered (shown by the navigation,
  // or brought to the front, from another form) until another one is. The activation
  // handler runs once per entry: a question, a print or file dialog, another program
  // taking the desktop and coming back leave the form active and do not run it again.
  bool activa() const { return activa_; }
  void marcarActiva();
  void marcarInactiva() { activa_ = false; }

  // What the form is in the program's window (set by the application object).
  enum class Papel { Ventana, Pagina, Superpuesta, Dialogo };
  Papel papel() const { return papel_; }
  // A page or tool window the program has shown and not hidden since. Qt's own hidden flag
  // is lifted for a moment while a control of a hidden page is drawn off the screen
  // (platform::PrepararLetras), so it does not tell which page is in front.
  bool mostrada() const { return mostrada_; }

  void setKeyPreview(bool on) { keyPreview_ = on; }
  void setDefaultButton(QAbstractButton* b) { default_ = b; }
  void setCancelButton(QAbstractButton* b) { cancel_ = b; }
  QAbstractButton* defaultButton() const { return default_; }
  QAbstractButton* cancelButton() const { return cancel_; }

  // Centres the window on the screen.
  void centrar();
  // Small screens: the window becomes sizeable with scroll bars around the client.
  void usarDesplazamiento(bool on);
  bool desplazable() const { return desplazable_; }

  // Shows the window modally and returns its modal result (see ModalResult).
  int ShowModal();
  int modalResult() const { return modalResult_; }
  // A non-zero value ends ShowModal.
  void setModalResult(int r);

  // Brings the form to the front (of the program's window for a page) and enters it.
  void bringToFront();

  void setVisible(bool visible) override;

  // The control's own visible flag, true even while the form is hidden.
  static bool visibleFlag(const QWidget* w) { return w && !w->isHidden(); }

 protected:
  virtual void FormShow() {}
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}
  virtual bool FormCloseQuery() { return true; }
  virtual void FormClose(CloseAction&) {}
  // Key preview: the form sees keys first. Return true when handled.
  virtual bool FormKeyDown(int key, Qt::KeyboardModifiers mods);

  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend class App;
  void filtrarHijos(QObject* o);
  Papel papel_ = Papel::Ventana;
  bool tecla(QKeyEvent* e);
  QScrollArea* scroll_ = nullptr;
  QWidget* cliente_ = nullptr;
  QAbstractButton* default_ = nullptr;
  QAbstractButton* cancel_ = nullptr;
  bool keyPreview_ = false;
  bool activa_ = false;
  bool mostrada_ = false;
  bool desplazable_ = false;
  bool enModal_ = false;
  int modalResult_ = 0;
  QEventLoop* bucleModal_ = nullptr;
};

}  // namespace platform
