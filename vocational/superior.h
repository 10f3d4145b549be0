#pragma once
// The higher-level vocational training window.

#include "platform/formbase.h"

class TForm8 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm8();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TForm8* Form8;
