#pragma once
// The cut-off marks and weighting window.

#include "platform/formbase.h"

class TForm6 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm6();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TForm6* Form6;
