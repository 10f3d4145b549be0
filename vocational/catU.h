#pragma once
// The catalogue of vocational titles.

#include "platform/formbase.h"

class TFormCat : public platform::FormBase {
  Q_OBJECT
 public:
  TFormCat();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TFormCat* FormCat;
