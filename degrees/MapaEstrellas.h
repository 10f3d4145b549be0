#pragma once
// The star map of the universities of a degree.

#include "platform/formbase.h"

class TForm7 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm7();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TForm7* Form7;
