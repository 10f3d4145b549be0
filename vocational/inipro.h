#pragma once
// The initial and basic vocational training window.

#include "platform/formbase.h"

class TFIniPro : public platform::FormBase {
  Q_OBJECT
 public:
  TFIniPro();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TFIniPro* FIniPro;
