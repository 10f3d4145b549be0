#pragma once
// The install-folder dialog: the proposed folder in an edit box, a folder picker, and
// "Si" / "No".

#include <QString>
#include <QStringList>

#include "platform/formbase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormAviso : public platform::FormBase {
  Q_OBJECT
 public:
  TFormAviso();
  void FormCreate() override;
  int ShowModal();

  void ShadowSiClick(QObject* Sender);
  void ShadowNoClick(QObject* Sender);
  void ShadowExaminarClick(QObject* Sender);

  QLabel* LabelNombre = nullptr;
  QLineEdit* EditFiche = nullptr;
  QPushButton* ShadowExaminar = nullptr;
  QPushButton* ShadowSi = nullptr;
  QPushButton* ShadowNo = nullptr;

 private:
  void crearComponentes();
  void conectar();
};

extern TFormAviso* FormAviso;

// Creates every missing level of the folder; the levels made are added to creados.
bool EnsureFolder(const QString& carpeta, QStringList& creados);

// The folder picker; the chosen folder, or empty.
QString PickInstallFolder();

// Asks for the install folder, proposing the documents folder + "ProgramaSendara21_22".
// On "Si" the entry becomes an absolute path in InstallFolder and is created with every
// missing level (creados lists them); a folder that cannot be created is reported and
// the answer is false. False too when the dialog closed with "No", Esc or the close box.
bool AskInstallFolder(QStringList& creados);
