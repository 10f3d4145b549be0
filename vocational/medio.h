#pragma once
// The intermediate-level vocational training window.

#include "platform/formbase.h"

class TForm3 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm3();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TForm3* Form3;
