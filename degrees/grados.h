#pragma once
// The degrees window.

#include "platform/formbase.h"

class TForm1 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm1();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TForm1* Form1;
