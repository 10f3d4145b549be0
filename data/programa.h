#pragma once
// The one door between a window and the program around it. What a module window asks of
// the program goes through Programa(): the way home, the quit question (with the quit
// sequence), the yes/no and name questions, and the picture strips the windows share (the
// main menu's family icons and help-girl frames, the degrees window's small icons) and
// the module windows one module opens from another. A
// module never includes the shell, never looks a component of another window up by its
// name, and includes no other module's window header only to reach a picture strip.
//
// The shell installs the program's door when it creates its windows (shell/modulos.cpp);
// tests install a fake one (tests/support/entorno_falso.h). Without an installed door the
// stand-in answers every question "no", gives no name and no strip, and a window sent home
// is only hidden.

#include <QString>

namespace platform {
class FormBase;
class ImageStrip;
}  // namespace platform

// The module windows another module opens: the itineraries questionnaire hands the pupil
// over to the intermediate-level window's own questionnaire, which hands them back.
enum class Ventana { Itinerarios, GradoMedio };

// Byte capacity of NombreAlumno.
constexpr int kBytesNombreAlumno = 45;

// The degree-advice window's own pupil name (no length limit).
extern QString NombreConsejo;

class Entorno {
 public:
  virtual ~Entorno() = default;

  // The way home of a module window (its back button, its finish button, the close box
  // of a window that does not ask to quit): the module hidden, then the wizard while the
  // wizard mode is on, the maze while it is in use, else the main menu.
  virtual void volverAInicio(platform::FormBase* modulo) = 0;
  // The close box of the smaller windows that always end on the main menu, even in
  // wizard mode: the module hidden, then the main menu (the maze while it is in use).
  virtual void irAlMenu(platform::FormBase* modulo) = 0;
  // The close box of the certificates and basic-level windows: the maze edition goes home
  // by the common rule (volverAInicio: the wizard, the maze, the main menu); the classic
  // one always ends on the main menu (irAlMenu), after any other home window.
  void volverPorCierre(platform::FormBase* modulo);

  // The quit sequence of the windows that can end the program: the quit question; on yes
  // the shared tables and pictures are released, the application terminates and the
  // answer is true. Any other answer releases nothing and gives false (the caller refuses
  // its close).
  virtual bool confirmarSalida() = 0;

  // A yes/no question; a second line (or a question written on two lines) shows under
  // the first. Returns the modal result (6 is yes).
  virtual int preguntaSiNo(const QString& pregunta, const QString& segundaLinea) = 0;
  int preguntaSiNo(const QString& pregunta) { return preguntaSiNo(pregunta, QString()); }

  // The pupil's name before printing or saving questionnaire results. When NombreAlumno
  // already holds a name the prompt is skipped, unless siempre. Repeats while the answer
  // is yes and the name is empty; stores the name cut to kBytesNombreAlumno bytes (whole
  // characters only). False when the pupil does not answer yes.
  virtual bool pedirNombreAlumno(bool siempre) = 0;
  bool pedirNombreAlumno() { return pedirNombreAlumno(false); }
  // The degree-advice variant: the field starts with NombreConsejo, the answer (whatever
  // its length) becomes NombreConsejo. Asked every time.
  virtual bool pedirNombreConsejo() = 0;

  // The shared picture strips, or nullptr while the window that holds them does not exist:
  // the vocational family icons (30 x 30), the help girl's frames (56 x 168) and the
  // degrees' small icons (16 x 16).
  virtual platform::ImageStrip* iconosFamilias() = 0;
  virtual platform::ImageStrip* figuraAyuda() = 0;
  virtual platform::ImageStrip* iconosGrados() = 0;

  // A module window that another module opens, or nullptr while it does not exist.
  virtual platform::FormBase* ventana(Ventana v) = 0;
};

// The door in force: the installed one, or the stand-in.
Entorno& Programa();
// Installs a door (nullptr: back to the stand-in). The platform's way home after a window
// was closed with nothing else on screen goes through it too.
void InstalarEntorno(Entorno* entorno);
