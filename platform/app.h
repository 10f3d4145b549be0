#pragma once
// The application object: forms are created in a fixed order, the first one created is
// the main form, terminate may come before run, and the program ends only through
// terminate (closing the main form calls it).
//
// The program has one native window. Every form made here whose window is a plain one is
// a page of it: showing the form brings its page to the front of the window, hiding it
// hides the page. A tool window (a small window over another) is laid over the page it is
// shown over; a dialog stays a window of its own, owned by the program window (see
// platform/services.h). The window is as large as its largest page, which it centres, or
// full screen the way desktops do it (the maze edition); it takes its title from the page
// in front and hands a close request to that page.

#include <functional>
#include <vector>

class QWidget;

namespace platform {

class FormBase;

class App {
 public:
  static App& instancia();

  // Creates a form: builds it (its components), sets the global, then runs FormCreate.
  template <class T>
  T* createForm(T*& global) {
    T* f = new T();
    global = f;
    registrar(f);
    f->FormCreate();
    return f;
  }

  FormBase* mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
  bool esPrincipal(const FormBase* f) const { return f && f == mainForm(); }
  const std::vector<FormBase*>& forms() const { return forms_; }

  // Ends the program: stops every timer and leaves the event loop. Before run, run
  // then returns at once.
  void terminate();
  bool terminated() const { return terminado_; }

  // Shows the main form and runs the event loop, unless terminate came first.
  int run();

  // Shows a form as the navigation does and marks it active.
  void mostrar(FormBase* f);
  // The form that was activated last and is still active.
  FormBase* formActiva() const;

  // The program's window full screen for the whole run, the way desktops do it: the
  // desktop's full-screen state, no decoration, the pages centred in it over black. Set
  // before the first form is made.
  void setPantallaCompleta(bool on) { pantallaCompleta_ = on; }
  bool pantallaCompleta() const { return pantallaCompleta_; }

  // The program's window (made with the first page), and the page in front of it: the
  // last one shown of those on show.
  QWidget* ventana() const;
  // The window's title for a page: the caption the page is given to show, or the
  // program's name for a page with none or with only its design name (its own name).
  static QString tituloPara(const FormBase* f);
  FormBase* paginaDelante() const;
  // The program window to the front of the desktop with the page that was showing, or
  // home when none was; a question being asked stays in front of it.
  void traerAlFrente();
  // The program window to the front of the desktop and activated, unless a question is
  // being asked: the question stays in front of it.
  void ventanaAlFrente();

  // A window was closed or left with Esc: when no other window of the program is on
  // screen it goes home, so the program never runs on with nothing on screen. The way
  // home is the program's (data/programa.h installs it); without one the window is only
  // hidden.
  void setVueltaAInicio(std::function<void(FormBase*)> vuelta) { vuelta_ = std::move(vuelta); }
  void trasSalir(FormBase* ventana);

  // The program's style over the one in force (made once the application object is):
  // tall scroll bars painted in bands, and the hint pause below.
  void instalarEstilo();
  // The application's hint pause: how long the pointer rests on a control before its
  // hint shows, in milliseconds.
  void setPausaPistas(int ms);
  int pausaPistas() const;

  // Tests: forgets every form (deleting them), the terminate flag and the full screen.
  void reiniciar();

 private:
  friend class FormBase;
  void registrar(FormBase* f);
  void volverAInicio(FormBase* ventana);
  // A page or a tool window came on show, went, or changed its size.
  void paginaMostrada(FormBase* f);
  void paginaOculta(FormBase* f);
  void colocar(FormBase* f);
  std::vector<FormBase*> forms_;
  QWidget* ventana_ = nullptr;
  std::function<void(FormBase*)> vuelta_;
  bool terminado_ = false;
  bool pantallaCompleta_ = false;
};

}  // namespace platform
