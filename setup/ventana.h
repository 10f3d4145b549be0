#pragma once
// The setup tool's message window: a text in a read-only pane with "Si" and, when asked
// for, "No".

#include <QString>

#include "platform/formbase.h"

class QLabel;
class QPushButton;
class QTextEdit;
namespace platform {
class Panel;
}

class TFormVentana : public platform::FormBase {
  Q_OBJECT
 public:
  TFormVentana();
  void FormCreate() override;
  // Shown modally (or answered by the services); the modal result.
  int ShowModal();

  void ShadowSiClick(QObject* Sender);
  void ShadowNoClick(QObject* Sender);

  QPushButton* ShadowSi = nullptr;
  QPushButton* ShadowNo = nullptr;
  QTextEdit* explica = nullptr;
  platform::Panel* Panel1 = nullptr;
  QLabel* l0 = nullptr;
  QLabel* l1 = nullptr;
  QLabel* l2 = nullptr;
  QLabel* l3 = nullptr;

 private:
  void crearComponentes();
  void conectar();
};

extern TFormVentana* FormVentana;

// Shows texto in FormVentana and waits; "No" is offered only with conNo. True when the
// answer was "Si".
bool ShowNotice(const QString& texto, bool conNo);
