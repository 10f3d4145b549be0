#pragma once
// The shared modal dialog: the quit question, yes/no questions (one or two lines) and
// the prompt for the pupil's name. It is the only window shown modally. A caller sets
// the question and the mode, shows it, and reads the modal result (6 is yes) and the
// typed name; every closing brings back the plain yes/no layout.
//
// Callers normally go through the entries at the end of this header; they may also set
// the components themselves and call Form4->ShowModal().

#include <QString>

#include "platform/formbase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm4 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm4();
  void FormCreate() override;

  // Shows the dialog modally (or takes the answer the services give for it) and
  // returns the modal result; the plain layout is restored afterwards.
  int ShowModal();

  void ShadowSiClick(QObject* Sender);
  void ShadowNoClick(QObject* Sender);

  QLabel* LabelNombre = nullptr;
  QLabel* LabelNombre2 = nullptr;
  QLineEdit* EditNombre = nullptr;
  QPushButton* ShadowSi = nullptr;
  QPushButton* ShadowNo = nullptr;

 protected:
  void FormClose(platform::CloseAction& Action) override;

 private:
  void crearComponentes();
  void conectar();
};

extern TForm4* Form4;

// The degree-advice window's own pupil name (no length limit).
extern QString NombreConsejo;

// Byte capacity of NombreAlumno.
constexpr int kBytesNombreAlumno = 45;

// The quit question (caption 49, no name field); returns the modal result.
int PreguntaSalir();

// The quit sequence of the windows that can end the program: asks the quit question;
// on yes sets ErrorArranque, releases every shared table and picture and terminates
// the application, and returns true. Any other answer releases nothing and returns
// false (the caller refuses its close).
bool ConfirmarSalida();

// A yes/no question; with a non-empty second line it is shown under the first. Returns
// the modal result (6 is yes).
int PreguntaSiNo(const QString& pregunta, const QString& segundaLinea = QString());

// The pupil's name before printing or saving questionnaire results (caption 339). When
// NombreAlumno already holds a name the prompt is skipped, unless siempre. Repeats
// while the answer is yes and the name is empty; stores the name cut to 45 bytes (whole
// characters only). False when the pupil does not answer yes: nothing is to be printed
// or saved (NombreAlumno keeps what it held, or the empty name of a yes just before).
bool PedirNombreAlumno(bool siempre = false);

// The degree-advice variant: the field starts with the previous NombreConsejo and the
// answer, whatever its length, becomes NombreConsejo. Asked every time.
bool PedirNombreConsejo();
