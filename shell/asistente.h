#pragma once
// The guidance wizard.

#include "platform/formbase.h"

class TForm5 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm5();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TForm5* Form5;
