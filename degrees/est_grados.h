#pragma once
// The university statistics window.

#include "platform/formbase.h"

class TFormEstGra : public platform::FormBase {
  Q_OBJECT
 public:
  TFormEstGra();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TFormEstGra* FormEstGra;
