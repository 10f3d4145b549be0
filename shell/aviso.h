#pragma once
// The shared modal dialog: the quit question, yes/no questions (one or two lines) and
// the prompt for the pupil's name. It is the only window shown modally. A caller sets
// the question and the mode, shows it, and reads the modal result (6 is yes) and the
// typed name; every closing brings back the plain yes/no layout.
//
// Windows ask through the program's door (data/programa.h), whose questions this dialog
// answers; the shell may also set the components itself and call Form4->ShowModal().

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

  // The questions as the door asks them (data/programa.h tells each).
  int preguntaSalir();  // caption 49, no name field
  int preguntaSiNo(const QString& pregunta, const QString& segundaLinea);
  bool pedirNombreAlumno(bool siempre);
  bool pedirNombreConsejo();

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
  bool bucleNombre(QString& destino, int capacidadBytes);
};

extern TForm4* Form4;
