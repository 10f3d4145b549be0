#pragma once
// The shared modal dialog: quit question, yes/no questions, the pupil's name.

#include "platform/formbase.h"

class TForm4 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm4();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TForm4* Form4;
