#pragma once
// The itineraries window with the ESO questionnaire.

#include "platform/formbase.h"

class TForm2 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm2();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TForm2* Form2;
