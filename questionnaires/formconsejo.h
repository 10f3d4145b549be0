#pragma once
// The degree-advice questionnaire.

#include "platform/formbase.h"

class TFormCon : public platform::FormBase {
  Q_OBJECT
 public:
  TFormCon();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TFormCon* FormCon;
