#pragma once
// The shared modal dialog: the quit question, yes/no questions (one or two lines) and
// the prompt for the pupil's name. It is the only window shown modally. A caller sets
// the question and the mode, shows it, and reads the modal result (6 is yes) and the
// typed name; every closing brings back the plain yes/no layout.
//
// Callers normally go through the questions of data/preguntas.h, which this dialog
// answers; the shell may also set the components itself and call Form4->ShowModal().

#include <QString>

#include "data/preguntas.h"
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
